#pragma once

#include <QString>
#include <vector>

namespace reports {

// The widths the user left to a balance layout's columns, in twips, kept in its width file
// (balanceWidthFile), and the message to show when the file could not be read or applied.
struct SavedWidths {
    std::vector<int> twips;  // of the first columns; the others keep their own
    QString message;         // empty when nothing failed
};

// The saved widths of a grid of `columnCount` columns. No file: none. A file that cannot be
// read, or whose last line holds no ";", gives none and a message; a piece that is not a number,
// or one past the last column, stops the widths there with a message.
SavedWidths savedBalanceWidths(const QString& path, int columnCount);

// Writes the widths (twips) of every column as the layout's width file; gives the message to
// show when it cannot be written, empty otherwise.
QString saveBalanceWidths(const QString& path, const std::vector<int>& twips);

}  // namespace reports
