/*
 * Writes a grid snapshot as a complete HTML page. page() puts the heading lines above one table,
 * whose captions, rows and totals all go through tableRow(), so they share the same cell count,
 * alignment and escaping. writeGridHtml() builds all the bytes in memory before it opens the
 * target for writing, and reports file failures as platform::Error.
 */
#include "controls/GridHtml.h"

#include <QFile>
#include <QSaveFile>

#include "platform/Error.h"

namespace controls {

namespace {

// Each source character is replaced once, so an ampersand in the data becomes an entity without
// the entities added here being escaped again.
QString escaped(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '&':
                result += QStringLiteral("&amp;");
                break;
            case '<':
                result += QStringLiteral("&lt;");
                break;
            case '>':
                result += QStringLiteral("&gt;");
                break;
            case '"':
                result += QStringLiteral("&quot;");
                break;
            case '\'':
                result += QStringLiteral("&#39;");
                break;
            default:
                result += c;
        }
    }
    return result;
}

QString cellStyle(Qt::Alignment alignment) {
    // Only right and centre are written out; other alignments leave the cell without a style.
    if (alignment & Qt::AlignRight) return QStringLiteral(" style=\"text-align:right\"");
    if (alignment & Qt::AlignHCenter) return QStringLiteral(" style=\"text-align:center\"");
    return QString();
}

// One table row of `texts` in `tag` cells aligned as their columns.
QString tableRow(const GridSnapshot& grid, const QStringList& texts, const QString& tag) {
    // The columns set the number of cells: a row with too few texts is filled up with empty cells,
    // and texts beyond the last column are dropped.
    QString row = QStringLiteral("<tr>");
    for (std::size_t c = 0; c < grid.columns.size(); ++c)
        row += QLatin1Char('<') + tag + cellStyle(grid.columns[c].alignment) + QLatin1Char('>') +
               escaped(texts.value(static_cast<qsizetype>(c))) + QStringLiteral("</") + tag +
               QLatin1Char('>');
    return row + QStringLiteral("</tr>\n");
}

QString page(const GridSnapshot& grid, const ListingHeading& heading) {
    QStringList captions;
    for (const GridSnapshotColumn& column : grid.columns) captions << column.caption;
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n");
    if (!heading.title.isEmpty())
        html += QStringLiteral("<title>") + escaped(heading.title) + QStringLiteral("</title>\n");
    html += QStringLiteral("</head>\n<body>\n");
    for (const QString& line : heading.lines())
        html += QStringLiteral("<p><b>") + escaped(line) + QStringLiteral("</b></p>\n");
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n<thead>\n");
    html += tableRow(grid, captions, QStringLiteral("th"));
    html += QStringLiteral("</thead>\n<tbody>\n");
    for (const QStringList& row : grid.rows) html += tableRow(grid, row, QStringLiteral("td"));
    html += QStringLiteral("</tbody>\n");
    // Without footers the tfoot element is left out rather than written empty.
    if (!grid.footers.isEmpty())
        html += QStringLiteral("<tfoot>\n") +
                tableRow(grid, totalsRow(grid.footers), QStringLiteral("th")) +
                QStringLiteral("</tfoot>\n");
    return html + QStringLiteral("</table>\n</body>\n</html>\n");
}

}  // namespace

void writeGridHtml(const GridSnapshot& grid, const QString& path, HtmlWrite mode,
                   const ListingHeading& heading) {
    const auto failed = [&path] {
        return platform::Error(platform::kErrFileAccess,
                               QStringLiteral("Path/File access error: ") + path);
    };
    QByteArray bytes;
    // Appending to a path that does not exist yet is the same as writing a new file. The reader
    // closes at the end of this block, before the target is replaced.
    if (mode == HtmlWrite::Append && QFile::exists(path)) {
        QFile earlier(path);
        if (!earlier.open(QIODevice::ReadOnly)) throw failed();
        bytes = earlier.readAll();
    }
    bytes += page(grid, heading).toUtf8();
    // QSaveFile writes to a temporary file and replaces the target on commit, so after a failed
    // open, a short write or a failed commit the earlier file is still there. This matters when
    // appending, as the old content is rewritten too.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw failed();
}

}  // namespace controls
