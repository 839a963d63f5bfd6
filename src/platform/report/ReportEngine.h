#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Variant.h"
#include "platform/report/PageModel.h"
#include "platform/report/Preview.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportDefinition.h"

namespace platform::report {

// What a band's hook sees of one occurrence of its band: the current row at every level, the
// occurrence's own copy of the band's controls (changes last for this occurrence only), and the
// report itself (changes there last: captions of other bands, running state kept in a label).
class BandFormat {
public:
    const Band& band() const { return changed_ ? *changed_ : design_; }
    ReportDefinition& report() { return report_; }

    // Fields of the current row of a level (0 outermost), in any letter case; Empty where the
    // band has no row of that level. Without a level: the band's own level, or the nearest
    // level above it that has the field. Error 3265 for a field its level lacks.
    Variant value(const QString& field) const;
    Variant value(int level, const QString& field) const;
    // The same as a number, a missing value (Null or Empty) counting 0.
    double number(const QString& field) const;
    double number(int level, const QString& field) const;

    // The occurrence's control, to hide, move, resize or restyle it here only.
    Control& control(const QString& name);
    // What a control shows in this occurrence, in place of its caption or value.
    void setText(const QString& name, const QString& text);
    // The occurrence is not printed.
    void hide() { hidden_ = true; }

private:
    friend class ReportGenerator;
    BandFormat(ReportDefinition& report, const Band& band, const ReportData* data,
               const std::vector<int>& rows);

    ReportDefinition& report_;
    const Band& design_;
    std::optional<Band> changed_;  // the band's copy, made when a control is changed
    const ReportData* data_;
    const std::vector<int>& rows_;               // the current row of each level, outermost first
    std::vector<std::optional<QString>> texts_;  // by control, made by the first setText
    bool hidden_ = false;
};

// One laid-out occurrence of a band: its items with positions from the band's top left corner.
struct BandBlock {
    BandKind kind = BandKind::Detail;
    double height = 0;  // points
    Page items;
    bool pageNumbers = false;  // holds "%p" or "%P"
};

// A report generated once: every hook run, every text formatted and measured. It is paginated
// for any page layout without running a hook again.
class GeneratedReport {
public:
    Document paginate(const QPageLayout& layout) const;

    std::optional<BandBlock> reportHeader, pageHeader, pageFooter;
    std::vector<BandBlock> body;  // group headers, details, group footers, report footer
};

// Generates the report over its rows: the report header, the page header and footer, then
// each band occurrence in report order, then the report footer; each hook runs once. Raises
// error 3265 for a field no level of its band holds.
std::shared_ptr<const GeneratedReport> generate(ReportDefinition& report, const ReportData& data);

// The preview of a generated report: each page setup paginates it again.
Preview reportPreview(std::shared_ptr<const GeneratedReport> report, const QString& caption,
                      const QPageLayout& pageLayout, bool modal = true);

// The long date "%D" prints: "12 decembrie 2026".
QString longDate(const QDate& date);

}  // namespace platform::report
