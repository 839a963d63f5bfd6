#include "controls/MsgBoxLayout.h"

#include <QStringList>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/MessageWrap.h"

namespace controls {

namespace {

const QString kOkPicture = QStringLiteral("OK.bmp");
const QString kExitPicture = QStringLiteral("Iesire.bmp");

// Button values of the set that a code selects, left to right.
std::vector<int> buttonSetValues(int code) {
    if ((code & platform::kMsgYesNoCancel) == platform::kMsgYesNoCancel)
        return {platform::kAnswerYes, platform::kAnswerNo, platform::kAnswerCancel};
    if (code & platform::kMsgAbortRetryIgnore)
        return {platform::kAnswerAbort, platform::kAnswerRetry, platform::kAnswerIgnore};
    if ((code & platform::kMsgOkCancel) && (code & platform::kMsgYesNo))
        return {platform::kAnswerRetry, platform::kAnswerCancel};
    if (code & platform::kMsgYesNo) return {platform::kAnswerYes, platform::kAnswerNo};
    if (code & platform::kMsgOkCancel) return {platform::kAnswerOk, platform::kAnswerCancel};
    return {platform::kAnswerOk};
}

QString iconFile(const QString& iconName) {
    if (iconName == QLatin1String("critical")) return QStringLiteral("W95MBX01.ico");
    if (iconName == QLatin1String("question")) return QStringLiteral("W95MBX02.ico");
    if (iconName == QLatin1String("exclamation")) return QStringLiteral("W95MBX03.ico");
    if (iconName == QLatin1String("information")) return QStringLiteral("W95MBX04.ico");
    return QString();
}

QString firstCaption(int value) {
    switch (value) {
        case platform::kAnswerYes:
            return QStringLiteral("Da");
        case platform::kAnswerRetry:
            return QStringLiteral("Reincearca");
        case platform::kAnswerAbort:
            return QStringLiteral("Abandon");
        default:
            return QStringLiteral("OK");
    }
}

QString laterCaption(std::size_t position, int value) {
    if (position == 1) {
        if (value == platform::kAnswerNo) return QStringLiteral("Nu");
        if (value == platform::kAnswerRetry) return QStringLiteral("Reincearca");
        return QStringLiteral("Anulare");
    }
    return value == platform::kAnswerCancel ? QStringLiteral("Anulare") : QStringLiteral("Ignora");
}

// The picture a value gives its button; empty keeps the picture the button was copied with.
QString picture(int value) {
    if (value == platform::kAnswerYes || value == platform::kAnswerRetry) return kOkPicture;
    if (value == platform::kAnswerNo || value == platform::kAnswerCancel) return kExitPicture;
    return QString();
}

// d / 2 rounded to the nearest whole number, halves to the even one (d >= 0).
int halfToEven(int d) {
    int q = d / 2;
    if (d % 2 != 0 && q % 2 != 0) ++q;
    return q;
}

// Builds the buttons with their captions and pictures for a button width. Returns the width
// (text and picture) of the first caption that does not fit, or 0 when all fit. The buttons of the
// set are made as copies of the first one with "OK.bmp"; the help button, made later, copies the
// first button's picture as the set leaves it.
int buildButtons(MsgBoxLayout& l, int code, const std::array<QString, 4>& captions,
                 const MsgBoxMetrics& metrics) {
    const auto widthIfTooWide = [&](const QString& caption) {
        const int w = metrics.textWidth(caption) + metrics.pictureWidth;
        return w > l.buttonWidth - kMsgBoxCaptionPadding ? w : 0;
    };
    l.buttons.clear();
    for (int value : buttonSetValues(code)) l.buttons.push_back({value, {}, kOkPicture, 0});
    MsgBoxButton& first = l.buttons.front();
    if (first.value == platform::kAnswerAbort) first.picture = kExitPicture;
    first.caption = captions[0].isEmpty() ? firstCaption(first.value) : captions[0];
    if (const int w = widthIfTooWide(first.caption)) return w;

    if (code & platform::kMsgHelpButton) {
        const QString firstPicture = first.picture;
        l.buttons.push_back({kMsgBoxHelpValue, {}, firstPicture, 0});
    }
    for (std::size_t i = 1; i < l.buttons.size(); ++i) {
        MsgBoxButton& b = l.buttons[i];
        b.caption = captions[i].isEmpty() ? laterCaption(i, b.value) : captions[i];
        if (const QString own = picture(b.value); !own.isEmpty()) b.picture = own;
        if (const int w = widthIfTooWide(b.caption)) return w;
    }
    return 0;
}

}  // namespace

MsgBoxLayout layoutMsgBox(const QString& prompt, int buttons,
                          const std::array<QString, 4>& captions, const MsgBoxMetrics& metrics) {
    constexpr int M = kMsgBoxMargin;
    constexpr int G = kMsgBoxGap;
    MsgBoxLayout l;

    l.iconName = platform::messageIconName(buttons);
    l.iconFile = iconFile(l.iconName);
    l.hasIcon = !l.iconName.isEmpty();

    // The label's room: the box's width less the margins and the icon.
    const int room =
        metrics.maxWidth > 0
            ? std::max(metrics.maxWidth - (l.hasIcon ? 3 * M + kMsgBoxIconSize : 2 * M), 1)
            : 0;
    const platform::MessageLines text =
        platform::messageLines(prompt, room, metrics.scrollBarWidth, metrics.textWidth);
    l.labelText = text.lines.join(QLatin1Char('\n'));
    l.labelScrolls = text.scrolls;
    l.labelWidth = text.width;
    l.labelHeight = text.shown * metrics.lineHeight;

    // A caption that does not fit widens every button and the layout starts again.
    while (const int tooWide = buildButtons(l, buttons, captions, metrics))
        l.buttonWidth = tooWide + kMsgBoxCaptionPadding;

    const int n = static_cast<int>(l.buttons.size());
    const int W = l.buttonWidth;
    const int contentWidth =
        l.hasIcon ? 3 * M + kMsgBoxIconSize + l.labelWidth : 2 * M + l.labelWidth;
    l.clientWidth = std::max(contentWidth, n * W + (n - 1) * G + 2 * M);
    l.clientHeight =
        l.buttonHeight + 3 * M + std::max(l.labelHeight, l.hasIcon ? kMsgBoxIconSize : 0);
    l.buttonTop = l.clientHeight - M - l.buttonHeight;
    l.labelLeft = l.hasIcon ? kMsgBoxIconSize + 2 * M : M;

    const int x0 = halfToEven(l.clientWidth - n * W - (n - 1) * G);
    for (int i = 0; i < n; ++i) {
        MsgBoxButton& b = l.buttons[static_cast<std::size_t>(i)];
        b.left = x0 + i * (W + G);
        if (b.value == platform::kAnswerCancel && l.cancelIndex < 0) l.cancelIndex = i;
    }
    // Without "Anulare", Escape answers "Nu", or "OK" where that is the only answer.
    for (const int answer : {platform::kAnswerNo, platform::kAnswerOk})
        for (int i = 0; i < n && l.cancelIndex < 0; ++i)
            if (l.buttons[static_cast<std::size_t>(i)].value == answer) l.cancelIndex = i;
    const int d = (buttons >> 8) & 3;
    l.defaultIndex = d < n ? d : 0;
    return l;
}

}  // namespace controls
