/*
 * Drives a grid through its editors and its write-through model, and checks what the table holds,
 * what the grid shows and which messages the user got. A typed value passes the cell checks into a
 * pending row in memory; the row reaches the table when the current cell moves to another row,
 * focus leaves the grid, the window closes or commitRow is called. A write that fails shows a
 * message and puts the row back. Hooks cut into this path around a cell edit, a row write, an
 * insert or a delete.
 */
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "GridFixture.h"
#include "platform/AppInfo.h"
#include "support/Messages.h"

using gridtest::GridTest;
using gridtest::openEditor;
using gridtest::typeInto;
using platform::DialogRequest;
using platform::Variant;

namespace {

// Columns of NUME and SUMA in the rows that open() loads, where ID comes first. The test with
// table J sets its own columns and numbers them from 0 instead.
constexpr int kNumeColoana = 1;
constexpr int kSuma = 2;

}  // namespace

TEST_F(GridTest, RowIsWrittenWhenLeftAndSurvivesClosing) {
    open();
    window.show();
    QTableView* table = grid->table();

    typeInto(table, model.index(0, kNumeColoana), QStringLiteral("x"));
    // Going to another cell of row 0 keeps x in the pending row and writes nothing; the move to
    // row 1 below writes both cells. The amount is typed with a decimal comma.
    typeInto(table, model.index(0, kSuma), QStringLiteral("1,5"));
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "c", "d"}));  // still the same row
    table->setCurrentIndex(model.index(1, kNumeColoana));
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"x", "b", "c", "d"}));
    EXPECT_EQ(tableColumn("SUMA"), (QStringList{"1,5", "2", "3", "4"}));
    EXPECT_EQ(model.pendingRow(), -1);

    // An open editor on a row that is never left: closing the window writes it.
    typeInto(table, model.index(1, kNumeColoana), QStringLiteral("y"));
    window.close();
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"x", "y", "c", "d"}));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(GridTest, FocusLeavingTheGridWritesTheRow) {
    open();
    auto* button = new QPushButton(&window);
    window.show();
    // Qt gives a widget the focus only in the active window, so without this the button would not
    // take it from the editor and the row would stay pending.
    QApplication::setActiveWindow(&window);
    typeInto(grid->table(), model.index(2, kNumeColoana), QStringLiteral("z"));
    button->setFocus();
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "z", "d"}));
}

TEST_F(GridTest, FailedWriteIsReportedAndRevertsTheRow) {
    open();
    window.show();
    typeInto(grid->table(), model.index(0, kNumeColoana),
             QStringLiteral("B"));  // taken in another case
    // Uniqueness of NUME ignores case, so B clashes with b in row 1. The error comes when the row
    // is left, not while typing, and then table and grid both show a again.
    grid->table()->setCurrentIndex(model.index(3, kNumeColoana));

    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(responder.last().text.contains(QStringLiteral(" - UNIQUE")))
        << responder.last().text.toStdString();
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(gridColumn(kNumeColoana), (QStringList{"a", "b", "c", "d"}));
}

// With optimistic locking a row another user changed since the grid read it is neither written
// nor deleted: the refusal is shown and the rows stay; unchanged rows are written and deleted.
TEST_F(GridTest, OptimisticLockingRefusesARowChangedElsewhere) {
    open();
    model.setOptimisticLocking(true);
    window.show();
    QTableView* table = grid->table();
    // A second connection to the same file plays the other user. The grid is not told, so it still
    // holds SUMA 1 for row 0 while the table has 9.
    platform::db::Connection other(file.path());
    other.execute(QStringLiteral("UPDATE W SET SUMA = 9 WHERE NUME = 'a'"));

    // NUME is edited though SUMA was changed elsewhere: a change in another field of the row is
    // enough to refuse the write.
    typeInto(table, model.index(0, kNumeColoana), QStringLiteral("x"));
    table->setCurrentIndex(model.index(1, kNumeColoana));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(responder.last().text.startsWith(QStringLiteral("-2147217864 - Row cannot be")))
        << responder.last().text.toStdString();
    // Deleting compares the row in the same way as writing, so it is refused too, with a second
    // message.
    EXPECT_FALSE(model.removeRows(0, 1));
    EXPECT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(gridColumn(kNumeColoana), (QStringList{"a", "b", "c", "d"}));

    typeInto(table, model.index(1, kNumeColoana), QStringLiteral("y"));
    table->setCurrentIndex(model.index(2, kNumeColoana));
    EXPECT_TRUE(model.removeRows(2, 1));
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "y", "d"}));
    EXPECT_EQ(responder.requests().size(), 2u);
}

