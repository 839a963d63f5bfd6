/*
 * Shows the fixture's paged model in a grid and compares its rows with a recordset read in the
 * order expected. Each test opens the model before giving it to the grid. Sorting by grouped
 * columns goes through a helper attached to that grid.
 */
#include <QTableView>
#include <QTest>

#include "controls/PagedFixture.h"
#include "controls/ui/GridView.h"
#include "controls/ui/extTDBGrid.h"

using namespace pagedtest;

namespace {

class PagedGridTest : public PagedTest {
protected:
    PagedGridTest() : grid(new controls::GridView(&window)) {
        window.resize(600, 300);
        grid->resize(600, 300);
    }

    // Declared before the grid, whose initialiser already takes its address as parent.
    QWidget window;
    controls::GridView* grid;
};

}  // namespace

TEST_F(PagedGridTest, JumpToTheLastRowReadsOnlyThePagesShownAndFootersShow) {
    model.setFooters({{kDebit}, {kCredit}});
    open();
    grid->setModel(&model);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const int last = model.rowCount() - 1;
    grid->setCurrentRow(last);
    QTest::qWait(0);  // paints the rows scrolled into view
    EXPECT_EQ(grid->currentRow(), last);
    // Two pages at most: jumping from row 0 to the last must not read the pages between.
    EXPECT_LE(model.cachedRows(), 2 * kPageRows);
    Recordset expected = oracle(QStringLiteral("DATAINR, NDI, NRLINIE"));
    expectRow(last, expected);

    EXPECT_TRUE(grid->footer()->isVisibleTo(&window));
    EXPECT_EQ(grid->footerText(kDebit), model.footerText(kDebit));
    // Lines added behind the model's back show in the totals only after the requery, which the
    // grid's footer must follow.
    addLines(kLines, kLines + 4);
    model.requery();
    EXPECT_EQ(grid->footerText(kCredit), model.footerText(kCredit));
}

TEST_F(PagedGridTest, ExtTDBGridSortsByTheGroupedColumns) {
    auto* sorter = new controls::extTDBGrid(&window);
    sorter->setTDBGrid(grid);
    sorter->setSortType(2);
    open();
    grid->setModel(&model);
    grid->addGroupColumn(kTert);
    grid->addGroupColumn(kCont);
    EXPECT_EQ(grid->groupSortText(true), QStringLiteral("[TERT] DESC, [CONT] DESC"));

    // NDI and NRLINIE, descending too, settle the order of rows equal in TERT and CONT.
    Recordset expected = oracle(QStringLiteral("TERT DESC, CONT DESC, NDI DESC, NRLINIE DESC"));
    for (int row : {0, model.rowCount() - 1, model.rowCount() / 2}) expectRow(row, expected);

    // A new query keeps the grouping's order.
    open();
    for (int row : {0, model.rowCount() - 1}) expectRow(row, expected);
}
