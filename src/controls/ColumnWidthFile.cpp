/*
 * Reads and writes a one-line file of column widths. Reading takes two steps: readColumnWidths
 * cuts the line into texts, and columnWidths turns them into numbers, so a bad piece still leaves
 * the widths before it usable. The writer puts a ";" after each width, the last included, and the
 * reader relies on it to leave out the closing quote.
 */
#include "controls/ColumnWidthFile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/Files.h"
#include "platform/Variant.h"

namespace controls {

namespace {

constexpr long kErrInvalidCall = 5;
constexpr long kErrSubscript = 9;

QString lastLine(const QByteArray& content) {
    QList<QByteArray> lines = content.split('\n');
    if (lines.size() > 1 && lines.back().isEmpty()) lines.removeLast();  // the final line break
    QByteArray line = lines.isEmpty() ? QByteArray() : lines.back();
    if (line.endsWith('\r')) line.chop(1);
    return QString::fromLocal8Bit(line);
}

}  // namespace

std::optional<QStringList> readColumnWidths(const QString& path) {
    if (!QFile::exists(path)) return std::nullopt;
    // mid(1) drops the first character, the opening quote, without looking at it.
    const QString text = lastLine(platform::files::readWholeFile(path)).mid(1);
    if (!text.contains(QLatin1Char(';')))
        throw platform::Error(kErrInvalidCall,
                              QStringLiteral("Invalid procedure call or argument"));
    QStringList pieces;
    qsizetype start = 0;
    // For 1200;900;" the first pass takes 1200 and finds another ";" ahead, the second takes 900
    // and finds none, so the quote is left out. The test above makes sure that the first search
    // finds its ";".
    for (;;) {
        const qsizetype cut = text.indexOf(QLatin1Char(';'), start);
        pieces << text.mid(start, cut - start);
        start = cut + 1;
        const qsizetype next = text.indexOf(QLatin1Char(';'), start);
        if (next < 0 || next == text.size() - 1) break;
    }
    return pieces;
}

ColumnWidths columnWidths(const QStringList& pieces, int columnCount) {
    ColumnWidths widths;
    for (const QString& piece : pieces) {
        // Tested before the piece is read, so a surplus piece gives error 9 even when it is no
        // number.
        if (static_cast<int>(widths.twips.size()) == columnCount) {
            widths.error = platform::Error(kErrSubscript, QStringLiteral("Subscript out of range"));
            break;
        }
        try {
            widths.twips.push_back(platform::Variant(piece).toInt());
        } catch (const platform::Error& error) {
            widths.error = error;
            break;
        }
    }
    return widths;
}

void writeColumnWidths(const QString& path, const std::vector<int>& twips) {
    QByteArray line = "\"";
    for (const int width : twips) line += QByteArray::number(width) + ';';
    line += "\"\r\n";
    // QSaveFile replaces the old file only at commit, so a failed write leaves the earlier widths
    // as they were.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.commit())
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + path);
}

}  // namespace controls
