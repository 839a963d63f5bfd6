/*
 * Operates the budgets window of a cost centre through its grid, keyboard and delete button, and
 * checks the rows left in vu_CC_VAL. The fixture adds two budgets for A1 and one for B1, which
 * shows whether an action touches another code. Edits are typed into a cell and completed by
 * moving to another cell or closing the form, and only then is the table read. Messages go to the
 * scripted responder, so answers are queued before the click that asks.
 */
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "CodesFixture.h"
#include "controls/ui/GridFixture.h"
#include "controls/ui/GridView.h"
#include "masterdata/ui/frmCentreCostVal.h"
#include "platform/AppInfo.h"
#include "platform/MessageCodes.h"

using codestest::CodesTest;
using masterdata::frmCentreCostVal;

namespace {

// Grid columns: COD is 0, the twelve months are 1 to 12 and TOTAL follows at 13.
constexpr int kIan = 1;
constexpr int kFeb = 2;
constexpr int kTotal = 13;

// In the form messages() returns: text, buttons and title joined by "|".
const QString kQuestion =
    QStringLiteral("Sunteti sigur ca doriti sa stergeti bugetele ? |292|Confirmare stergere");

class BudgetsWindowTest : public CodesTest {
protected:
    BudgetsWindowTest() {
        // The totals deliberately differ from the sums of the months (1234.5 and 0 against 10), so
        // a window that recalculated TOTAL would be noticed.
        db.execute(
            QStringLiteral("INSERT INTO vu_CC_VAL (COD, B1, B2, TOTAL) VALUES ('A1', 1234.5, 0, "
                           "10), ('A1', 2, 3, 20), ('B1', 7, 7, 70)"));
    }
    // COD|B1|B2|TOTAL of every budget row, in the order stored.
    QStringList budgets() {
        // Values come as plain text with a decimal comma, 1234,5, whereas the grid shows the same
        // amount as 1.234,50.
        return rows(QStringLiteral("SELECT COD, B1, B2, TOTAL FROM vu_CC_VAL ORDER BY rowid"));
    }
};

}  // namespace

TEST_F(BudgetsWindowTest, ShowsTheRowsOfItsCodeWithoutANewRowLine) {
    frmCentreCostVal form(QStringLiteral("A1"));
    EXPECT_EQ(form.CodBUG, QStringLiteral("A1"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Centre de Cost - Bugete"));
    const QAbstractItemModel& model = *form.grdDataGrid->model();
    QStringList headers;
    for (int c = 0; c < model.columnCount(); ++c)
        headers << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"COD", "IAN", "FEB", "MAR", "APR", "MAI", "IUN", "IUL", "AUG",
                                    "SEP", "OCT", "NOI", "DEC", "TOTAL"}));
    EXPECT_EQ(shown(model, 0), (QStringList{"A1", "A1"}));
    EXPECT_EQ(shown(model, kIan), (QStringList{"1.234,50", "2,00"}));
    EXPECT_EQ(shown(model, kTotal), (QStringList{"10,00", "20,00"}));
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));

    // Months and total are stored as typed; TOTAL is neither computed nor checked.
    form.show();
    QTableView* table = form.grdDataGrid->table();
    gridtest::typeInto(table, model.index(1, kFeb), QStringLiteral("1.000,25"));
    gridtest::typeInto(table, model.index(1, kTotal), QStringLiteral("5"));
    // Leaves the edited row, so that both typed amounts are finished before the table is read.
    table->setCurrentIndex(model.index(0, kIan));
    EXPECT_EQ(budgets(), (QStringList{"A1|1234,5|0|10", "A1|2|1000,25|5", "B1|7|7|70"}));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(responder.requests().empty());
}

// A code without budgets: the new-row line starts with the code, and every row it starts is
// the code's.
TEST_F(BudgetsWindowTest, ACodeWithoutBudgetsStartsItsNewRowWithTheCode) {
    // The apostrophe in the code checks that it survives both the reading and the writing of
    // budgets.
    db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TIP) VALUES ('O''K', ' ')"));
    frmCentreCostVal form(QStringLiteral("O'K"));
    form.show();
    const QAbstractItemModel& model = *form.grdDataGrid->model();
    QTableView* table = form.grdDataGrid->table();
    EXPECT_EQ(shown(model, 0), QStringList{"O'K"});

    table->setCurrentIndex(model.index(0, kFeb));
    form.close();  // visited only: nothing written
    // Still the three rows of the fixture: showing the code on the new-row line does not store a
    // row.
    EXPECT_EQ(budgets().size(), 3);

    form.show();
    gridtest::typeInto(table, model.index(0, kIan), QStringLiteral("1.234,5"));
    table->setCurrentIndex(model.index(0, kFeb));
    gridtest::typeInto(table, model.index(0, kFeb), QStringLiteral("3"));
    // Row 1 is the next new-row line, which exists once the first row has been started. It must
    // carry the code as well.
    table->setCurrentIndex(model.index(1, kFeb));
    EXPECT_EQ(shown(model, 0), (QStringList{"O'K", "O'K"}));
    gridtest::typeInto(table, model.index(1, kTotal), QStringLiteral("9"));
    form.close();
    // Amounts not typed are stored as 0, not Null: the first new row has TOTAL 0, the second has
    // both months 0. Closing the form stores the second row, which was never left for another.
    EXPECT_EQ(budgets(), (QStringList{"A1|1234,5|0|10", "A1|2|3|20", "B1|7|7|70", "O'K|1234,5|3|0",
                                      "O'K|0|0|9"}));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(BudgetsWindowTest, AnAmountThatIsNoNumberIsRefused) {
    frmCentreCostVal form(QStringLiteral("A1"));
    form.show();
    const QAbstractItemModel& model = *form.grdDataGrid->model();
    gridtest::typeInto(form.grdDataGrid->table(), model.index(0, kFeb), QStringLiteral("abc"));
    // The refusal comes on leaving the cell, and the message names the grid's edit handler. The
    // stored 0 stays.
    form.grdDataGrid->table()->setCurrentIndex(model.index(1, kFeb));
    EXPECT_EQ(messages(), QStringList{"Eroare 13 - Type mismatch in procedura "
                                      "grdDataGrid_AfterColEdit din Form frmCentreCostVal "
                                      "Linia: 0|0|" +
                                      platform::productName()});
    EXPECT_EQ(budgets().first(), QStringLiteral("A1|1234,5|0|10"));
}

