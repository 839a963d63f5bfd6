/*
 * Turns a tree of rows into laid-out band blocks, part by part. The calls go begin, add for each
 * part, then end: begin looks up the columns the fixed bands sum, add walks the tree and then
 * counts the part, and end formats the report footer from the totals alone. During the walk rows_
 * holds the path from the outermost row to the current one, and its length tells the field lookup
 * and the sums which level they are at.
 */
#include "platform/report/ReportGenerator.h"

#include <algorithm>
#include <tuple>

#include "platform/Error.h"
#include "platform/report/BandLayout.h"

namespace platform::report {

double reportNumber(const Variant& value) {
    return value.isNull() || value.isEmpty() ? 0.0 : value.toDouble();
}

ReportGenerator::ReportGenerator(ReportDefinition& report) : report_(report) {}

void ReportGenerator::begin(const ReportData& first, GeneratedReport& out) {
    data_ = &first;
    // Sized before the lookups, which index it by level. Indexes found in one part are reused in
    // the next, so every part needs the same levels and column order.
    fields_.resize(static_cast<std::size_t>(first.levelCount()));
    registerWholeSums();
    out.reportHeader = format(report_.reportHeader(), nullptr);
    out.pageHeader = format(report_.pageHeader(), nullptr);
    out.pageFooter = format(report_.pageFooter(), nullptr);
}

void ReportGenerator::add(const ReportData& part, GeneratedReport& out) {
    data_ = &part;
    walk(part.roots(), 0, out);
    // Counting reads data_, so it comes before the reset; the null then tells sum that there is no
    // current part to add.
    countPart();
    data_ = nullptr;
}

void ReportGenerator::end(GeneratedReport& out) {
    if (auto block = format(report_.reportFooter(), nullptr)) out.body.push_back(std::move(*block));
}

void ReportGenerator::walk(const std::vector<ReportData::Node>& nodes, int level,
                           GeneratedReport& out) {
    const bool detail = level == report_.groupCount();
    for (const ReportData::Node& node : nodes) {
        // Pushed before any band is formatted and popped after the footer, so a group's footer
        // reads the group's own row, not the last detail.
        rows_.push_back(node.row);
        if (detail) {
            if (auto block = format(report_.detail(), &node)) out.body.push_back(std::move(*block));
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

// The occurrence of `band` over the current rows; `scope` is the row whose rows its sums add up
// (null: all rows). Nothing when the band or the occurrence is hidden.
std::optional<BandBlock> ReportGenerator::format(const Band& band, const ReportData::Node* scope) {
    BandFormat occurrence(report_, band, data_, rows_);
    // The hook runs before visibility is tested, so it can still hide the band, and running state
    // it keeps is updated even when the band is not printed.
    if (band.onFormat) band.onFormat(occurrence);
    if (!band.visible || occurrence.hidden_) return std::nullopt;
    const Band& shown = occurrence.band();
    // Keyed by the design band, because a hook's copy lasts for one occurrence only.
    std::vector<Bound>& bound = bound_[&band];
    bound.resize(std::max(bound.size(), shown.controls.size()));
    texts_.assign(shown.controls.size(), QString());
    for (std::size_t i = 0; i < shown.controls.size(); ++i) {
        const Control& control = shown.controls[i];
        QString& text = texts_[i];
        // A hidden control keeps its empty text, so texts and controls stay in step by index.
        if (!control.visible) continue;
        // A text set by the hook skips the lookup and the mask, so the control's field need not
        // exist.
        if (i < occurrence.texts_.size() && occurrence.texts_[i])
            text = *occurrence.texts_[i];
        else if (control.kind == ControlKind::Label)
            text = control.caption;
        else if (control.kind == ControlKind::Field)
            text = shownValue(bound[i], control, fieldValue(bound[i], control.field, shown));
        else if (control.kind == ControlKind::Sum)
            text = shownValue(bound[i], control, Variant(sum(scope, shown, control)));
        // Tested after the hook's text is taken, so "%D" works there too.
        if (control.kind == ControlKind::Label && text.contains(QLatin1String("%D")))
            text.replace(QLatin1String("%D"), longDate(report_.today));
    }
    return layBand(shown, texts_);
}

QString ReportGenerator::shownValue(Bound& bound, const Control& control, const Variant& value) {
    if (value.isNull() || value.isEmpty()) return {};
    if (control.mask.isEmpty()) return value.toText();
    // The formatter is kept between occurrences and rebuilt only when the mask has changed.
    if (!bound.format || bound.format->mask() != control.mask) bound.format.emplace(control.mask);
    return (*bound.format)(value);
}

const Variant& ReportGenerator::fieldValue(Bound& bound, const QString& field, const Band& band) {
    // The level found stays valid for later occurrences, since a band is formatted with the same
    // depth of rows_ each time.
    if (bound.level < 0 || bound.field != field) {
        std::tie(bound.level, bound.index) = findField(field, band);
        bound.field = field;
    }
    return data_->value(bound.level, rows_[static_cast<std::size_t>(bound.level)], bound.index);
}

// The level and index of a field in the band's level or, failing that, in the levels above it.
std::pair<int, int> ReportGenerator::findField(const QString& field, const Band& band) {
    // With rows at levels 0 and 1, level 1 is tried first, then 0; a column found only at level 2
    // raises the error, as no row is current there.
    for (int level = static_cast<int>(rows_.size()) - 1; level >= 0; --level)
        if (const int index = fieldIndex(level, field); index >= 0) return {level, index};
    throw Error(3265, QStringLiteral("Item not found: ") + band.name + QLatin1Char('.') + field);
}

int ReportGenerator::fieldIndex(int level, const QString& field) {
    QHash<QString, int>& known = fields_[static_cast<std::size_t>(level)];
    const auto found = known.constFind(field);
    if (found != known.cend()) return *found;
    // A miss is kept as -1 too. Once data_ is null, only names looked up earlier can be found.
    return known[field] = data_ ? data_->fieldIndex(level, field) : -1;
}

double ReportGenerator::sum(const ReportData::Node* scope, const Band& band,
                            const Control& control) {
    const int level = control.sumLevel;
    if (level < 0 || level >= static_cast<int>(fields_.size()) ||
        fieldIndex(level, control.field) < 0)
        throw Error(3265, QStringLiteral("Item not found: ") + band.name + QLatin1Char('.') +
                              control.field);
    const int field = fieldIndex(level, control.field);
    if (!scope) {
        // With parts summing to 100 and 50, the page header, formatted in begin, shows 0 + 100;
        // the report footer, with data_ null, shows the counted 150.
        const auto found = counted_.find({level, field});
        const double before = found == counted_.end() ? 0.0 : found->second;
        return data_ ? before + sumOf(data_->roots(), 0, level, field) : before;
    }
    // walk has already pushed the scope's row, so this is its level. From a group at level 0, a
    // sum of level 2 starts at the children, depth 1; a sum of level 0 is the row's own value, and
    // one of a level above the scope gives 0.
    const int scopeLevel = static_cast<int>(rows_.size()) - 1;
    if (scopeLevel == level) return reportNumber(data_->value(level, scope->row, field));
    return scopeLevel < level ? sumOf(scope->children, scopeLevel + 1, level, field) : 0.0;
}

double ReportGenerator::sumOf(const std::vector<ReportData::Node>& nodes, int depth, int level,
                              int field) {
    double total = 0;
    // Rows above `level` are only passed through; a branch without rows at that level adds 0.
    for (const ReportData::Node& node : nodes)
        total += depth == level ? reportNumber(data_->value(level, node.row, field))
                                : sumOf(node.children, depth + 1, level, field);
    return total;
}

// The sums over the whole report that the bands without rows show, counted part by part.
void ReportGenerator::registerWholeSums() {
    // The report footer is included because it is formatted when data_ is null: its columns must
    // be looked up and counted while there are rows.
    for (const Band* band : {&report_.reportHeader(), &report_.pageHeader(), &report_.pageFooter(),
                             &report_.reportFooter()})
        for (const Control& control : band->controls) {
            const int level = control.sumLevel;
            if (control.kind != ControlKind::Sum || level < 0 ||
                level >= static_cast<int>(fields_.size()))
                continue;
            // An unknown column is passed over here; sum raises the error if the control is shown.
            // Controls summing the same column share one total.
            if (const int field = fieldIndex(level, control.field); field >= 0)
                counted_.try_emplace({level, field}, 0.0);
        }
}

// Adds the part's rows to every whole-report sum looked up so far.
void ReportGenerator::countPart() {
    // Must run once per part, or its rows would count twice in the report footer.
    for (auto& [at, total] : counted_) total += sumOf(data_->roots(), 0, at.first, at.second);
}

}  // namespace platform::report
