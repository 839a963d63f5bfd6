#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// A message box shows at most this many lines of its text; a longer text scrolls.
inline constexpr int kMessageLinesShown = 15;

// The lines in which a message box shows `text`: each of its own lines ("\r\n", "\r" or "\n"
// end one) broken at blanks so that none is wider than `maxWidth` as `textWidth` measures it; a
// word wider than that is broken where it reaches the width. A `maxWidth` of 0 or less breaks
// only the text's own lines.
QStringList wrapMessage(const QString& text, int maxWidth,
                        const std::function<int(const QString&)>& textWidth);

// The text of a message box as it shows within `maxWidth` (0: no limit).
struct MessageLines {
    QStringList lines;
    bool scrolls = false;  // more lines than kMessageLinesShown
    int width = 0;         // of the widest line, and of the scroll bar when the text scrolls
    int shown = 0;         // the lines in sight
};
// `text` wrapped within `maxWidth`; a text that scrolls is wrapped again within what the scroll
// bar (`scrollBarWidth` wide) leaves.
MessageLines messageLines(const QString& text, int maxWidth, int scrollBarWidth,
                          const std::function<int(const QString&)>& textWidth);

}  // namespace platform
