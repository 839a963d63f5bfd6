/*
 * Checks the HTML file written from a grid snapshot by reading it back and looking for exact
 * pieces of markup. The tests cover the table with its heading, escaping and totals, then what
 * happens to a file already at the path: it is replaced, extended by another copy, or left alone
 * when the write fails. Row labels such as R1 and R3 tell which snapshot a piece of the file came
 * from.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GridPrintFixture.h"
#include "controls/GridHtml.h"
#include "platform/Error.h"
#include "support/ReadOnlyFolder.h"

namespace {

// A file that cannot be opened reads as an empty text, so a check for expected content fails
// instead of stopping the run.
QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

TEST(GridHtml, OneTableOfCaptionsRowsAndFootersEscapedInUtf8) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Raport.htm"));
    controls::GridSnapshot grid = gridprint::smallGrid(2);
    // Holds each character that needs an entity beside letters that must stay as they are in
    // UTF-8. The "&" has to be replaced before the others or in the same pass, or "&lt;" would
    // turn into "&amp;lt;".
    grid.rows[1][0] = QStringLiteral("Ștefan & Fiii <SRL> \"Țară\" 'ăâî'");
    controls::writeGridHtml(grid, path);
    const QString html = read(path);
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_EQ(html.count(QStringLiteral("<table")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<tr><th>Cont</th><th>Tip</th><th style=\"text-align:right\">Suma</th></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<tr><td>R1</td><td>Activ</td><td style=\"text-align:right\">1.234,50</td></tr>")));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<tr><td>Ștefan &amp; Fiii &lt;SRL&gt; &quot;Țară&quot; &#39;ăâî&#39;</td>"
                       "<td></td><td style=\"text-align:right\">1.234,50</td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<tfoot>\n<tr><th>Total</th><th></th><th style=\"text-align:right\">12.345,00</th>")));

    // Without footers the whole tfoot is left out, not written with empty cells.
    grid.footers.clear();
    controls::writeGridHtml(grid, path);
    EXPECT_FALSE(read(path).contains(QStringLiteral("<tfoot>")));
}

TEST(GridHtml, TheListingsHeadingOverTheTableAndTheTotalsLabelled) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Tablou.htm"));
    controls::GridSnapshot grid = gridprint::smallGrid(1);
    // An empty first footer is filled with the label TOTAL; in the test above the footer has its
    // own text, Total, and keeps it.
    grid.footers[0].clear();
    controls::writeGridHtml(grid, path, controls::HtmlWrite::Replace,
                            {QStringLiteral("R A P O R T"), QStringLiteral("ALFA & FIUL SRL"),
                             QStringLiteral("Data: 31/12/2026, moneda: EUR")});
    const QString html = read(path);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>R A P O R T</title>")));
    EXPECT_TRUE(html.contains(
        QStringLiteral("<body>\n<p><b>R A P O R T</b></p>\n<p><b>ALFA &amp; FIUL SRL</b></p>\n"
                       "<p><b>Data: 31/12/2026, moneda: EUR</b></p>\n<table")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tfoot>\n<tr><th>TOTAL</th>")));
}

TEST(GridHtml, ReplacesAnEarlierFileAndLeavesItWhenTheFolderIsReadOnly) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Raport.htm"));
    // The longer grid is written first, so a leftover R3 would show that the second write did not
    // replace the whole file.
    controls::writeGridHtml(gridprint::smallGrid(3), path);
    controls::writeGridHtml(gridprint::smallGrid(1), path);
    const QString earlier = read(path);
    EXPECT_TRUE(earlier.contains(QStringLiteral("R1")));
    EXPECT_FALSE(earlier.contains(QStringLiteral("R3")));
    {
        const testsupport::ReadOnlyFolder readOnly(folder.path());
        try {
            controls::writeGridHtml(gridprint::smallGrid(5), path);
            // Reached only when the write does not throw, which would otherwise let the test pass
            // without checking the error.
            ADD_FAILURE() << "written into a read-only folder";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::kErrFileAccess);
            EXPECT_EQ(e.description(), QStringLiteral("Path/File access error: ") + path);
        }
    }
    EXPECT_EQ(read(path), earlier);
    // Hidden files are listed too, so a partly written or temporary file left in the folder would
    // be noticed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Raport.htm")});
}

// Replacing twice leaves one copy; each append adds one after it, and an append makes a missing
// file.
TEST(GridHtml, AppendAddsACopyAfterTheFileAndReplaceStartsAgain) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Balanta.htm"));
    controls::writeGridHtml(gridprint::smallGrid(1), path, controls::HtmlWrite::Append);
    EXPECT_EQ(read(path).count(QStringLiteral("<table")), 1);
    controls::writeGridHtml(gridprint::smallGrid(1), path);
    controls::writeGridHtml(gridprint::smallGrid(2), path);
    const QString replaced = read(path);
    EXPECT_EQ(replaced.count(QStringLiteral("<table")), 1);
    controls::writeGridHtml(gridprint::smallGrid(3), path, controls::HtmlWrite::Append);
    const QString appended = read(path);
    EXPECT_EQ(appended.count(QStringLiteral("<table")), 2);
    // The earlier content must stay unchanged at the front, with the new copy wholly after it. R3
    // is looked for only past that point, and the replaced file, with two rows, has none.
    EXPECT_TRUE(appended.startsWith(replaced));
    EXPECT_TRUE(appended.mid(replaced.size()).contains(QStringLiteral("R3")));
}