TEST_F(GridTest, CancelledCellEditOpensNoEditor) {
    open();
    window.show();
    std::vector<std::pair<int, int>> asked;
    controls::WriteThroughModel::Hooks hooks;
    // Asked before an editor opens; false keeps it shut. The log shows that both attempts on the
    // cell, by edit() and by typing, ask once.
    hooks.beforeCellEdit = [&](int row, int column) {
        asked.emplace_back(row, column);
        return column != kSuma;
    };
    model.setHooks(hooks);
    QTableView* table = grid->table();

    table->setCurrentIndex(model.index(1, kSuma));
    table->edit(model.index(1, kSuma));
    EXPECT_EQ(openEditor(table), nullptr);
    QTest::keyClicks(table, QStringLiteral("9"));  // typing over the cell is refused too
    EXPECT_EQ(openEditor(table), nullptr);
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, kSuma}, {1, kSuma}}));

    table->edit(model.index(1, kNumeColoana));
    EXPECT_NE(openEditor(table), nullptr);
    EXPECT_EQ(tableColumn("SUMA"), (QStringList{"1", "2", "3", "4"}));
}

// The check of a new cell value: a refused value leaves the cell as it was, an accepted one may
// set another field of the row, and both are written when the row is left.
TEST_F(GridTest, CheckedCellValueIsKeptOrRefused) {
    open();
    window.show();
    controls::WriteThroughModel::Hooks hooks;
    // The check runs when an editor's value is taken, before the cell changes. It may set other
    // fields of the same row itself, and these join the pending row.
    hooks.beforeColumnUpdate = [&](int row, int column, const Variant& value) {
        if (column != kSuma) return true;
        if (value.toDouble() < 0) return false;
        model.setFieldValue(row, QStringLiteral("NDI"), 0);
        return true;
    };
    model.setHooks(hooks);
    QTableView* table = grid->table();

    typeInto(table, model.index(0, kSuma), QStringLiteral("-2"));
    table->setCurrentIndex(model.index(1, kSuma));
    EXPECT_EQ(tableColumn("SUMA"), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(gridColumn(kSuma), (QStringList{"1", "2", "3", "4"}));

    // Row 1 collects three changes: SUMA 9 and, through the check, NDI 0 instead of 3, then NUME
    // x. Leaving the row writes them all.
    typeInto(table, model.index(1, kSuma), QStringLiteral("9"));
    typeInto(table, model.index(1, kNumeColoana), QStringLiteral("x"));
    table->setCurrentIndex(model.index(0, kSuma));
    EXPECT_EQ(tableColumn("SUMA"), (QStringList{"1", "9", "3", "4"}));
    EXPECT_EQ(tableColumn("NDI"), (QStringList{"2", "0", "1", "1"}));
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "x", "c", "d"}));
}

// A check that sets the edited cell's own field chooses the value kept instead of the typed one.
TEST_F(GridTest, CheckMayReplaceTheTypedValue) {
    open();
    window.show();
    controls::WriteThroughModel::Hooks hooks;
    hooks.beforeColumnUpdate = [&](int row, int column, const Variant& value) {
        // An emptied cell arrives as null. The check stores 0 in the same field and returns true,
        // and that 0 stays: the null must not be put over it afterwards.
        if (column == kSuma && value.isNull()) model.setFieldValue(row, QStringLiteral("SUMA"), 0);
        return true;
    };
    model.setHooks(hooks);
    QTableView* table = grid->table();

    typeInto(table, model.index(0, kSuma), QString());
    QTest::keyClick(openEditor(table), Qt::Key_Delete);
    typeInto(table, model.index(1, kSuma), QStringLiteral("7"));
    table->setCurrentIndex(model.index(2, kSuma));
    EXPECT_EQ(tableColumn("SUMA"), (QStringList{"0", "7", "3", "4"}));
}

