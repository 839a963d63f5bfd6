/*
 * Generates a report from its rows and gives each band's hook its view of one occurrence. What a
 * hook reads goes through the current row indexes to the data; what it changes goes to a private
 * copy of the band or to replacement texts, which ReportGenerator picks up when it lays the
 * occurrence out. The finished report is shared with the preview, which paginates it for each page
 * layout without going back to the data.
 */
#include "platform/report/ReportEngine.h"

#include <QHash>
#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/report/ReportGenerator.h"

namespace platform::report {

namespace {

const char* const kMonths[] = {"ianuarie",   "februarie", "martie",    "aprilie",
                               "mai",        "iunie",     "iulie",     "august",
                               "septembrie", "octombrie", "noiembrie", "decembrie"};

}  // namespace

QString longDate(const QDate& date) {
    // QDate counts months from 1, so month 12 reads entry 11, "decembrie".
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.year());
}

BandFormat::BandFormat(ReportDefinition& report, const Band& band, const ReportData* data,
                       const std::vector<int>& rows)
    : report_(report), design_(band), data_(data), rows_(rows) {}

Variant BandFormat::value(const QString& field) const {
    for (int level = static_cast<int>(rows_.size()) - 1; level >= 0; --level) {
        const int index = data_->fieldIndex(level, field);
        if (index >= 0) return data_->value(level, rows_[static_cast<std::size_t>(level)], index);
    }
    // A band without rows skips the loop, so data_, null in the report footer, is not touched. Its
    // hook gets Empty here, even for an unknown name.
    if (rows_.empty()) return {};
    throw Error(3265, QStringLiteral("Item not found: ") + field);
}

Variant BandFormat::value(int level, const QString& field) const {
    if (level < 0 || level >= static_cast<int>(rows_.size())) return {};
    const int index = data_->fieldIndex(level, field);
    if (index < 0) throw Error(3265, QStringLiteral("Item not found: ") + field);
    return data_->value(level, rows_[static_cast<std::size_t>(level)], index);
}

double BandFormat::number(const QString& field) const { return reportNumber(value(field)); }

double BandFormat::number(int level, const QString& field) const {
    return reportNumber(value(level, field));
}

Control& BandFormat::control(const QString& name) {
    // Copied once per occurrence, so later changes add up while the design stays as it was.
    if (!changed_) changed_ = design_;
    return changed_->control(name);
}

void BandFormat::setText(const QString& name, const QString& text) {
    const std::deque<Control>& controls = band().controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            // Texts match controls by position; an entry left unset keeps the control's own
            // caption or value.
            texts_.resize(std::max(texts_.size(), controls.size()));
            texts_[i] = text;
            return;
        }
    throw Error(3265, QStringLiteral("Item not found: ") + design_.name + QLatin1Char('.') + name);
}

std::shared_ptr<const GeneratedReport> generate(ReportDefinition& report, const ReportData& data) {
    // The detail reads the level after the last group, so two groups need exactly three levels.
    if (data.levelCount() != report.groupCount() + 1)
        throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    auto generated = std::make_shared<GeneratedReport>();
    ReportGenerator generator(report);
    generator.begin(data, *generated);
    generator.add(data, *generated);
    generator.end(*generated);
    return generated;
}

Preview reportPreview(std::shared_ptr<const GeneratedReport> report, const QString& caption,
                      const QPageLayout& pageLayout, bool modal) {
    Preview preview;
    preview.caption = caption;
    preview.modal = modal;
    preview.pageLayout = pageLayout;
    // The function shares ownership, so pages can still be laid out after the caller lets the
    // report go.
    preview.layout = [report = std::move(report)](const QPageLayout& layout) {
        return report->paginate(layout);
    };
    return preview;
}

}  // namespace platform::report
