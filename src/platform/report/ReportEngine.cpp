#include "platform/report/ReportEngine.h"

#include <QHash>
#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/report/BandLayout.h"

namespace platform::report {

namespace {

const char* const kMonths[] = {"ianuarie",   "februarie", "martie",    "aprilie",
                               "mai",        "iunie",     "iulie",     "august",
                               "septembrie", "octombrie", "noiembrie", "decembrie"};

double asNumber(const Variant& value) {
    return value.isNull() || value.isEmpty() ? 0.0 : value.toDouble();
}

}  // namespace

QString longDate(const QDate& date) {
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(QLatin1String(kMonths[date.month() - 1]))
        .arg(date.year());
}

BandFormat::BandFormat(ReportDefinition& report, const Band& band, const ReportData* data,
                       const std::vector<int>& rows)
    : report_(report), design_(band), data_(data), rows_(rows) {}

Variant BandFormat::value(const QString& field) const {
    for (int level = static_cast<int>(rows_.size()) - 1; level >= 0; --level)
        if (data_->fieldIndex(level, field) >= 0) return value(level, field);
    if (rows_.empty()) return {};
    throw Error(3265, QStringLiteral("Item not found: ") + field);
}

Variant BandFormat::value(int level, const QString& field) const {
    if (level < 0 || level >= static_cast<int>(rows_.size())) return {};
    const int index = data_->fieldIndex(level, field);
    if (index < 0) throw Error(3265, QStringLiteral("Item not found: ") + field);
    return data_->value(level, rows_[static_cast<std::size_t>(level)], index);
}

double BandFormat::number(const QString& field) const { return asNumber(value(field)); }

double BandFormat::number(int level, const QString& field) const {
    return asNumber(value(level, field));
}

Control& BandFormat::control(const QString& name) {
    if (!changed_) changed_ = design_;
    return changed_->control(name);
}

void BandFormat::setText(const QString& name, const QString& text) {
    const std::deque<Control>& controls = band().controls;
    for (std::size_t i = 0; i < controls.size(); ++i)
        if (controls[i].name.compare(name, Qt::CaseInsensitive) == 0) {
            texts_.resize(std::max(texts_.size(), controls.size()));
            texts_[i] = text;
            return;
        }
    throw Error(3265, QStringLiteral("Item not found: ") + design_.name + QLatin1Char('.') + name);
}

// Walks the rows in report order and formats each band occurrence once.
class ReportGenerator {
public:
    ReportGenerator(ReportDefinition& report, const ReportData& data)
        : report_(report), data_(data), fields_(static_cast<std::size_t>(data.levelCount())) {}

    void run(GeneratedReport& out) {
        out.reportHeader = format(report_.reportHeader(), nullptr);
        out.pageHeader = format(report_.pageHeader(), nullptr);
        out.pageFooter = format(report_.pageFooter(), nullptr);
        walk(data_.roots(), 0, out);
        if (auto block = format(report_.reportFooter(), nullptr))
            out.body.push_back(std::move(*block));
    }

private:
    void walk(const std::vector<ReportData::Node>& nodes, int level, GeneratedReport& out) {
        const bool detail = level == report_.groupCount();
        for (const ReportData::Node& node : nodes) {
            rows_.push_back(node.row);
            if (detail) {
                if (auto block = format(report_.detail(), &node))
                    out.body.push_back(std::move(*block));
            } else {
                if (auto block = format(report_.groupHeader(level), &node))
                    out.body.push_back(std::move(*block));
                walk(node.children, level + 1, out);
                if (auto block = format(report_.groupFooter(level), &node))
                    out.body.push_back(std::move(*block));
            }
            rows_.pop_back();
        }
    }

    // The occurrence of `band` over the current rows; `scope` is the row whose rows its sums
    // add up (null: all rows). Nothing when the band or the occurrence is hidden.
    std::optional<BandBlock> format(const Band& band, const ReportData::Node* scope) {
        BandFormat occurrence(report_, band, &data_, rows_);
        if (band.onFormat) band.onFormat(occurrence);
        if (!band.visible || occurrence.hidden_) return std::nullopt;
        const Band& shown = occurrence.band();
        std::vector<Bound>& bound = bound_[&band];
        bound.resize(std::max(bound.size(), shown.controls.size()));
        texts_.assign(shown.controls.size(), QString());
        for (std::size_t i = 0; i < shown.controls.size(); ++i) {
            const Control& control = shown.controls[i];
            QString& text = texts_[i];
            if (!control.visible) continue;
            if (i < occurrence.texts_.size() && occurrence.texts_[i])
                text = *occurrence.texts_[i];
            else if (control.kind == ControlKind::Label)
                text = control.caption;
            else if (control.kind == ControlKind::Field)
                text = shownValue(bound[i], control, fieldValue(bound[i], control.field, shown));
            else if (control.kind == ControlKind::Sum)
                text = shownValue(bound[i], control, Variant(sum(scope, shown, control)));
            if (control.kind == ControlKind::Label && text.contains(QLatin1String("%D")))
                text.replace(QLatin1String("%D"), longDate(report_.today));
        }
        return layBand(shown, texts_);
    }

