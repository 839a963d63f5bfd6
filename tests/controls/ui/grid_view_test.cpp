#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include "GridFixture.h"
#include "controls/ui/GroupingArea.h"
#include "support/ui/Screenshot.h"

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

// With default widths, a column widens to show its footer text whole, a larger total later too,
// and keeps that width when the rows' area narrows; a column the user sized keeps its width.
TEST_F(GridTest, ColumnsWidenToShowTheirFooterWhole) {
    open();
    QTableView* table = grid->table();
    grid->setDefaultColumnWidths({40, 40, 40, 40, 40});
    window.show();
    const auto shownWhole = [&](int column) {
        return grid->footerSectionRect(column).width() >=
               grid->footer()->fontMetrics().horizontalAdvance(grid->footerText(column)) + 6;
    };
    grid->setFooterText(2, QStringLiteral("15.306.540,83"));
    EXPECT_TRUE(shownWhole(2));
    grid->setFooterText(2, QStringLiteral("1.115.306.540,83"));
    EXPECT_TRUE(shownWhole(2));
    grid->resize(120, 300);
    EXPECT_TRUE(shownWhole(2));
    table->setColumnWidth(3, 30);
    grid->setFooterText(3, QStringLiteral("15.306.540,83"));
    EXPECT_EQ(table->columnWidth(3), 30);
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

// A locked column opens no editor by any way of starting an edit, typed text included.
TEST_F(GridTest, LockedColumnTakesNoEdit) {
    open();
    window.show();
    QTableView* table = grid->table();
    grid->setColumnLocked(1);
    const QModelIndex locked = model.index(0, 1);
    const QModelIndex open = model.index(0, 2);
    for (const QModelIndex& cell : {locked, open}) {
        const bool opens = cell == open;
        table->setCurrentIndex(cell);
        QTest::keyClick(table, Qt::Key_F2);
        EXPECT_EQ(gridtest::openEditor(table) != nullptr, opens) << cell.column();
        table->setCurrentIndex(cell);  // closes it
        grid->commitRow();
        QTest::keyClicks(table, QStringLiteral("9"));
        EXPECT_EQ(gridtest::openEditor(table) != nullptr, opens) << cell.column();
        grid->commitRow();
        table->edit(cell);
        EXPECT_EQ(gridtest::openEditor(table) != nullptr, opens) << cell.column();
        grid->commitRow();
    }
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_TRUE(grid->isColumnLocked(1));
    EXPECT_FALSE(grid->isColumnLocked(2));
}

// DEL removes the row whose selector was clicked, only where the grid allows deleting.
TEST_F(GridTest, DeleteKeyRemovesTheSelectedRow) {
    open();
    window.show();
    QTableView* table = grid->table();
    const auto clickSelector = [&](int row) {
        QHeaderView* selectors = table->verticalHeader();
        QTest::mouseClick(selectors->viewport(), Qt::LeftButton, {},
                          QPoint(selectors->width() / 2, selectors->sectionViewportPosition(row) +
                                                             selectors->sectionSize(row) / 2));
    };
    clickSelector(1);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "c", "d"}));

    grid->setAllowDelete(true);
    clickSelector(2);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "d"}));
    EXPECT_EQ(grid->currentRow(), 2);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b"}));
    EXPECT_EQ(grid->currentRow(), 1);
}

// A click sends postClick once control is back in the event loop, with the cell pressed or an
// invalid one off the cells; F4 and Alt+Down send the current cell.
TEST_F(GridTest, PostClickNamesTheCellUnderThePress) {
    open();
    window.show();
    QTableView* table = grid->table();
    std::vector<QModelIndex> sent;
    QObject::connect(grid, &controls::GridView::postClick,
                     [&](const QModelIndex& cell) { sent.push_back(cell); });
    const QModelIndex cell = model.index(2, 1);
    const QPoint below(5, table->rowViewportPosition(model.rowCount() - 1) + 40);
    const struct {
        QWidget* widget;
        QPoint at;
        QModelIndex expected;
    } cases[] = {
        {table->viewport(), table->visualRect(cell).center(), cell},
        {table->horizontalHeader()->viewport(), QPoint(20, 5), QModelIndex()},
        {table->verticalHeader()->viewport(), QPoint(5, 5), QModelIndex()},
        {table->viewport(), below, QModelIndex()},
    };
    for (const auto& c : cases) {
        sent.clear();
        QTest::mouseClick(c.widget, Qt::LeftButton, {}, c.at);
        EXPECT_TRUE(sent.empty());
        QCoreApplication::processEvents();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front(), c.expected) << c.at.x() << "," << c.at.y();
    }

    table->setCurrentIndex(model.index(1, 2));
    sent.clear();
    QTest::keyClick(table, Qt::Key_F4);
    QTest::keyClick(table, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(sent, (std::vector<QModelIndex>{model.index(1, 2), model.index(1, 2)}));
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(gridtest::openEditor(table), nullptr);
}

