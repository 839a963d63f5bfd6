#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QScrollBar>
#include <QTableView>

#include "GridFixture.h"
#include "controls/ui/GroupingArea.h"

using gridtest::GridTest;

TEST_F(GridTest, FooterCellsFollowTheColumns) {
    open();
    QTableView* table = grid->table();
    for (int c = 0; c < model.columnCount(); ++c) {
        table->setColumnWidth(c, 60 + 25 * c);
        grid->setFooterText(c, QString::number(c));
    }
    window.show();

    const auto check = [&] {
        for (int c = 0; c < model.columnCount(); ++c) {
            const QRect cell = grid->footerSectionRect(c);
            const QPoint left =
                table->viewport()->mapTo(grid, QPoint(table->columnViewportPosition(c), 0));
            EXPECT_EQ(cell.width(), table->columnWidth(c)) << c;
            EXPECT_EQ(grid->footer()->mapTo(grid, cell.topLeft()).x(), left.x()) << c;
        }
    };
    check();
    table->setColumnWidth(1, 140);
    table->horizontalScrollBar()->setValue(table->horizontalScrollBar()->maximum());
    check();
    EXPECT_EQ(grid->footerText(2), QStringLiteral("2"));
}

TEST_F(GridTest, GroupingAreaGivesTheSortText) {
    open();
    grid->setGroupingAreaVisible(true);
    int moves = 0;
    QObject::connect(grid, &controls::GridView::groupColumnMoved, [&] { ++moves; });

    grid->addGroupColumn(4);  // NDI
    grid->addGroupColumn(3);  // DATAINR
    grid->moveGroupColumn(1, 0);
    EXPECT_EQ(grid->groupSortText(true), QStringLiteral("[DATAINR] DESC, [NDI] DESC"));
    EXPECT_EQ(grid->groupSortText(false), QStringLiteral("[DATAINR], [NDI]"));
    EXPECT_EQ(moves, 3);

    // A header dropped at the left end of the area goes first.
    auto* area = grid->findChild<controls::GroupingArea*>();
    ASSERT_NE(area, nullptr);
    QMimeData mime;
    mime.setData(QStringLiteral("application/x-dureska-grid-column"), "1");
    QDropEvent drop(QPointF(1, 1), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    static_cast<QObject*>(area)->event(&drop);  // straight to the area: no drag session runs here
    EXPECT_EQ(grid->groupSortText(false), QStringLiteral("[NUME], [DATAINR], [NDI]"));

    grid->removeGroupColumn(3);
    EXPECT_EQ(grid->groupSortText(true), QStringLiteral("[NUME] DESC, [NDI] DESC"));
    grid->clearGroupColumns();
    EXPECT_EQ(grid->groupSortText(true), QString());
    EXPECT_EQ(moves, 6);
}

// The empty area shows its caption; a grouped column takes its place.
TEST_F(GridTest, EmptyGroupingAreaShowsItsCaption) {
    open();
    grid->setGroupingAreaVisible(true);
    window.show();
    auto* area = grid->findChild<controls::GroupingArea*>();
    ASSERT_NE(area, nullptr);
    const QImage blank = area->grab().toImage();
    grid->setGroupingCaption(QStringLiteral("Aduceti aici coloana dupa care se face gruparea."));
    const QImage captioned = area->grab().toImage();
    EXPECT_NE(captioned, blank);

    grid->addGroupColumn(1);
    const QImage grouped = area->grab().toImage();
    grid->setGroupingCaption(QString());
    EXPECT_EQ(area->grab().toImage(), grouped);
    EXPECT_NE(grouped, captioned);
}
