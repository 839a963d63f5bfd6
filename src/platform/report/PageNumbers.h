#pragma once

#include "platform/report/EditedBy.h"
#include "platform/report/ReportDefinition.h"

namespace platform::report {

// Where the labels of the reports' page footer stand, in twips.
struct PageNumberPlaces {
    int top = 0;
    int height = 0;
    int messageLeft = 0, messageWidth = 0;
    int captionLeft = 0, captionWidth = 0;
    Qt::Alignment captionAlignment = Qt::AlignLeft;
    int pageLeft = 0, pageWidth = 0;
    int slashLeft = 0, slashWidth = 0;
    int pagesLeft = 0, pagesWidth = 0;
};

// The footer's places on an A4 portrait page with half-inch margins (the cash reports').
inline constexpr PageNumberPlaces kHalfInchPortraitFooter{.top = 60,
                                                          .height = 240,
                                                          .messageLeft = 28,
                                                          .messageWidth = 3200,
                                                          .captionLeft = 8300,
                                                          .captionWidth = 700,
                                                          .pageLeft = 9000,
                                                          .pageWidth = 450,
                                                          .slashLeft = 9450,
                                                          .slashWidth = 150,
                                                          .pagesLeft = 9600,
                                                          .pagesWidth = 560};

// The page footer the program's reports share: kEditedBy (lblPageMessage) and,
// each a label of its own, "Pagina:" (lblPag), the page number (lblp1, right-aligned), "/" (lblm,
// centred) and the page count (lblp2).
inline void addPageNumbers(Band& band, const PageNumberPlaces& at) {
    band.addLabel(QStringLiteral("lblPageMessage"), kEditedBy, at.messageLeft, at.top,
                  at.messageWidth, at.height);
    band.addLabel(QStringLiteral("lblPag"), QStringLiteral("Pagina:"), at.captionLeft, at.top,
                  at.captionWidth, at.height)
        .alignment = at.captionAlignment;
    band.addLabel(QStringLiteral("lblp1"), QStringLiteral("%p"), at.pageLeft, at.top, at.pageWidth,
                  at.height)
        .alignment = Qt::AlignRight;
    band.addLabel(QStringLiteral("lblm"), QStringLiteral("/"), at.slashLeft, at.top, at.slashWidth,
                  at.height)
        .alignment = Qt::AlignHCenter;
    band.addLabel(QStringLiteral("lblp2"), QStringLiteral("%P"), at.pagesLeft, at.top,
                  at.pagesWidth, at.height);
}

}  // namespace platform::report
