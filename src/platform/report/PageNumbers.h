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

// The widths of "Pagina:", the page number, "/" and the page count.
struct PageNumberWidths {
    int caption = 0;
    int page = 0;
    int slash = 0;
    int pages = 0;
};

// The places of a footer whose labels are `height` tall at `top`: the message from
// `messageLeft`, and "Pagina:", the page number, "/" and the page count side by side from
// `numbersLeft`.
constexpr PageNumberPlaces pageNumbersInRow(int top, int height, int messageLeft, int messageWidth,
                                            int numbersLeft, PageNumberWidths widths) {
    const int pageLeft = numbersLeft + widths.caption;
    const int slashLeft = pageLeft + widths.page;
    return {.top = top,
            .height = height,
            .messageLeft = messageLeft,
            .messageWidth = messageWidth,
            .captionLeft = numbersLeft,
            .captionWidth = widths.caption,
            .pageLeft = pageLeft,
            .pageWidth = widths.page,
            .slashLeft = slashLeft,
            .slashWidth = widths.slash,
            .pagesLeft = slashLeft + widths.slash,
            .pagesWidth = widths.pages};
}

// The footer's places on an A4 portrait page with half-inch margins (the cash reports').
inline constexpr PageNumberPlaces kHalfInchPortraitFooter =
    pageNumbersInRow(60, 240, 28, 3200, 8300, {700, 450, 150, 560});

// The page footer band (Section3) the program's reports share, `height` twips tall: kEditedBy
// (lblPageMessage) and, each a label of its own at `at`, "Pagina:" (lblPag), the page number
// (lblp1, right-aligned), "/" (lblm, centred) and the page count (lblp2).
inline void pageNumberFooter(Band& band, int height, const PageNumberPlaces& at) {
    band.name = QStringLiteral("Section3");
    band.height = height;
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
