/*
 * Breaks a message into lines, measuring text only through the caller's function. Words fill a
 * line until the next one is too wide; a word too wide by itself is cut by binary search. The
 * layout wraps once to learn whether the text scrolls, then again in the narrower space if it
 * does.
 */
#include "platform/MessageWrap.h"

#include <algorithm>

namespace platform {

namespace {

using Measure = std::function<int(const QString&)>;

// The longest start of `word` (one character at least) that fits `maxWidth`.
qsizetype fittingStart(const QString& word, int maxWidth, const Measure& textWidth) {
    // Narrows the gap between a length taken to fit and one too wide, which the caller has checked
    // for the whole word. With 10 characters of which 4 fit, it tries 5, 3 and 4.
    qsizetype fits = 1;
    qsizetype over = word.size();
    while (over - fits > 1) {
        const qsizetype middle = fits + (over - fits) / 2;
        (textWidth(word.left(middle)) <= maxWidth ? fits : over) = middle;
    }
    return fits;
}

// One line of the text broken at blanks within `maxWidth`, onto `lines`.
void wrapLine(const QString& line, int maxWidth, const Measure& textWidth, QStringList& lines) {
    if (textWidth(line) <= maxWidth) {
        lines << line;
        return;
    }
    QString current;
    bool first = true;
    for (QString word : line.split(QLatin1Char(' '))) {
        if (!first) {
            const QString longer = current + QLatin1Char(' ') + word;
            if (textWidth(longer) <= maxWidth) {
                current = longer;
                continue;
            }
            lines << current;
        }
        first = false;
        // Each cut takes at least one character, so the loop ends even when a single character is
        // too wide.
        while (word.size() > 1 && textWidth(word) > maxWidth) {
            const qsizetype start = fittingStart(word, maxWidth, textWidth);
            lines << word.left(start);
            word.remove(0, start);
        }
        current = word;
    }
    lines << current;
}

}  // namespace

QStringList wrapMessage(const QString& text, int maxWidth, const Measure& textWidth) {
    QString own = text;
    // The pairs go first, or each would count as two line ends.
    own.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& line : own.split(QLatin1Char('\n'))) {
        if (maxWidth <= 0)
            lines << line;
        else
            wrapLine(line, maxWidth, textWidth, lines);
    }
    return lines;
}

MessageLines messageLines(const QString& text, int maxWidth, int scrollBarWidth,
                          const Measure& textWidth) {
    MessageLines m;
    m.lines = wrapMessage(text, maxWidth, textWidth);
    m.scrolls = m.lines.size() > kMessageLinesShown;
    // At least 1, since 0 would lift the limit.
    if (m.scrolls && maxWidth > 0)
        m.lines = wrapMessage(text, std::max(maxWidth - scrollBarWidth, 1), textWidth);
    for (const QString& line : m.lines) m.width = std::max(m.width, textWidth(line));
    if (m.scrolls) m.width += scrollBarWidth;
    m.shown = static_cast<int>(std::min<qsizetype>(m.lines.size(), kMessageLinesShown));
    return m;
}

}  // namespace platform
