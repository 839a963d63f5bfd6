#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include "GridFixture.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridTable.h"
#include "support/ui/Screenshot.h"

using gridtest::GridTest;

// The first column stays over the left of the rows while the others scroll beneath it, follows
// the rows up and down and shares its width with the table's, which the user cannot drag in it; a
// cell moved to is never left under it, and a snapshot holds each column once.
TEST_F(GridTest, FrozenFirstColumnStaysWhileTheOthersScroll) {
    for (int i = 0; i < 30; ++i)
        file.db().execute(QStringLiteral("INSERT INTO W (NUME, SUMA) VALUES (?, ?)"),
                          {QStringLiteral("n%1").arg(i), i});
    open();
    grid->setFrozenColumns(1);
    grid->resize(320, 200);
    QTableView* table = grid->table();
    for (int c = 0; c < model.columnCount(); ++c) table->setColumnWidth(c, 90);
    for (int c = 1; c < model.columnCount(); ++c) grid->setFooterText(c, QString::number(c));
    window.show();
    QTableView* frozen = static_cast<controls::GridTable*>(table)->frozenColumn();
    ASSERT_NE(frozen, nullptr);
    EXPECT_FALSE(frozen->isColumnHidden(0));
    for (int c = 1; c < model.columnCount(); ++c) EXPECT_TRUE(frozen->isColumnHidden(c)) << c;

    const QPoint corner = table->viewport()->mapTo(table, QPoint(0, 0));
    const auto overlaysFirstColumn = [&] {
        EXPECT_EQ(frozen->geometry().left(), corner.x());
        EXPECT_EQ(frozen->width(), table->columnWidth(0));
        EXPECT_EQ(frozen->viewport()->mapTo(table, QPoint(0, 0)).y(), corner.y());
    };
    overlaysFirstColumn();

    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    table->verticalScrollBar()->setValue(table->verticalScrollBar()->maximum());
    overlaysFirstColumn();
    EXPECT_GT(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(frozen->verticalScrollBar()->value(), table->verticalScrollBar()->value());
    EXPECT_EQ(frozen->rowAt(0), table->rowAt(0));
    EXPECT_EQ(grid->footer()->mapTo(grid, grid->footerSectionRect(1).topLeft()).x(),
              table->viewport()->mapTo(grid, QPoint(table->columnViewportPosition(1), 0)).x());

    table->setCurrentIndex(model.index(2, 1));
    EXPECT_GE(table->columnViewportPosition(1), table->columnWidth(0));
    EXPECT_EQ(frozen->currentIndex(), model.index(2, 1));

    EXPECT_EQ(frozen->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    frozen->horizontalHeader()->resizeSection(0, 130);
    EXPECT_EQ(table->columnWidth(0), 130);
    EXPECT_EQ(frozen->width(), 130);

    testsupport::saveScreenshot(window, QStringLiteral("grid_frozen_column"));
    model.requery();
    EXPECT_FALSE(frozen->isColumnHidden(0));
    EXPECT_TRUE(frozen->isColumnHidden(1));
    EXPECT_EQ(frozen->width(), 130);
    EXPECT_EQ(controls::gridSnapshot(*grid, false).columns.size(),
              static_cast<std::size_t>(model.columnCount()));
}

// Three frozen columns stay together over the left of the rows: the footers of all three stay in
// place while the fourth scrolls beneath them, a cell moved to is not left under them, a column
// the table hides leaves the pane, and the snapshot still holds each column once.
TEST_F(GridTest, FrozenColumnsStayTogetherWhileTheOthersScroll) {
    for (int i = 0; i < 10; ++i)
        file.db().execute(QStringLiteral("INSERT INTO W (NUME, SUMA) VALUES (?, ?)"),
                          {QStringLiteral("n%1").arg(i), i});
    open();
    grid->setFrozenColumns(3);
    grid->resize(320, 200);
    QTableView* table = grid->table();
    for (int c = 0; c < model.columnCount(); ++c) table->setColumnWidth(c, 70);
    for (int c = 0; c < model.columnCount(); ++c) grid->setFooterText(c, QString::number(c));
    window.show();
    auto* gridTable = static_cast<controls::GridTable*>(table);
    QTableView* frozen = gridTable->frozenColumn();
    ASSERT_NE(frozen, nullptr);
    for (int c = 0; c < model.columnCount(); ++c) EXPECT_EQ(frozen->isColumnHidden(c), c >= 3) << c;
    EXPECT_EQ(frozen->width(), 210);

    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    EXPECT_GT(table->horizontalScrollBar()->value(), 0);
    const int rowsLeft = table->viewport()->mapTo(grid, QPoint(0, 0)).x();
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(grid->footer()->mapTo(grid, grid->footerSectionRect(c).topLeft()).x(),
                  rowsLeft + 70 * c)
            << c;
    EXPECT_EQ(grid->footer()->mapTo(grid, grid->footerSectionRect(3).topLeft()).x(),
              rowsLeft + table->columnViewportPosition(3));

    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    table->setCurrentIndex(model.index(1, 3));
    EXPECT_GE(table->columnViewportPosition(3), 210);

    frozen->horizontalHeader()->resizeSection(2, 90);
    EXPECT_EQ(table->columnWidth(2), 90);
    table->setColumnHidden(1, true);
    EXPECT_TRUE(frozen->isColumnHidden(1));
    EXPECT_EQ(frozen->width(), 160);
    table->setColumnHidden(1, false);
    EXPECT_FALSE(frozen->isColumnHidden(1));
    EXPECT_EQ(frozen->width(), 230);

    EXPECT_EQ(controls::gridSnapshot(*grid, false).columns.size(),
              static_cast<std::size_t>(model.columnCount()));
    grid->setFrozenColumns(1);
    EXPECT_EQ(gridTable->frozenColumn(), frozen);
    EXPECT_EQ(frozen->width(), 70);
    for (int c = 1; c < model.columnCount(); ++c) EXPECT_TRUE(frozen->isColumnHidden(c)) << c;
    grid->setFrozenColumns(0);
    EXPECT_EQ(gridTable->frozenColumn(), nullptr);
}