TEST_F(GridTest, NewRowTakesItsDefaultsAndIsWrittenWhenLeft) {
    open();
    window.show();
    controls::WriteThroughModel::Hooks hooks;
    // Runs inside addRow, so the defaults can be read from the row straight away, before anything
    // is typed.
    hooks.beforeInsert = [&](int row) {
        model.setFieldValue(row, QStringLiteral("SUMA"), 7.5);
        model.setFieldValue(row, QStringLiteral("DATAINR"), QDate(2024, 3, 1));
    };
    model.setHooks(hooks);

    const int row = model.addRow();
    ASSERT_EQ(row, 4);
    EXPECT_EQ(model.index(row, kSuma).data().toString(), QStringLiteral("7,5"));
    typeInto(grid->table(), model.index(row, kNumeColoana), QStringLiteral("e"));
    EXPECT_EQ(tableColumn("NUME").size(), 4);
    grid->table()->setCurrentIndex(model.index(0, kNumeColoana));

    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(tableColumn("SUMA").last(), QStringLiteral("7,5"));
    EXPECT_EQ(tableColumn("DATAINR").last(), QStringLiteral("01.03.2024"));
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.fieldValue(4, QStringLiteral("ID")), Variant(5));  // read back from the table
}

TEST_F(GridTest, NewRowThatCannotBeWrittenDisappears) {
    open();
    const int row = model.addRow();  // NUME is required
    model.setFieldValue(row, QStringLiteral("SUMA"), 1);
    // The table refuses a row without NUME. An edited old row would go back to its earlier values,
    // but a new one has none, so the whole row goes: 5 rows become 4.
    EXPECT_FALSE(model.commitRow());
    EXPECT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(tableColumn("NUME").size(), 4);
}

TEST_F(GridTest, DeleteRunsAfterDeleteAndAFailedOneKeepsTheRow) {
    open();
    std::vector<QString> deleted;
    controls::WriteThroughModel::Hooks hooks;
    // The hook is handed the deleted row's values in column order, so it needs no row number:
    // values[1] is b.
    hooks.afterDelete = [&](const std::vector<Variant>& values) {
        deleted.push_back(values[kNumeColoana].toText());
    };
    model.setHooks(hooks);

    EXPECT_TRUE(model.removeRows(1, 1));
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "c", "d"}));
    EXPECT_EQ(gridColumn(kNumeColoana), (QStringList{"a", "c", "d"}));
    EXPECT_EQ(deleted, std::vector<QString>{"b"});

    // After the first delete, row 1 is c. Removing it here makes the grid's own delete find no
    // row, which counts as a failure: a message, c still shown and no call of afterDelete.
    file.db().execute(
        QStringLiteral("DELETE FROM W WHERE NUME = 'c'"));  // gone behind the grid's back
    EXPECT_FALSE(model.removeRows(1, 1));
    EXPECT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(gridColumn(kNumeColoana), (QStringList{"a", "c", "d"}));
    EXPECT_EQ(deleted.size(), 1u);
}

