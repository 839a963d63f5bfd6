#pragma once

#include <QString>

#include "platform/report/EditedBy.h"
#include "platform/report/ReportDefinition.h"

// Small pieces the journal registers' layouts share.
namespace reports::layout {

// The band, given its name and height.
inline platform::report::Band& band(platform::report::Band& band, const QString& name, int height) {
    band.name = name;
    band.height = height;
    return band;
}

// A report's title: 12 points, bold.
inline platform::report::Control& title(platform::report::Control& control) {
    control.font.pointSize = 12;
    control.font.bold = true;
    return control;
}

// An amount: thousands grouping and two decimals, right-aligned.
inline platform::report::Control& amount(platform::report::Control& control) {
    control.mask = QStringLiteral("#.##0,00");
    control.alignment = Qt::AlignRight;
    return control;
}

// A rule of the band, named by its position among the band's controls.
inline void rule(platform::report::Band& band, int left, int top, int width, int height) {
    band.addLine(QStringLiteral("Line%1").arg(band.controls.size() + 1), left, top, width, height);
}

// The page footer "Editat de Tavelo Dureska" ... "<page>/<pages>": the names and left edges of
// the page label, the page number, the "/" and the page count.
struct PageNumbers {
    const char* label;
    int labelLeft;
    const char* page;
    int pageLeft;
    const char* slash;
    int slashLeft;
    const char* pages;
    int pagesLeft;
};

inline void pageFooter(platform::report::Band& band, const char* editedBy, int left, int width,
                       const QString& pageCaption, const PageNumbers& numbers, int top) {
    band.addLabel(QLatin1String(editedBy), platform::report::kEditedBy, left, top, width, 240);
    band.addLabel(QLatin1String(numbers.label), pageCaption, numbers.labelLeft, top,
                  numbers.pageLeft - numbers.labelLeft, 240);
    band.addLabel(QLatin1String(numbers.page), QStringLiteral("%p"), numbers.pageLeft, top,
                  numbers.slashLeft - numbers.pageLeft, 240);
    band.addLabel(QLatin1String(numbers.slash), QStringLiteral("/"), numbers.slashLeft, top,
                  numbers.pagesLeft - numbers.slashLeft, 240);
    band.addLabel(QLatin1String(numbers.pages), QStringLiteral("%P"), numbers.pagesLeft, top, 450,
                  240);
}

}  // namespace reports::layout
