/*
 * Builds and searches a report's design: bands holding controls, placed in twips. The constructor
 * makes the fixed bands, addGroup adds header and footer pairs, and the add methods append
 * controls and return them for further settings. Lookups by name ignore letter case, take the
 * first match and raise error 3265 when there is none; those over the whole report follow the
 * order of allBands.
 */
#include "platform/report/ReportDefinition.h"

#include <QPageSize>

#include "platform/Error.h"

namespace platform::report {

QPageLayout a4Portrait(int marginTwips) {
    // QPageLayout takes margins in points unless told otherwise. A point is 20 twips, so 720 twips
    // become 36 points, half an inch.
    const double margin = twipsToPoints(marginTwips);
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(margin, margin, margin, margin));
}

namespace {

[[noreturn]] void raiseMissing(const QString& what) {
    throw Error(3265, QStringLiteral("Item not found: ") + what);
}

// Sets the kind, name and place only; the remaining members keep Control's defaults until the
// caller changes them.
Control made(ControlKind kind, const QString& name, int left, int top, int width, int height) {
    Control control;
    control.kind = kind;
    control.name = name;
    control.left = left;
    control.top = top;
    control.width = width;
    control.height = height;
    return control;
}

Band made(BandKind kind, const QString& name, int height) {
    Band band;
    band.kind = kind;
    band.name = name;
    band.height = height;
    return band;
}

}  // namespace

Control& Band::control(const QString& controlName) {
    // When two controls of the band share a name, the one added earlier is found.
    for (Control& control : controls)
        if (control.name.compare(controlName, Qt::CaseInsensitive) == 0) return control;
    // The message names both, as in "Section3.lblPag", since the same control name can occur in
    // several bands.
    raiseMissing(name + QLatin1Char('.') + controlName);
}

// Returns the stored control, not the argument, so what callers set on the result, such as an
// alignment, ends up in the band.
Control& Band::add(Control control) { return controls.emplace_back(std::move(control)); }

Control& Band::addLabel(const QString& controlName, const QString& caption, int left, int top,
                        int width, int height) {
    Control& control = add(made(ControlKind::Label, controlName, left, top, width, height));
    control.caption = caption;
    return control;
}

Control& Band::addField(const QString& controlName, const QString& field, int left, int top,
                        int width, int height) {
    Control& control = add(made(ControlKind::Field, controlName, left, top, width, height));
    control.field = field;
    return control;
}

Control& Band::addSum(const QString& controlName, const QString& field, int sumLevel, int left,
                      int top, int width, int height) {
    // The field and the level are stored as given, with no check here that such a group exists.
    Control& control = add(made(ControlKind::Sum, controlName, left, top, width, height));
    control.field = field;
    control.sumLevel = sumLevel;
    return control;
}

// Width 0 makes a vertical rule, which layBand stretches when it reaches the band's bottom; height
// 0 makes a horizontal one.
Control& Band::addLine(const QString& controlName, int left, int top, int width, int height) {
    return add(made(ControlKind::Line, controlName, left, top, width, height));
}

void Band::addRules(const QString& prefix, std::span<const int> lefts, int top, int height) {
    // The name is the prefix and the position: "v" with 1200 gives "v1200". Equal positions under
    // one prefix give equal names, of which a lookup finds only the first.
    for (const int left : lefts) addLine(prefix + QString::number(left), left, top, 0, height);
}

Control& Band::addRectangle(const QString& controlName, int left, int top, int width, int height) {
    return add(made(ControlKind::Rectangle, controlName, left, top, width, height));
}

// The five bands exist from the start with height 0 and no controls, so one left untouched lays
// out 0 points tall.
ReportDefinition::ReportDefinition() {
    bands_.push_back(made(BandKind::ReportHeader, QStringLiteral("ReportHeader"), 0));
    bands_.push_back(made(BandKind::PageHeader, QStringLiteral("PageHeader"), 0));
    bands_.push_back(made(BandKind::Detail, QStringLiteral("Detail"), 0));
    bands_.push_back(made(BandKind::PageFooter, QStringLiteral("PageFooter"), 0));
    bands_.push_back(made(BandKind::ReportFooter, QStringLiteral("ReportFooter"), 0));
}

Band& ReportDefinition::addGroup(const QString& headerName, int headerHeight,
                                 const QString& footerName, int footerHeight) {
    // Taken before the new pair is added, so the first group gets level 0 and later ones nest
    // inside it.
    const int level = groupCount();
    auto& group = groups_.emplace_back(made(BandKind::GroupHeader, headerName, headerHeight),
                                       made(BandKind::GroupFooter, footerName, footerHeight));
    group.first.level = level;
    group.second.level = level;
    // The detail band stays one level below the innermost group: with two groups, at 0 and 1, it
    // is at 2. This matches ReportData, where the rows follow the group levels.
    detail().level = level + 1;
    return group.first;
}

Band& ReportDefinition::groupHeader(int level) {
    // `at` throws std::out_of_range for a level without a group; a negative level converts to a
    // huge index and throws too.
    return groups_.at(static_cast<std::size_t>(level)).first;
}

Band& ReportDefinition::groupFooter(int level) {
    return groups_.at(static_cast<std::size_t>(level)).second;
}

// Group footers come in reverse, innermost first. With two groups the middle runs header 0, header
// 1, detail, footer 1, footer 0. The order also decides which of several equal names a lookup
// finds.
std::vector<Band*> ReportDefinition::allBands() {
    std::vector<Band*> bands{&reportHeader(), &pageHeader()};
    for (auto& group : groups_) bands.push_back(&group.first);
    bands.push_back(&detail());
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) bands.push_back(&it->second);
    bands.push_back(&reportFooter());
    bands.push_back(&pageFooter());
    return bands;
}

Band& ReportDefinition::band(const QString& name) {
    // Compares the current names: once pageNumberFooter has renamed a band to "Section3", its
    // earlier name no longer finds it.
    for (Band* band : allBands())
        if (band->name.compare(name, Qt::CaseInsensitive) == 0) return *band;
    raiseMissing(name);
}

Control& ReportDefinition::control(const QString& bandName, const QString& controlName) {
    return band(bandName).control(controlName);
}

Control& ReportDefinition::control(const QString& controlName) {
    // Stops at the first match in the whole report. A control of the same name in a later band is
    // reached through the overload that takes the band's name.
    for (Band* band : allBands())
        for (Control& control : band->controls)
            if (control.name.compare(controlName, Qt::CaseInsensitive) == 0) return control;
    raiseMissing(controlName);
}

void ReportDefinition::setFontSize(double pointSize, const QStringList& controlNames) {
    const std::vector<Band*> bands = allBands();
    for (const QString& name : controlNames) {
        // Unlike the lookups, this changes every control with the name, in all the bands. A
        // missing name raises only when its turn comes, so the names before it in the list have
        // their new size already.
        bool found = false;
        for (Band* band : bands)
            for (Control& control : band->controls)
                if (control.name.compare(name, Qt::CaseInsensitive) == 0) {
                    control.font.pointSize = pointSize;
                    found = true;
                }
        if (!found) raiseMissing(name);
    }
}

}  // namespace platform::report
