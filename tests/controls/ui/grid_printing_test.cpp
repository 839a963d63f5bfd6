/*
 * Checks how a grid becomes a printed report, from the rows and columns on screen to pages, a PDF
 * and a preview. A fixture fills a temporary database table, shows it through a model and a grid
 * view, and arranges the columns and footers. A snapshot of that grid is the common input: one
 * test compares it with the expected texts, and the preview test lays it out through a callback.
 * The printing test runs the whole print call, with scripted answers in place of the dialogs, and
 * reads the resulting document back.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPageSize>
#include <QTableView>
#include <QTemporaryDir>

#include "controls/GridPrintLayout.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db_TestFile.h"
#include "platform/report/Painter.h"
#include "platform/ui/PreviewWindow.h"
#include "support/PdfPages.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"

namespace {

// Accounts 401..412 in a grid: the key hidden, the amount moved before the type, the type shown
// through its value list, the amount in the "Standard" format; footers under the account and
// the amount.
class GridPrintingTest : public ::testing::Test {
protected:
    GridPrintingTest() {
        file.db().execute(QStringLiteral(
            "CREATE TABLE T (ID INTEGER PRIMARY KEY, CONT TEXT, TIP INTEGER, SUMA REAL)"));
        // TIP alternates from 2, so 401 is "Pasiv" and 402 "Activ". The amounts are multiples of
        // 1234.5, and 1234.5 * 78 = 96291 gives the footer total.
        for (int i = 1; i <= 12; ++i)
            file.db().execute(
                QStringLiteral("INSERT INTO T (CONT, TIP, SUMA) VALUES ('%1', %2, %3)")
                    .arg(400 + i)
                    .arg(i % 2 + 1)
                    .arg(1234.5 * i));
        model.setColumns({{"ID", "Cheie"},
                          {"CONT", "Cont"},
                          {"TIP", "Tip", {}, {{1, "Activ"}, {2, "Pasiv"}}},
                          {"SUMA", "Suma", "Standard", {}, Qt::AlignRight | Qt::AlignVCenter}});
        model.setRecordset(file.db().query(QStringLiteral("SELECT * FROM T ORDER BY ID")));
        grid.setModel(&model);
        QTableView* table = grid.table();
        table->setColumnHidden(0, true);
        // The header has sections to hide, move or size only once the model is set. The move takes
        // visual positions, while the widths and footer texts below take model columns: 3 is still
        // SUMA, though it now stands before TIP.
        table->horizontalHeader()->moveSection(3, 2);
        table->setColumnWidth(1, 70);
        table->setColumnWidth(2, 60);
        table->setColumnWidth(3, 110);
        table->setSelectionMode(QAbstractItemView::ExtendedSelection);
        grid.setFooterText(1, QStringLiteral("Total"));
        grid.setFooterText(3, QStringLiteral("96.291,00"));
    }

    void selectRows(std::initializer_list<int> rows) {
        for (int row : rows)
            grid.table()->selectionModel()->select(
                model.index(row, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Members are destroyed in reverse order, so the grid goes before its model and the model
    // before the database.
    dbtest::TempDb file;
    controls::RecordsetModel model;
    controls::GridView grid;
};

}  // namespace

TEST_F(GridPrintingTest, TheSnapshotHoldsTheGridAsShown) {
    // Selected out of order on purpose: the snapshot must still give 401 before 406.
    selectRows({5, 0});
    const controls::GridSnapshot all = controls::gridSnapshot(grid, false);
    ASSERT_EQ(all.columns.size(), 3u);
    const struct {
        const char* caption;
        int width;
        Qt::Alignment alignment;
    } columns[] = {
        {"Cont", 70, Qt::AlignLeft}, {"Suma", 110, Qt::AlignRight}, {"Tip", 60, Qt::AlignLeft}};
    for (std::size_t c = 0; c < all.columns.size(); ++c) {
        EXPECT_EQ(all.columns[c].caption, QLatin1String(columns[c].caption));
        EXPECT_EQ(all.columns[c].width, columns[c].width);
        // Tested as a flag, since SUMA's alignment also carries AlignVCenter.
        EXPECT_TRUE(all.columns[c].alignment & columns[c].alignment) << c;
    }
    ASSERT_EQ(all.rows.size(), 12u);
    EXPECT_EQ(all.rows[0], (QStringList{"401", "1.234,50", "Pasiv"}));
    EXPECT_EQ(all.rows[11], (QStringList{"412", "14.814,00", "Activ"}));
    EXPECT_EQ(all.footers, (QStringList{"Total", "96.291,00", ""}));

    const controls::GridSnapshot selected = controls::gridSnapshot(grid, true);
    ASSERT_EQ(selected.rows.size(), 2u);
    EXPECT_EQ(selected.rows[0].front(), QStringLiteral("401"));
    EXPECT_EQ(selected.rows[1].front(), QStringLiteral("406"));

    controls::GridView plain;
    plain.setModel(&model);
    // A grid without footer texts gives an empty list, not one blank text per column.
    EXPECT_TRUE(controls::gridSnapshot(plain, false).footers.isEmpty());
}

TEST_F(GridPrintingTest, SelectedRowsPrintOverThreePagesAndIntoAPdf) {
    // Ten rows at four to a page make pages of 4, 4 and 2; rows 7 and 10, accounts 408 and 411,
    // stay out.
    selectRows({0, 1, 2, 3, 4, 5, 6, 8, 9, 11});
    controls::GridPrintSettings settings;
    // The doubled backslashes leave a backslash and a letter in the text, not a tab character.
    settings.pageHeader = QStringLiteral("Alfa SRL\\tPLAN DE CONTURI\\t");
    settings.pageFooter = QStringLiteral("Editat de Dureska \\t\\t Pagina: \\p din \\P");
    settings.headingsOnEveryPage = true;
    settings.selectedRowsOnly = true;
    platform::ScriptedResponder responder;
    // A page of 300 x 140 points: the bands, the headings and four rows.
    responder.answerWith([](const platform::DialogRequest&, QWidget*) {
        platform::DialogAnswer answer;
        answer.value = platform::kAnswerOk;
        answer.pageLayout = QPageLayout(QPageSize(QSizeF(300, 140), QPageSize::Point),
                                        QPageLayout::Portrait, QMarginsF(20, 20, 20, 20));
        return answer;
    });
    controls::printGrid(grid, settings);

    ASSERT_EQ(responder.requests().size(), 2u);
    ASSERT_NE(responder.last().document, nullptr);
    const platform::report::Document& document = *responder.last().document;
    ASSERT_EQ(document.pages.size(), 3u);
    QStringList texts;
    for (const platform::report::Page& page : document.pages) {
        QStringList pageTexts;
        for (const platform::report::TextItem& text : page.texts) pageTexts << text.text;
        // The bands come before the grid's texts, and their empty parts yield no text item. The
        // page number comes from the element's address, so the loop must take each page by
        // reference.
        EXPECT_EQ(
            pageTexts.mid(0, 5),
            (QStringList{"Alfa SRL", "PLAN DE CONTURI", "Editat de Dureska ",
                         QStringLiteral(" Pagina: %1 din 3").arg(&page - document.pages.data() + 1),
                         "Cont"}));
        texts << pageTexts;
    }
    for (const char* shown : {"401", "407", "409", "410", "412", "8.641,50", "Pasiv"})
        EXPECT_TRUE(texts.contains(QLatin1String(shown))) << shown;
    // Whole texts are compared, so "1" would match a printed key or a raw TIP value, but not
    // "401".
    for (const char* left : {"408", "411", "Cheie", "1"})
        EXPECT_FALSE(texts.contains(QLatin1String(left))) << left;

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("Raport.pdf"));
    platform::report::writePdf(document, pdf);
    EXPECT_EQ(testsupport::pdfPageCount(pdf), 3);
}

TEST_F(GridPrintingTest, ThePreviewOfAGridFitsTheScreen) {
    controls::GridPrintSettings settings;
    settings.pageHeader = QStringLiteral("Alfa SRL\\tPLAN DE CONTURI");
    settings.headerBold = true;
    settings.headerPointSize = 10;
    settings.pageFooter = QStringLiteral("Editat de Dureska \\t\\t Pagina: \\p din \\P");
    const controls::GridSnapshot snapshot = controls::gridSnapshot(grid, false);
    platform::report::Preview preview;
    preview.caption = QStringLiteral("PLAN DE CONTURI");
    preview.pageLayout = controls::gridPageLayout(snapshot, settings);
    // The callback holds the snapshot and settings by reference, so both are declared before the
    // window and outlive it.
    preview.layout = [&](const QPageLayout& layout) {
        return controls::layoutGrid(snapshot, settings, layout);
    };
    platform::PreviewWindow window(preview);
    window.show();
    EXPECT_TRUE(testsupport::fitsInside(window, QRect(QPoint(0, 0), testsupport::kScreenSize)));
    EXPECT_FALSE(testsupport::saveScreenshot(window, QStringLiteral("frmPreview")).isEmpty());
}