// The new-row line shows a new row's defaults; only an accepted edit that changes it starts a
// row, which is written when left and followed by a new line.
TEST_F(GridTest, NewRowLineStartsARowOnlyWhenEdited) {
    open();
    window.show();
    controls::WriteThroughModel::Hooks hooks;
    hooks.beforeInsert = [&](int row) { model.setFieldValue(row, QStringLiteral("SUMA"), 7.5); };
    hooks.beforeColumnUpdate = [&](int, int column, const Variant& value) {
        return column != kNumeColoana || value.toText() != QLatin1String("no");
    };
    model.setHooks(hooks);
    // The hooks are in place first, so the line is built with the default SUMA of 7.5. It sits
    // below the four rows, at 4.
    model.showNewRowLine();
    QTableView* table = grid->table();
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.index(4, kSuma).data().toString(), QStringLiteral("7,5"));

    // Visited, opened without a change, refused, deleted: nothing is written.
    table->setCurrentIndex(model.index(4, kNumeColoana));
    table->edit(model.index(4, kSuma));
    table->setCurrentIndex(model.index(0, kNumeColoana));
    typeInto(table, model.index(4, kNumeColoana), QStringLiteral("no"));
    table->setCurrentIndex(model.index(0, kNumeColoana));
    // The line is no row yet, so there is nothing to delete and the call gives false; the started
    // row further down is removed with true.
    EXPECT_FALSE(model.removeRows(4, 1));
    EXPECT_EQ(tableColumn("NUME").size(), 4);
    EXPECT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.pendingRow(), -1);

    // Row 4 turns from the line into a real row, is written with the default SUMA when left, and a
    // new line takes its place at 5. The empty last name in the grid is that line; the table has
    // no such row.
    typeInto(table, model.index(4, kNumeColoana), QStringLiteral("e"));
    table->setCurrentIndex(model.index(0, kNumeColoana));
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(tableColumn("SUMA").last(), QStringLiteral("7,5"));
    EXPECT_EQ(gridColumn(kNumeColoana), (QStringList{"a", "b", "c", "d", "e", ""}));
    EXPECT_EQ(model.index(5, kSuma).data().toString(), QStringLiteral("7,5"));

    // A started row that cannot be written, or is deleted, turns back into the line.
    typeInto(table, model.index(5, kNumeColoana), QStringLiteral("A"));  // taken in another case
    table->setCurrentIndex(model.index(0, kNumeColoana));
    EXPECT_EQ(responder.requests().size(), 1u);
    // setData starts a row without an editor. Deleting it before it is written drops the pending
    // values only, so the table keeps five rows and the line shows its default again.
    ASSERT_TRUE(model.setData(model.index(5, kNumeColoana), QStringLiteral("f")));
    EXPECT_TRUE(model.removeRows(5, 1));
    EXPECT_EQ(gridColumn(kNumeColoana), (QStringList{"a", "b", "c", "d", "e", ""}));
    EXPECT_EQ(tableColumn("NUME").size(), 5);
    EXPECT_EQ(model.index(5, kSuma).data().toString(), QStringLiteral("7,5"));
}

// A value refused with KeepEditing leaves the editor open on the typed text, through Enter and
// clicks elsewhere, until a value is accepted; only accepted values reach afterColumnUpdate.
TEST_F(GridTest, RefusalMayKeepTheEditorOpen) {
    open();
    window.show();
    std::vector<QString> accepted;
    controls::WriteThroughModel::Hooks hooks;
    // The return type is spelled out because the branches differ, one giving a Check and the other
    // a bool that converts to it; a lambda cannot deduce a common type.
    hooks.beforeColumnUpdate = [&](int, int column,
                                   const Variant& value) -> controls::WriteThroughModel::Check {
        if (column == kSuma && value.toDouble() < 0)
            return controls::WriteThroughModel::Check::KeepEditing;
        return true;
    };
    hooks.afterColumnUpdate = [&](int row, int column, const Variant& value) {
        accepted.push_back(QStringLiteral("%1,%2=%3").arg(row).arg(column).arg(value.toText()));
    };
    model.setHooks(hooks);
    QTableView* table = grid->table();

    typeInto(table, model.index(0, kSuma), QStringLiteral("-2"));
    QWidget* editor = openEditor(table);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate takes Enter by a queued call
    ASSERT_EQ(openEditor(table), editor);
    EXPECT_EQ(qobject_cast<QLineEdit*>(editor)->text(), QStringLiteral("-2"));
    // A click on another row does not get past a refused text: the current cell stays at row 0
    // with its editor, and the row is not left.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualRect(model.index(2, kNumeColoana)).center());
    EXPECT_EQ(openEditor(table), editor);
    EXPECT_EQ(table->currentIndex(), model.index(0, kSuma));
    EXPECT_TRUE(accepted.empty());

    // Typing would add to the kept -2 if it were not selected first.
    qobject_cast<QLineEdit*>(editor)->selectAll();
    QTest::keyClicks(editor, QStringLiteral("5"));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(openEditor(table), nullptr);
    EXPECT_EQ(accepted, (std::vector<QString>{"0,2=5"}));

    // Escape drops a kept text.
    typeInto(table, model.index(1, kSuma), QStringLiteral("-1"));
    // Enter is refused first, so that Escape meets an editor held open by the check. Dropping the
    // text leaves SUMA 2 in row 1, while the 5 in row 0 was written when the edit moved on.
    QTest::keyClick(openEditor(table), Qt::Key_Return);
    QCoreApplication::processEvents();
    QTest::keyClick(openEditor(table), Qt::Key_Escape);
    EXPECT_EQ(openEditor(table), nullptr);
    table->setCurrentIndex(model.index(2, kSuma));
    EXPECT_EQ(tableColumn("SUMA"), (QStringList{"5", "2", "3", "4"}));
}