// A budget is kept with two decimals, a half away from zero; one beyond 999.999.999.999,99 is
// refused.
TEST_F(BudgetsWindowTest, AmountsAreKeptWithTwoDecimalsUpToTheLargest) {
    frmCentreCostVal form(QStringLiteral("A1"));
    form.show();
    const QAbstractItemModel& model = *form.grdDataGrid->model();
    QTableView* table = form.grdDataGrid->table();
    // The nearest binary fraction to 10.005 lies slightly below it, so rounding that value
    // directly would give 10,00. The expected 10,01 holds the half to the decimal digits typed.
    gridtest::typeInto(table, model.index(0, kFeb), QStringLiteral("10,005"));
    // A point is read by its place: here it is the decimal mark, while in 1.000.000.000.000 the
    // points group thousands.
    gridtest::typeInto(table, model.index(0, kTotal), QStringLiteral("1.5"));
    table->setCurrentIndex(model.index(1, kFeb));
    EXPECT_EQ(budgets().first(), QStringLiteral("A1|1234,5|10,01|1,5"));
    EXPECT_TRUE(responder.requests().empty());

    // One hundredth above the limit. It brings one message, and the amount stored before it stays.
    gridtest::typeInto(table, model.index(0, kFeb), QStringLiteral("1.000.000.000.000"));
    table->setCurrentIndex(model.index(1, kFeb));
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(budgets().first(), QStringLiteral("A1|1234,5|10,01|1,5"));
}

TEST_F(BudgetsWindowTest, DelDeletesTheCurrentRowOnly) {
    frmCentreCostVal form(QStringLiteral("A1"));
    form.show();
    // The second grid row is the A1 budget with 2 and 3. The Delete key removes it without a
    // question, unlike the button.
    form.grdDataGrid->setCurrentRow(1);
    QTest::keyClick(form.grdDataGrid->table(), Qt::Key_Delete);
    EXPECT_EQ(budgets(), (QStringList{"A1|1234,5|0|10", "B1|7|7|70"}));
    EXPECT_EQ(shown(*form.grdDataGrid->model(), kIan), QStringList{"1.234,50"});
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(BudgetsWindowTest, StergereDeletesEveryBudgetOfTheCodeAfterTheQuestion) {
    // Opened with a small letter while the rows say A1: the delete must find them regardless of
    // case.
    frmCentreCostVal form(QStringLiteral("a1"));
    // Queued before the click, because the question is asked and answered while the click is
    // handled.
    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{kQuestion});
    EXPECT_EQ(budgets().size(), 3);

    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{kQuestion});
    EXPECT_EQ(budgets(), QStringList{"B1|7|7|70"});
    // The open grid drops the deleted rows too, without the form being shown again.
    EXPECT_EQ(form.grdDataGrid->model()->rowCount(), 0);

    // A code without budgets: the question, then nothing.
    frmCentreCostVal none(QStringLiteral("C9"));
    responder.answer(platform::kAnswerYes);
    none.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{kQuestion});
    EXPECT_EQ(budgets(), QStringList{"B1|7|7|70"});
}

// A write the file refuses is reported in the standard error text of the handler that wrote.
TEST_F(BudgetsWindowTest, FailedWritesAreReportedAndChangeNothing) {
    // The triggers make SQLite reject each update and delete with ABORT, which undoes the
    // statement, so the edit, the Delete key and the button all fail at the write.
    db.execute(
        QStringLiteral("CREATE TRIGGER fix BEFORE UPDATE ON vu_CC_VAL BEGIN "
                       "SELECT RAISE(ABORT, 'fix'); END"));
    db.execute(
        QStringLiteral("CREATE TRIGGER pastrat BEFORE DELETE ON vu_CC_VAL BEGIN "
                       "SELECT RAISE(ABORT, 'pastrat'); END"));
    frmCentreCostVal form(QStringLiteral("A1"));
    form.show();
    QTableView* table = form.grdDataGrid->table();
    gridtest::typeInto(table, table->model()->index(0, kFeb), QStringLiteral("5"));
    table->setCurrentIndex(table->model()->index(1, kFeb));
    QTest::keyClick(table, Qt::Key_Delete);
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();

    QStringList procedures;
    // Keeps the word after " in procedura " in each message. The delete question has no such part
    // and gives an empty string, which is why the third expected entry is empty: edit, key,
    // question, button.
    for (const QString& shown : messages())
        procedures
            << shown.section(QStringLiteral(" in procedura "), 1).section(QLatin1Char(' '), 0, 0);
    EXPECT_EQ(procedures, (QStringList{"grdDataGrid_AfterColEdit", "grdDataGrid_KeyDown", "",
                                       "cmdSterge_Click"}));
    EXPECT_EQ(budgets(), (QStringList{"A1|1234,5|0|10", "A1|2|3|20", "B1|7|7|70"}));
    // The grid must keep both rows as well; dropping one after a failed delete would hide a budget
    // that is still stored.
    EXPECT_EQ(form.grdDataGrid->model()->rowCount(), 2);
}
