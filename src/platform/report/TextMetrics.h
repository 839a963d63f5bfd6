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
// Whether the text fits `width` on one line: a quick sum of the letters' widths first, the
// text measured whole only when the sum does not fit.
bool fitsWidth(const TextStyle& style, const QString& text, double width);
// The text cut with an ellipsis to fit `width`; unchanged when it fits.
QString elidedText(const TextStyle& style, const QString& text, double width);
// The text broken into lines no wider than `width`, at blanks where it can; blanks kept. An
// empty text gives no line.
QStringList wrappedLines(const TextStyle& style, const QString& text, double width);

}  // namespace platform::report