// beforeUpdate sets fields just before a changed row is written; beforeDelete may keep rows.
TEST_F(GridTest, HooksBeforeWritingAndDeletingARow) {
    open();
    window.show();
    std::vector<int> written;
    controls::WriteThroughModel::Hooks hooks;
    // Called when a changed row is about to be written, so NDI 9 goes out together with NUME x.
    // Row 0 is left unchanged and is not reported.
    hooks.beforeUpdate = [&](int row) {
        written.push_back(row);
        model.setFieldValue(row, QStringLiteral("NDI"), 9);
    };
    hooks.beforeDelete = [&](int row) { return row != 2; };
    model.setHooks(hooks);
    QTableView* table = grid->table();

    table->setCurrentIndex(model.index(0, kSuma));
    table->setCurrentIndex(model.index(1, kSuma));  // nothing changed: nothing written
    typeInto(table, model.index(1, kNumeColoana), QStringLiteral("x"));
    table->setCurrentIndex(model.index(0, kSuma));
    EXPECT_EQ(written, (std::vector<int>{1}));
    EXPECT_EQ(tableColumn("NDI"), (QStringList{"2", "9", "1", "1"}));

    // The call covers rows 1 and 2 and deletes both or none: row 1 was allowed, but the refusal
    // for row 2 keeps it too.
    EXPECT_FALSE(model.removeRows(1, 2));  // row 2 refuses: neither goes
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "x", "c", "d"}));
    EXPECT_TRUE(model.removeRows(3, 1));
    EXPECT_EQ(tableColumn("NUME"), (QStringList{"a", "x", "c"}));
}

// afterUpdate follows each row written, the table already holding it; a failed write is
// followed by nothing.
TEST_F(GridTest, AfterUpdateFollowsEachWrittenRow) {
    open();
    window.show();
    QStringList notices;
    controls::WriteThroughModel::Hooks hooks;
    // Reading the table inside the hook shows the order of events: the notice for row 1 already
    // contains x.
    hooks.afterUpdate = [&](int row) {
        notices << QString::number(row) + QLatin1Char(':') + tableColumn("NUME").join(',');
    };
    model.setHooks(hooks);
    QTableView* table = grid->table();

    typeInto(table, model.index(1, kNumeColoana), QStringLiteral("x"));
    table->setCurrentIndex(model.index(2, kNumeColoana));
    typeInto(table, model.index(2, kNumeColoana), QStringLiteral("a"));  // taken by row 0
    table->setCurrentIndex(model.index(3, kNumeColoana));
    EXPECT_EQ(notices, QStringList{QStringLiteral("1:a,x,c,d")});
    EXPECT_EQ(responder.requests().size(), 1U);
}

