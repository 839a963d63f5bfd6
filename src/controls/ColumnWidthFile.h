#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "platform/Error.h"

namespace controls {

// Column widths kept between sessions in a small file of one line: a double quote, each width in
// twips followed by ";", a closing double quote, CR LF. Screen widths are 15 twips a pixel.
inline constexpr int kTwipsPerPixel = 15;

// The pieces of the file's last line: the texts between the ";" that follow its first
// character, the text after the last ";" (the closing quote) left out, as is the text before a
// ";" that ends the line. No file: nothing. Raises error 5 when the last line holds no ";" (an
// empty file too) and error 53 / 75 when the file cannot be read.
std::optional<QStringList> readColumnWidths(const QString& path);

// The widths in twips of the first columns, from the pieces read: each a number in the Romanian
// form rounded half to even. Reading stops at a piece that is not a number (error 13) or at the
// piece of a column past `columnCount` (error 9); `error` then holds what to report, and the
// widths before it stand.
struct ColumnWidths {
    std::vector<int> twips;
    std::optional<platform::Error> error;
};
ColumnWidths columnWidths(const QStringList& pieces, int columnCount);

// Writes the widths (twips) as the file's one line, replacing it whole through a temporary file;
// raises error 75 when it cannot be written.
void writeColumnWidths(const QString& path, const std::vector<int>& twips);

}  // namespace controls
