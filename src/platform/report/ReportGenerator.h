#pragma once

#include <QHash>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/Format.h"
#include "platform/report/ReportEngine.h"

namespace platform::report {

// A value as a number, a missing value (Null or Empty) counting 0.
double reportNumber(const Variant& value);

// Walks the rows in report order and formats each band occurrence once. The rows may come in
// parts, each holding whole rows of the outermost level: begin formats the fixed bands over
// the first part, add the occurrences of each part, end the report footer. A sum over the whole
// report counts the parts added so far and the current one: in the report footer every row, in
// the bands formatted by begin the first part's.
class ReportGenerator {
public:
    explicit ReportGenerator(ReportDefinition& report);

    void begin(const ReportData& first, GeneratedReport& out);
    void add(const ReportData& part, GeneratedReport& out);
    void end(GeneratedReport& out);

private:
    // What a control of a band was last found to read and show, kept from one occurrence to the
    // next: a hook may change a control's field or mask for one occurrence.
    struct Bound {
        QString field;
        int level = -1;  // -1: not looked up
        int index = -1;
        std::optional<Formatter> format;
    };

    void walk(const std::vector<ReportData::Node>& nodes, int level, GeneratedReport& out);
    std::optional<BandBlock> format(const Band& band, const ReportData::Node* scope);
    static QString shownValue(Bound& bound, const Control& control, const Variant& value);
    const Variant& fieldValue(Bound& bound, const QString& field, const Band& band);
    std::pair<int, int> findField(const QString& field, const Band& band);
    int fieldIndex(int level, const QString& field);
    double sum(const ReportData::Node* scope, const Band& band, const Control& control);
    double sumOf(const std::vector<ReportData::Node>& nodes, int depth, int level, int field);
    void registerWholeSums();
    void countPart();

    ReportDefinition& report_;
    const ReportData* data_ = nullptr;         // the current part; null after the last
    std::vector<QHash<QString, int>> fields_;  // field indexes by level and name as written
    std::vector<int> rows_;                    // the current row of each level
    std::unordered_map<const Band*, std::vector<Bound>> bound_;  // by design band and control
    std::vector<QString> texts_;                     // the texts of the occurrence being laid out
    std::map<std::pair<int, int>, double> counted_;  // whole-report sums of the parts before
};

}  // namespace platform::report
