#pragma once

#include <QFont>
#include <QStringList>

#include "platform/report/PageModel.h"

namespace platform::report {

// The font of a style, without hinting so that widths grow with the resolution.
QFont styleFont(const TextStyle& style);

// The height of one line of a style: 1.2 times its size, whatever font the system substitutes,
// so that pages break alike on every computer.
double lineHeight(const TextStyle& style);

// Widths in points.
double textWidth(const TextStyle& style, const QString& text);
// The text cut with an ellipsis to fit `width`; unchanged when it fits.
QString elidedText(const TextStyle& style, const QString& text, double width);
// The text broken into lines no wider than `width`, at blanks where it can (a word wider than
// the line anywhere); blanks kept. An empty text gives no line.
QStringList wrappedLines(const TextStyle& style, const QString& text, double width);

}  // namespace platform::report