    // What a control of a band was last found to read and show, kept from one occurrence to the
    // next: a hook may change a control's field or mask for one occurrence.
    struct Bound {
        QString field;
        int level = -1;  // -1: not looked up
        int index = -1;
        std::optional<Formatter> format;
    };

    static QString shownValue(Bound& bound, const Control& control, const Variant& value) {
        if (value.isNull() || value.isEmpty()) return {};
        if (control.mask.isEmpty()) return value.toText();
        if (!bound.format || bound.format->mask() != control.mask)
            bound.format.emplace(control.mask);
        return (*bound.format)(value);
    }

    const Variant& fieldValue(Bound& bound, const QString& field, const Band& band) {
        if (bound.level < 0 || bound.field != field) {
            std::tie(bound.level, bound.index) = findField(field, band);
            bound.field = field;
        }
        return data_.value(bound.level, rows_[static_cast<std::size_t>(bound.level)], bound.index);
    }

    // The level and index of a field in the band's level or, failing that, in the levels
    // above it.
    std::pair<int, int> findField(const QString& field, const Band& band) {
        for (int level = static_cast<int>(rows_.size()) - 1; level >= 0; --level)
            if (const int index = fieldIndex(level, field); index >= 0) return {level, index};
        throw Error(3265,
                    QStringLiteral("Item not found: ") + band.name + QLatin1Char('.') + field);
    }

    int fieldIndex(int level, const QString& field) {
        QHash<QString, int>& known = fields_[static_cast<std::size_t>(level)];
        const auto found = known.constFind(field);
        if (found != known.cend()) return *found;
        return known[field] = data_.fieldIndex(level, field);
    }

    double sum(const ReportData::Node* scope, const Band& band, const Control& control) {
        const int level = control.sumLevel;
        if (level < 0 || level >= data_.levelCount() || fieldIndex(level, control.field) < 0)
            throw Error(3265, QStringLiteral("Item not found: ") + band.name + QLatin1Char('.') +
                                  control.field);
        const int field = fieldIndex(level, control.field);
        if (!scope) return sumOf(data_.roots(), 0, level, field);
        const int scopeLevel = static_cast<int>(rows_.size()) - 1;
        if (scopeLevel == level) return asNumber(data_.value(level, scope->row, field));
        return scopeLevel < level ? sumOf(scope->children, scopeLevel + 1, level, field) : 0.0;
    }

    double sumOf(const std::vector<ReportData::Node>& nodes, int depth, int level, int field) {
        double total = 0;
        for (const ReportData::Node& node : nodes)
            total += depth == level ? asNumber(data_.value(level, node.row, field))
                                    : sumOf(node.children, depth + 1, level, field);
        return total;
    }

    ReportDefinition& report_;
    const ReportData& data_;
    std::vector<QHash<QString, int>> fields_;  // field indexes by level and name as written
    std::vector<int> rows_;                    // the current row of each level
    std::unordered_map<const Band*, std::vector<Bound>> bound_;  // by design band and control
    std::vector<QString> texts_;  // the texts of the occurrence being laid out
};

std::shared_ptr<const GeneratedReport> generate(ReportDefinition& report, const ReportData& data) {
    if (data.levelCount() != report.groupCount() + 1)
        throw Error(5, QStringLiteral("Invalid procedure call or argument"));
    auto generated = std::make_shared<GeneratedReport>();
    ReportGenerator(report, data).run(*generated);
    return generated;
}

Preview reportPreview(std::shared_ptr<const GeneratedReport> report, const QString& caption,
                      const QPageLayout& pageLayout, bool modal) {
    Preview preview;
    preview.caption = caption;
    preview.modal = modal;
    preview.pageLayout = pageLayout;
    preview.layout = [report = std::move(report)](const QPageLayout& layout) {
        return report->paginate(layout);
    };
    return preview;
}

}  // namespace platform::report
