/*
 * Drives a BandedGrid over the penalty bands model with real clicks and keys, then follows the
 * chosen rows into the snapshot, the HTML copy and the printed document. Opening a block inserts
 * its further rows and so shifts the rows of the blocks below, which is why the same block appears
 * under different row numbers. The model's isExpanded and setExpanded take the block's number,
 * whereas clicks, spans and selections take the row currently shown.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "controls/GridHtml.h"
#include "controls/PenaltyBandsFixture.h"
#include "controls/ui/BandedGrid.h"
#include "controls/ui/GridPrinting.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/report/PageModel.h"
#include "support/ui/Screenshot.h"

namespace penalty_test {
namespace {

class BandedGridTest : public ::testing::Test {
protected:
    // The grid is shown because the clicks are aimed at the laid-out positions of its row headers.
    BandedGridTest() {
        grid.setModel(&bands.model);
        grid.resize(600, 300);
        grid.show();
    }

    // Clicks the middle of the row's header section. The position is looked up at each call, since
    // opening or closing a block moves the rows under it.
    void clickRowSelector(int row) {
        QHeaderView* selectors = grid.table()->verticalHeader();
        QTest::mouseClick(selectors->viewport(), Qt::LeftButton, {},
                          QPoint(selectors->width() / 2, selectors->sectionViewportPosition(row) +
                                                             selectors->sectionSize(row) / 2));
    }

    QList<int> selectedRows() const {
        QList<int> rows;
        for (const QModelIndex& index : grid.table()->selectionModel()->selectedRows())
            rows << index.row();
        // The selection model promises no order, so the rows are sorted to compare with a plain
        // list.
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    // Declared before the grid so that the model is destroyed after the view that uses it.
    PenaltyBands bands;
    controls::BandedGrid grid;
};

// The row selector of a block's first row and the + and - keys open and close it; the parent's
// cells span the rows it opens onto.
TEST_F(BandedGridTest, RowSelectorsAndKeysOpenAndCloseBlocksUnderSpannedParents) {
    // The blocks have 3, 1 and 2 rows. Opening the third and then the first gives 3 + 1 + 2 = 6
    // rows, so the third block moves from row 2 to row 4 and its parent cell spans rows 4 and 5.
    QTableView* table = grid.table();
    clickRowSelector(2);
    EXPECT_TRUE(bands.model.isExpanded(2));
    clickRowSelector(0);
    EXPECT_TRUE(bands.model.isExpanded(0));
    EXPECT_EQ(table->rowSpan(0, 0), 3);
    EXPECT_EQ(table->rowSpan(0, 1), 3);
    EXPECT_EQ(table->rowSpan(0, 2), 1);
    EXPECT_EQ(table->rowSpan(4, 1), 2);
    clickRowSelector(1);  // a child row's selector opens nothing
    EXPECT_TRUE(bands.model.isExpanded(0));
    EXPECT_EQ(bands.model.rowCount(), 6);

    table->setFocus();
    // Row 5 is the second row of the third block: the minus key closes the whole block from a
    // child row too.
    grid.setCurrentRow(5);
    QTest::keyClick(table, Qt::Key_Minus);
    EXPECT_FALSE(bands.model.isExpanded(2));
    EXPECT_EQ(table->rowSpan(0, 0), 3);
    clickRowSelector(0);
    EXPECT_FALSE(bands.model.isExpanded(0));
    EXPECT_EQ(table->rowSpan(0, 0), 1);
    grid.setCurrentRow(1);
    QTest::keyClick(table, Qt::Key_Plus);
    EXPECT_TRUE(bands.model.isExpanded(1));
    // Still three rows: the block just opened has a single row, so nothing is inserted.
    EXPECT_EQ(bands.model.rowCount(), 3);
}

// Rows are chosen a block at a time, and a chosen block that opens takes its new rows along;
// the print and the HTML copy of the chosen rows hold those blocks with the footers.
TEST_F(BandedGridTest, SelectedBlocksArePrintedAndExportedWhole) {
    QTableView* table = grid.table();
    grid.setFooterText(1, QStringLiteral("1.947,75"));
    bands.model.setExpanded(0, true);
    QItemSelectionModel* selection = table->selectionModel();
    selection->select(bands.model.index(1, 2),
                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2}));
    selection->select(bands.model.index(3, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2, 3}));
    selection->select(bands.model.index(2, 0),
                      QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    EXPECT_EQ(selectedRows(), (QList<int>{3}));
    // The click replaces the selection, dropping row 3, and the row that the opening inserts joins
    // it.
    clickRowSelector(4);  // GAMA, chosen alone, opens
    EXPECT_EQ(selectedRows(), (QList<int>{4, 5}));
    selection->select(bands.model.index(1, 0),
                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(selectedRows(), (QList<int>{0, 1, 2, 4, 5}));

    const controls::GridSnapshot shot = controls::gridSnapshot(grid, true);
    // Stops the test here if the count is wrong, as the rows are indexed below.
    ASSERT_EQ(shot.rows.size(), 5u);
    EXPECT_EQ(shot.rows[0], (QStringList{"ALFA", "1.244,75", "A1", "1.234,50"}));
    EXPECT_EQ(shot.rows[2], (QStringList{"", "", "A3", "0,25"}));
    EXPECT_EQ(shot.rows[3], (QStringList{"GAMA", "3,00", "G1", "1,00"}));
    EXPECT_EQ(shot.rows[4], (QStringList{"", "", "G2", "2,00"}));
    // The footer is the text set above, not a sum of the chosen rows, whose parents come to
    // 1.244,75 + 3,00 = 1.247,75.
    EXPECT_EQ(shot.footers, (QStringList{"", "1.947,75", "", ""}));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Lista.htm"));
    controls::writeGridHtml(shot, path);
    QFile html(path);
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    const QString page = QString::fromUtf8(html.readAll());
    for (const char* held : {"ALFA", "A3", "GAMA", "G2", "1.947,75", "Document"})
        EXPECT_TRUE(page.contains(QLatin1String(held))) << held;
    EXPECT_FALSE(page.contains(QStringLiteral("BETA")));

    // Has to be in place before printGrid, as it answers the print dialog and keeps the document
    // for the checks below.
    platform::ScriptedResponder responder;
    responder.answer(platform::kAnswerOk);
    controls::GridPrintSettings settings;
    settings.selectedRowsOnly = true;
    controls::printGrid(grid, settings);
    ASSERT_NE(responder.last().document, nullptr);
    QStringList printed;
    for (const platform::report::Page& page : responder.last().document->pages)
        for (const platform::report::TextItem& text : page.texts) printed << text.text;
    // Each text must equal a whole printed item here, whereas the HTML check above looks for a
    // part of the page.
    for (const char* held : {"ALFA", "A3", "G2", "1.947,75", "Suma"})
        EXPECT_TRUE(printed.contains(QLatin1String(held))) << held;
    EXPECT_FALSE(printed.contains(QStringLiteral("BETA")));
    EXPECT_FALSE(testsupport::saveScreenshot(grid, QStringLiteral("BandedGrid")).isEmpty());
}

}  // namespace
}  // namespace penalty_test