TEST_F(GridTest, CurrentCellRectCoversTheCell) {
    open();
    window.show();
    QTableView* table = grid->table();
    EXPECT_TRUE(grid->currentCellRect().isEmpty());
    for (int c = 0; c < model.columnCount(); ++c) table->setColumnWidth(c, 150);
    table->setCurrentIndex(model.index(2, 3));
    table->scrollTo(model.index(2, 3));
    const QRect rect = grid->currentCellRect();
    EXPECT_EQ(rect.size(), table->visualRect(model.index(2, 3)).size());
    EXPECT_EQ(table->viewport()->childAt(table->viewport()->mapFrom(grid, rect.center())), nullptr);
    EXPECT_EQ(table->indexAt(table->viewport()->mapFrom(grid, rect.topLeft() + QPoint(1, 1))),
              model.index(2, 3));
    EXPECT_EQ(table->indexAt(table->viewport()->mapFrom(grid, rect.bottomRight() - QPoint(1, 1))),
              model.index(2, 3));
}

// In an entry grid Enter and Tab keep the typed text and move to the next cell without opening
// its editor, from the last column to the next row; Shift+Tab goes back; Enter also moves when
// no editor is open. The keypad's decimal key types "," in a number cell.
TEST_F(GridTest, EntryGridEnterAndTabMoveOn) {
    open(QStringLiteral("SELECT NUME, SUMA FROM W ORDER BY ID"));
    grid->setEnterMovesToNextCell(true);
    window.show();
    QApplication::setActiveWindow(&window);
    QTableView* table = grid->table();
    table->setFocus();
    const auto at = [&] {
        return QString::number(table->currentIndex().row()) + QLatin1Char(':') +
               QString::number(table->currentIndex().column());
    };

    gridtest::typeInto(table, model.index(0, 1), QStringLiteral("12"));
    QTest::keyClick(testsupport::openEditor(table), Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(testsupport::openEditor(table), Qt::Key_5);
    EXPECT_EQ(qobject_cast<QLineEdit*>(testsupport::openEditor(table))->text(),
              QStringLiteral("12,5"));
    QTest::keyClick(testsupport::openEditor(table), Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate takes Enter's text once back in the loop
    EXPECT_EQ(at(), QStringLiteral("1:0"));
    EXPECT_EQ(testsupport::openEditor(table), nullptr);
    EXPECT_EQ(model.fieldValue(0, QStringLiteral("SUMA")).toDouble(), 12.5);

    gridtest::typeInto(table, model.index(1, 0), QStringLiteral("bb"));
    QTest::keyClick(testsupport::openEditor(table), Qt::Key_Tab);
    EXPECT_EQ(at(), QStringLiteral("1:1"));
    EXPECT_EQ(testsupport::openEditor(table), nullptr);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(at(), QStringLiteral("2:0"));
    gridtest::typeInto(table, model.index(2, 1), QStringLiteral("7"));
    QTest::keyClick(testsupport::openEditor(table), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(at(), QStringLiteral("2:0"));
    EXPECT_EQ(testsupport::openEditor(table), nullptr);
    EXPECT_EQ(gridColumn(0), (QStringList{"a", "bb", "c", "d"}));
    EXPECT_EQ(gridColumn(1).at(2), QStringLiteral("7"));
}

// Tab moves between the cells of an entry grid, and leaves it for the next control from its last
// cell (Shift+Tab for the one before from its first), an edit there kept; Ctrl+Tab leaves it from
// any cell. From a grid that only shows rows Tab goes to the next control, Shift+Tab to the one
// before.
TEST_F(GridTest, TabLeavesAGridThatOnlyShowsRowsOrFromTheLastCell) {
    auto* before = new QPushButton(QStringLiteral("Inainte"), &window);
    auto* after = new QPushButton(QStringLiteral("Dupa"), &window);
    QTableView* table = grid->table();
    QWidget::setTabOrder(before, table);
    QWidget::setTabOrder(table, after);
    open(QStringLiteral("SELECT NUME, SUMA FROM W ORDER BY ID"));
    window.show();
    QApplication::setActiveWindow(&window);
    const struct {
        const char* name;
        bool editable;
        int row, column;  // the cell left from
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool editing;        // an editor is open on the cell, "9" typed
        QWidget* leavesFor;  // null: stays, on the next cell
    } cases[] = {
        {"shown rows, Tab", false, 0, 0, Qt::Key_Tab, Qt::NoModifier, false, after},
        {"shown rows, Shift+Tab", false, 0, 0, Qt::Key_Backtab, Qt::ShiftModifier, false, before},
        {"entry grid, Tab", true, 0, 0, Qt::Key_Tab, Qt::NoModifier, false, nullptr},
        {"entry grid, Tab from the last cell", true, 3, 1, Qt::Key_Tab, Qt::NoModifier, false,
         after},
        {"entry grid, Tab editing the last cell", true, 3, 1, Qt::Key_Tab, Qt::NoModifier, true,
         after},
        {"entry grid, Shift+Tab from the first cell", true, 0, 0, Qt::Key_Backtab,
         Qt::ShiftModifier, false, before},
        {"entry grid, Ctrl+Tab", true, 1, 0, Qt::Key_Tab, Qt::ControlModifier, false, after},
        {"entry grid, Ctrl+Tab editing", true, 1, 1, Qt::Key_Tab, Qt::ControlModifier, true, after},
        {"entry grid, Ctrl+Shift+Tab", true, 1, 1, Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier, false, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.setEditable(c.editable);
        const QModelIndex from = model.index(c.row, c.column);
        table->setCurrentIndex(from);
        table->setFocus();
        QWidget* keys = table;
        if (c.editing) {
            gridtest::typeInto(table, from, QStringLiteral("9"));
            keys = testsupport::openEditor(table);
        }
        QTest::keyClick(keys, c.key, c.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), c.leavesFor ? c.leavesFor : table);
        EXPECT_EQ(testsupport::openEditor(table), nullptr);
        EXPECT_EQ(table->currentIndex(), c.leavesFor ? from : model.index(c.row, c.column + 1));
        if (c.editing) {
            EXPECT_EQ(model.index(c.row, c.column).data().toString(), QStringLiteral("9"));
        }
    }
}

// With heading lines the header grows to the tallest wrapped heading, up to those lines, and
// follows the column's width; by default it keeps one line.
TEST_F(GridTest, HeadingsWrapOntoTheHeadingLines) {
    model.setColumns({{"NUME", "Furnizorul / Prestatorul"},
                      {"SUMA", "Bunuri de capital  baza de impozitare  (Cota standard)"},
                      {"NDI", "Nr. de ordine"}});
    open();
    window.show();
    QTableView* table = grid->table();
    QHeaderView* header = table->horizontalHeader();
    table->setColumnWidth(0, 220);
    table->setColumnWidth(1, 70);
    const int one = header->height();
    QFont bold = header->font();
    bold.setBold(true);
    const int line = QFontMetrics(bold).lineSpacing();

    const struct {
        const char* name;
        int lines;
        int width;
        int least;  // lines
        int most;
    } cases[] = {
        {"by default one line", 1, 70, 1, 1},
        {"ten lines: as many as the heading needs", 10, 70, 4, 9},
        {"a wider column needs fewer", 10, 160, 2, 3},
        {"a column wide enough: one line", 10, 600, 1, 1},
        {"no more than the lines set", 2, 70, 2, 2},
        {"back to one line", 1, 70, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        grid->setHeadingLines(c.lines);
        table->setColumnWidth(1, c.width);
        EXPECT_GE(header->height(), one + (c.least - 1) * line);
        EXPECT_LE(header->height(), one + (c.most - 1) * line);
        // The rows start under the header.
        EXPECT_EQ(table->viewport()->geometry().top(), header->geometry().bottom() + 1);
    }
    grid->setHeadingLines(10);
    table->setColumnWidth(1, 70);
    testsupport::saveScreenshot(window, QStringLiteral("grid_heading_lines"));
}