// A cell keeps only what its column holds: a text that is no number or no date is refused with
// a message and the cell keeps its value; an emptied amount is written as 0, never refused by
// the table; an amount is kept to the ban. A check of the window's own decides first.
TEST_F(GridTest, CellsHoldWhatTheirColumnHolds) {
    // TOTAL and NRC are NOT NULL, so a null from an emptied cell would fail at the table; the
    // model has to send 0.
    file.db().execute(
        QStringLiteral("CREATE TABLE J (ID INTEGER PRIMARY KEY, TOTAL REAL NOT NULL DEFAULT 0, "
                       "DATA DATE, NRC INTEGER NOT NULL); INSERT INTO J (TOTAL, DATA, NRC) VALUES "
                       "(10, '2026-02-01', 1), (20, '2026-02-02', 2)"));
    model.setColumns({{QStringLiteral("TOTAL"), {}, QStringLiteral("Standard")},
                      {QStringLiteral("DATA")},
                      {QStringLiteral("NRC")}});
    model.setRecordset(file.db().query(QStringLiteral("SELECT * FROM J ORDER BY ID")));
    grid->setModel(&model);
    window.show();
    QTableView* table = grid->table();
    // Reads the whole table as one string, a row as TOTAL/DATA/NRC, with numbers and dates as the
    // database keeps them rather than as the grid formats them. The inner query fixes the row
    // order.
    const auto stored = [&] {
        return file.db()
            .scalar(QStringLiteral("SELECT group_concat(TOTAL || '/' || DATA || '/' || NRC, ' ') "
                                   "FROM (SELECT * FROM J ORDER BY ID)"))
            .toText();
    };
    const QString number =
        QStringLiteral("Va rugam introduceti o valoare numerica !|16|") + platform::productName();
    const QString date = QStringLiteral("Va rugam introduceti o data calendaristica valida !|16|") +
                         platform::productName();
    const QString limit = QStringLiteral(
                              "Suma trebuie sa fie cuprinsa intre -999.999.999.999,99 "
                              "si 999.999.999.999,99 !|16|") +
                          platform::productName();
    const struct {
        int column;
        const char* typed;
        QString message;
    } refused[] = {
        {0, "abc", number},      {0, "12abc", number}, {0, "1.000.000.000.000", limit},
        {1, "31.02.2026", date}, {2, "x1", number},
    };
    for (const auto& r : refused) {
        typeInto(table, model.index(0, r.column), QString::fromLatin1(r.typed));
        table->setCurrentIndex(model.index(1, r.column));
        // Taking the messages also empties the responder, so a case sees its own message only and
        // the later check for no requests can hold.
        EXPECT_EQ(testsupport::takeMessages(responder), QStringList{r.message}) << r.typed;
        EXPECT_EQ(gridColumn(r.column)[0], (QStringList{"10,00", "01.02.2026", "1"}[r.column]));
        EXPECT_EQ(stored(), QStringLiteral("10.0/2026-02-01/1 20.0/2026-02-02/2")) << r.typed;
    }

    // The dot groups thousands and the comma marks decimals: 1.234,567 is 1234.567, stored as
    // 1234.57 with two decimals.
    typeInto(table, model.index(0, 0), QStringLiteral("1.234,567"));
    typeInto(table, model.index(0, 1), QStringLiteral("28.02.2026"));
    table->setCurrentIndex(model.index(1, 0));
    typeInto(table, model.index(1, 0), QString());
    QTest::keyClick(openEditor(table), Qt::Key_Delete);
    typeInto(table, model.index(1, 2), QString());
    QTest::keyClick(openEditor(table), Qt::Key_Delete);
    table->setCurrentIndex(model.index(0, 0));
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(stored(), QStringLiteral("1234.57/2026-02-28/1 0.0/2026-02-02/0"));

    controls::WriteThroughModel::Hooks hooks;
    // The window's check refuses with its own message before the number check sees abc; exactly
    // one message must come, or the user would be told twice.
    hooks.beforeColumnUpdate = [](int, int, const Variant&) {
        platform::Dialogs::instance().standardMessage(QStringLiteral("own"));
        return false;
    };
    model.setHooks(hooks);
    typeInto(table, model.index(0, 0), QStringLiteral("abc"));
    table->setCurrentIndex(model.index(1, 0));
    const QStringList messages = testsupport::takeMessages(responder);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("own|"))) << messages[0].toStdString();
}
