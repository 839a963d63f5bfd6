#pragma once

#include <QColor>
#include <QDate>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <span>
#include <vector>

#include "platform/report/PageModel.h"

namespace platform::report {

class BandFormat;

// Twips (1/1440 inch), the unit of report designs, in points.
constexpr double twipsToPoints(double twips) { return twips / 20.0; }

// An A4 portrait page with the same margin, in twips, on every side.
QPageLayout a4Portrait(int marginTwips);

// The family every report prints in: a sans font metric-compatible with the designs' Arial,
// installed with the program, so that widths and page breaks are alike everywhere.
inline QString reportFamily() { return QStringLiteral("Liberation Sans"); }

enum class ControlKind {
    Label,      // a caption; "\n" breaks its lines; "%p", "%P" and "%D" are replaced
    Field,      // the value of a column of its band's level, through its mask
    Sum,        // the sum of a column over the rows of a level within the band's scope
    Line,       // from (left, top) to (left + width, top + height)
    Rectangle,  // framed, or filled when it has a back colour
};

// A control of a band; positions and sizes in twips from the band's top left corner. Every
// member may be changed at run time, before the report is generated or by a band's hook.
struct Control {
    QString name;
    ControlKind kind = ControlKind::Label;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool visible = true;
    QString caption;   // Label
    QString field;     // Field and Sum: the column, by name in any letter case
    int sumLevel = 0;  // Sum: the level whose rows are summed
    QString mask;      // Field and Sum: a mask of platform::Format; empty: the value's text
    TextStyle font{reportFamily(), 8.25, false};
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor foreColor = Qt::black;  // text, line and frame
    QColor backColor;              // a filled background when valid
    bool border = false;           // a frame around a text
    double lineWidth = 0.5;        // points, of lines, frames and borders
    bool canGrow = false;          // a text that wraps, the control growing downwards
};

// A control right-aligned, centred or bold, for a layout's chain of settings.
inline Control& right(Control& control) {
    control.alignment = Qt::AlignRight;
    return control;
}

inline Control& centred(Control& control) {
    control.alignment = Qt::AlignHCenter;
    return control;
}

inline Control& bold(Control& control) {
    control.font.bold = true;
    return control;
}

enum class BandKind {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter
};

// A band: its kind, the level of the rows it reads, its height in twips (0 allowed: the band
// is as tall as its visible content), its controls and its format hook.
struct Band {
    QString name;
    BandKind kind = BandKind::Detail;
    int level = 0;  // group bands: their depth; detail: the deepest level
    int height = 0;
    bool visible = true;
    std::deque<Control> controls;  // references stay valid as controls are added
    // Runs once for each occurrence of the band, in report order, before it is laid out.
    std::function<void(BandFormat&)> onFormat;

    Control& control(const QString& controlName);  // raises error 3265 when absent
    Control& add(Control control);
    Control& addLabel(const QString& controlName, const QString& caption, int left, int top,
                      int width, int height);
    Control& addField(const QString& controlName, const QString& field, int left, int top,
                      int width, int height);
    Control& addSum(const QString& controlName, const QString& field, int sumLevel, int left,
                    int top, int width, int height);
    Control& addLine(const QString& controlName, int left, int top, int width, int height);
    // Vertical rules at `lefts`, each named `prefix` and its left, `height` down from `top`.
    void addRules(const QString& prefix, std::span<const int> lefts, int top, int height);
    Control& addRectangle(const QString& controlName, int left, int top, int width, int height);
};

// A banded report: report header (on page 1 above the page header), page header and footer,
// group headers and footers at any depth, the detail band and the report footer. Group
// headers are printed outermost first and footers innermost first; group `n` reads the rows
// of level n and the detail the rows of the level after the last group.
class ReportDefinition {
public:
    ReportDefinition();

    Band& reportHeader() { return bands_[0]; }
    Band& pageHeader() { return bands_[1]; }
    Band& detail() { return bands_[2]; }
    Band& pageFooter() { return bands_[3]; }
    Band& reportFooter() { return bands_[4]; }
    // Adds the next group level inside the ones added before; returns its header (the footer
    // is groupFooter(level)).
    Band& addGroup(const QString& headerName, int headerHeight, const QString& footerName,
                   int footerHeight);
    Band& groupHeader(int level);
    Band& groupFooter(int level);
    int groupCount() const { return static_cast<int>(groups_.size()); }

    // Bands by name, in any letter case; raise error 3265 when absent.
    Band& band(const QString& name);
    Control& control(const QString& bandName, const QString& controlName);
    // The first control of that name wherever it stands; raises error 3265 when absent.
    Control& control(const QString& controlName);
    // The font size of the named controls, wherever they stand; raises for an unknown name.
    void setFontSize(double pointSize, const QStringList& controlNames);

    // The date "%D" prints.
    QDate today = QDate::currentDate();

    // Every band, in the order they are printed within a page: report header, page header,
    // group headers, detail, group footers, report footer, page footer.
    std::vector<Band*> allBands();

private:
    std::deque<Band> bands_;  // report header, page header, detail, page footer, report footer
    std::deque<std::pair<Band, Band>> groups_;
};

}  // namespace platform::report
