/*
 * Tests the window that edits the codes of vu_cc, made either for cost centres or for treasury
 * codes. The constructor argument picks the list, and the tests then add, edit and delete through
 * the boxes, the grid and the buttons. They check the visible list, the stored rows and the
 * messages side by side, because a refusal has to leave both list and table alone. Extra rows go
 * in before the form is built; triggers and a dropped view provoke database errors.
 */
#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "CodesFixture.h"
#include "controls/ui/GridFixture.h"
#include "controls/ui/GridView.h"
#include "masterdata/ui/frmCentreCost.h"
#include "platform/AppInfo.h"
#include "platform/MessageCodes.h"

using codestest::CodesTest;
using masterdata::frmCentreCost;

namespace {

// Grid columns counted from 0: COD, TITLU, DETALIU, TIP. The column shown as DETALIU is stored as
// UTILIZABIL.
constexpr int kDetaliu = 2;
constexpr int kTip = 3;

// The kinds as they are stored in TIP. Cost centres have a single blank, not an empty string;
// codes without a kind, such as B1, are listed with them.
const QString kCostCentres = QStringLiteral(" ");
const QString kTreasury = QStringLiteral("T");

// A message of the program's box with the product name as title.
QString message(const QString& text, int buttons) {
    // Builds the expected string in the "text|buttons|title" form that messages() returns.
    return text + QLatin1Char('|') + QString::number(buttons) + QLatin1Char('|') +
           platform::productName();
}

class CostCentreWindowTest : public CodesTest {
protected:
    // Reads the whole table, whichever list the window shows, so that a change to a code of the
    // other list would be noticed too. A missing value reads "<null>", which tells it apart from a
    // blank.
    QStringList codes() {
        return rows(
            QStringLiteral("SELECT COD, TITLU, UTILIZABIL, TIP, TITLUENG FROM vu_cc ORDER BY COD"));
    }
    static QStringList listed(const frmCentreCost& form) {
        return shown(*form.grdDataGrid->model(), 0);
    }
    // Sets the boxes directly, without key presses, so the tests pass codes and titles already in
    // capitals.
    static void fill(frmCentreCost& form, const QString& code, const QString& title) {
        form.txtCod->setText(code);
        form.txtTitlu->setText(title);
    }
};

}  // namespace

TEST_F(CostCentreWindowTest, OpensOnTheListItWasMadeFor) {
    // The third case passes an empty kind: the window shows the cost centres and their caption,
    // yet TIPCC stays as it was given.
    const struct {
        QString tipcc, caption;
        QStringList codes;
    } cases[] = {
        {kCostCentres, "Centre de Cost", {"A1", "B1"}},
        {kTreasury, "Coduri de trezorerie", {"T1"}},
        {QString(), "Centre de Cost", {"A1", "B1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tipcc.toStdString());
        frmCentreCost form(c.tipcc);
        EXPECT_EQ(form.TIPCC, c.tipcc);
        EXPECT_EQ(form.windowTitle(), c.caption);
        EXPECT_EQ(listed(form), c.codes);
        EXPECT_EQ(form.grdDataGrid->currentRow(), 0);
        EXPECT_TRUE(form.OptionDetaliu->isChecked());
        // The title of the frame is the same for both lists; only the window caption changes.
        EXPECT_EQ(form.fraCC->title(), QStringLiteral("Centru de Cost"));
    }
    frmCentreCost form(kCostCentres);
    QStringList headers;
    for (int c = 0; c < form.grdDataGrid->model()->columnCount(); ++c)
        headers << form.grdDataGrid->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(headers, (QStringList{"COD", "TITLU", "DETALIU", "TIP", "TITLU IN ALTA LIMBA"}));
    EXPECT_EQ(shown(*form.grdDataGrid->model(), kDetaliu), (QStringList{"D", "N"}));
    EXPECT_TRUE(responder.requests().empty());
}

TEST_F(CostCentreWindowTest, AddsACodeOfItsListTypedInUpperCase) {
    frmCentreCost form(kCostCentres);
    form.show();
    // Typed with blanks and small letters on purpose: " c2 " has to be stored as "C2".
    QTest::keyClicks(form.txtCod, QStringLiteral(" c2 "));
    // The apostrophe must reach the table as part of the title and not end the SQL text.
    QTest::keyClicks(form.txtTitlu, QStringLiteral("o'neil"));
    // Choosing the total option clears the detail one and makes the new code 'N'.
    form.OptionTotal->click();
    EXPECT_FALSE(form.OptionDetaliu->isChecked());
    form.cmdAdauga->click();
    EXPECT_TRUE(messages().isEmpty());
    // The new code gets the blank kind of its list, while B1 keeps its missing kind: adding a code
    // does not touch the others.
    EXPECT_EQ(codes(), (QStringList{"A1|VANZARI|D| |<null>", "B1|PRODUCTIE|N|<null>|<null>",
                                    "C2|O'NEIL|N| |<null>", "T1|CASA|D|T|<null>"}));
    EXPECT_EQ(listed(form), (QStringList{"A1", "B1", "C2"}));
    EXPECT_EQ(form.grdDataGrid->currentRow(), 2);

    frmCentreCost treasury(kTreasury);
    fill(treasury, QStringLiteral("T0"), QStringLiteral("BANCA"));
    treasury.cmdAdauga->click();
    EXPECT_EQ(listed(treasury), (QStringList{"T0", "T1"}));
    // T0 sorts before T1, so the added code is row 0. The options were not touched, hence the 'D'
    // checked next.
    EXPECT_EQ(treasury.grdDataGrid->currentRow(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT UTILIZABIL, TIP FROM vu_cc WHERE COD = 'T0'")),
              QStringList{"D|T"});
}

// A code of either list is refused in the other; empty boxes are refused without an icon, and
// the focus goes to the box to fill.
TEST_F(CostCentreWindowTest, RefusesEmptyBoxesAndTakenCodes) {
    frmCentreCost form(kTreasury);
    form.show();
    QApplication::setActiveWindow(&form);
    // The last field points to the box that should get the focus; null means no check. A1 is a
    // cost centre that this treasury window does not list, so the test for taken codes has to look
    // at the whole table.
    const struct {
        const char *code, *title, *message;
        int buttons;
        QLineEdit* frmCentreCost::*focus;
    } cases[] = {
        {"  ", "X", "Va rugam introduceti codul !", platform::kMsgOkOnly, &frmCentreCost::txtCod},
        {"T9", " ", "Va rugam introduceti denumirea !", platform::kMsgOkOnly,
         &frmCentreCost::txtTitlu},
        {"A1", "X", "Acest cod exista deja ! Adaugarea nu se poate efectua !",
         platform::kMsgCritical, nullptr},
        {"T1", "X", "Acest cod exista deja ! Adaugarea nu se poate efectua !",
         platform::kMsgCritical, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Moves the focus away from the boxes, so that a focus left by the previous case cannot
        // pass for a new one.
        form.cmdAdauga->setFocus();
        fill(form, QString::fromLatin1(c.code), QString::fromLatin1(c.title));
        form.cmdAdauga->click();
        EXPECT_EQ(messages(), QStringList{message(QString::fromLatin1(c.message), c.buttons)});
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), form.*c.focus);
        }
        EXPECT_EQ(form.txtCod->text(), QString::fromLatin1(c.code));  // nothing emptied
    }
    // Still the three seeded codes A1, B1 and T1: none of the refused adds wrote anything.
    EXPECT_EQ(codes().size(), 3);
    EXPECT_EQ(listed(form), QStringList{"T1"});
}

// "DETALIU" takes D or N exactly; "TIP" takes T, blanks or nothing. A refused value leaves the
// cell as it was.
TEST_F(CostCentreWindowTest, GridCellsAreCheckedBeforeTheyAreKept) {
    frmCentreCost form(kCostCentres);
    form.show();
    QTableView* table = form.grdDataGrid->table();
    const QAbstractItemModel* model = table->model();
    const QString detail = QStringLiteral("Va rugam completati D (de la DA) sau N (de la NU) !");
    const QString kind = QStringLiteral("Va rugam introduceti spatiu sau T !");
    // The cases build on each other: "N" is kept, then "d" and " D" are refused and leave that N
    // in place, then "D" is kept. An empty kind and one of three blanks both end up as a missing
    // value. "T" comes last because it makes A1 a treasury code.
    const struct {
        int column;
        const char* typed;
        QString refusal;
        const char* stored;  // UTILIZABIL|TIP of A1 afterwards
    } cases[] = {
        {kDetaliu, "N", {}, "N| "}, {kDetaliu, "d", detail, "N| "}, {kDetaliu, " D", detail, "N| "},
        {kDetaliu, "D", {}, "D| "}, {kTip, "X", kind, "D| "},       {kTip, "t", kind, "D| "},
        {kTip, "", {}, "D|<null>"}, {kTip, "   ", {}, "D|<null>"},  {kTip, "T", {}, "D|T"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in column " + std::to_string(c.column));
        gridtest::typeInto(table, model->index(0, c.column), QString::fromLatin1(c.typed));
        // Leaving row 0 for row 1 ends the edit and writes the row, so messages and stored values
        // are read only afterwards.
        table->setCurrentIndex(model->index(1, 0));
        EXPECT_EQ(messages(), c.refusal.isEmpty()
                                  ? QStringList()
                                  : QStringList{message(c.refusal, platform::kMsgCritical)});
        EXPECT_EQ(rows(QStringLiteral("SELECT UTILIZABIL, TIP FROM vu_cc WHERE COD = 'A1'")),
                  QStringList{QString::fromLatin1(c.stored)});
    }
}

// A code in use keeps it; a free one takes the new code. A use test that fails is reported
// without an icon and the code stays.
TEST_F(CostCentreWindowTest, AUsedCodeKeepsItsCode) {
    // Sets up three situations: A1 is used by a ledger line, B1 by an account of the chart, and C1
    // by nothing.
    db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TIP) VALUES ('C1', ' ')"));
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CODBUG) VALUES (1, 'A1')"));
    db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, CODBUG) VALUES ('X401', 'B1')"));
    frmCentreCost form(kCostCentres);
    form.show();
    QTableView* table = form.grdDataGrid->table();
    const QString used =
        QStringLiteral("Codul centrului de cost nu se poate modifica deoarece este utilizat in ");
    const struct {
        int row;
        const char* typed;
        QString refusal;
    } cases[] = {
        {0, "A2", used + QStringLiteral("Inregistrari !")},
        {1, "B2", used + QStringLiteral("Planul de conturi !")},
        {2, "C2", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        gridtest::typeInto(table, table->model()->index(c.row, 0), QString::fromLatin1(c.typed));
        // Leaves the edited row, row 0 for row 1 and the others for row 0, since the new code is
        // tested when the row is written.
        table->setCurrentIndex(table->model()->index(c.row == 0 ? 1 : 0, 1));
        EXPECT_EQ(messages(), c.refusal.isEmpty()
                                  ? QStringList()
                                  : QStringList{message(c.refusal, platform::kMsgCritical)});
    }
    // Only the free code changed, from C1 to C2.
    EXPECT_EQ(rows(QStringLiteral("SELECT COD FROM vu_cc ORDER BY COD")),
              (QStringList{"A1", "B1", "C2", "T1"}));

    // Without this view the use test cannot run. The rename must then be given up, not carried out
    // as if the code were free.
    db.execute(QStringLiteral("DROP VIEW qryCentreCostLinii"));
    gridtest::typeInto(table, table->model()->index(2, 0), QStringLiteral("C3"));
    table->setCurrentIndex(table->model()->index(0, 1));
    // Reading the messages also forgets them, so they are kept in a variable for the two checks
    // that follow.
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    // Compares a part of the text, which leaves room for what the database layer puts in front of
    // it. The 0 is the button value of a box without an icon.
    EXPECT_TRUE(shown[0].contains(QStringLiteral("no such table: qryCentreCostLinii|0|")))
        << shown[0].toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COD FROM vu_cc ORDER BY COD")),
              (QStringList{"A1", "B1", "C2", "T1"}));
}

TEST_F(CostCentreWindowTest, DeletesAfterTheQuestionOnlyCodesNothingUses) {
    db.execute(QStringLiteral("INSERT INTO vu_cc (COD, TIP) VALUES ('C1', ' '), ('D1', ' ')"));
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CODBUG) VALUES (1, 'A1')"));
    // A1 now has both a ledger line and a budget, B1 just a budget. The refusal of A1 names the
    // ledger, which shows that the lines are tested before the budgets.
    db.execute(QStringLiteral("INSERT INTO vu_CC_VAL (COD) VALUES ('A1'), ('B1')"));
    frmCentreCost form(kCostCentres);
    // The confirmation as messages() returns it, with the code filled in.
    const auto question = [](const char* code) {
        return QStringLiteral("Sunteti sigur ca doriti sa stergeti centrul de cost cu codul : ") +
               QString::fromLatin1(code) + QStringLiteral(" ?|292|Confirmare stergere");
    };

    // A "No" ends the matter: the question is the only message, although A1 is in use.
    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{question("A1")});

    const struct {
        int row;
        const char* code;
        QString refusal;
    } refused[] = {
        {0, "A1", "Centrul de cost nu poate fi sters deoarece este utilizat in Inregistrari !"},
        {1, "B1", "Centrul de cost nu poate fi sters deoarece este utilizat in Bugete !"},
    };
    for (const auto& r : refused) {
        // The row is set for each case, because the button deletes the current one.
        form.grdDataGrid->setCurrentRow(r.row);
        responder.answer(platform::kAnswerYes);
        form.cmdSterge->click();
        EXPECT_EQ(messages(),
                  (QStringList{question(r.code), message(r.refusal, platform::kMsgCritical)}));
    }

    // Row 3 is D1, the last one, which nothing uses.
    form.grdDataGrid->setCurrentRow(3);
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{question("D1")});
    EXPECT_EQ(listed(form), (QStringList{"A1", "B1", "C1"}));
    // No row follows the deleted one, so the current row moves back from 3 to 2.
    EXPECT_EQ(form.grdDataGrid->currentRow(), 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT COD FROM vu_cc ORDER BY COD")),
              (QStringList{"A1", "B1", "C1", "T1"}));

    // With an empty list there is no code to ask about, so the button must stay silent.
    db.execute(QStringLiteral("DELETE FROM vu_cc WHERE TIP = 'T'"));
    frmCentreCost empty(kTreasury);
    empty.cmdSterge->click();
    EXPECT_TRUE(messages().isEmpty());
}

// Tab goes through the boxes and the options to the buttons (in the list it moves from cell to
// cell); Enter presses the button that has the focus.
TEST_F(CostCentreWindowTest, TabAndEnterAsAnAccountantExpects) {
    frmCentreCost form(kCostCentres);
    form.show();
    QApplication::setActiveWindow(&form);
    form.txtCod->setFocus();
    QStringList visited;
    // Five presses from the code box. The two options count as one stop, the checked one, which is
    // why OptionTotal is not among the names.
    for (int press = 0; press < 5; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"txtTitlu", "OptionDetaliu", "cmdAdauga", "cmdPlanificare",
                                    "cmdSterge"}));
    // The last Tab left the focus on cmdSterge, so Enter must raise its question about A1, the row
    // current since opening.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("Sunteti sigur ca doriti sa stergeti centrul de cost cu "
                                         "codul : A1 ?|292|Confirmare stergere")});
}

// A write the file refuses: the add reports it without an icon, the deletion with the critical
// icon under "EroareStergere"; the codes stay as they were.
TEST_F(CostCentreWindowTest, FailedWritesAreReportedAndChangeNothing) {
    // The two triggers abort with different texts, so a message shows which statement failed.
    db.execute(QStringLiteral(
        "CREATE TRIGGER blocat BEFORE INSERT ON vu_cc BEGIN SELECT RAISE(ABORT, 'blocat'); END"));
    db.execute(QStringLiteral(
        "CREATE TRIGGER fix BEFORE DELETE ON vu_cc BEGIN SELECT RAISE(ABORT, 'fix'); END"));
    frmCentreCost form(kCostCentres);
    fill(form, QStringLiteral("C1"), QStringLiteral("X"));
    form.cmdAdauga->click();
    // The size is asserted first, because last() needs a request to return.
    ASSERT_EQ(responder.requests().size(), 1u);
    // Only the end of the text is compared: the trigger's own words must follow a dash after
    // whatever comes before.
    EXPECT_TRUE(responder.last().text.endsWith(QStringLiteral(" - blocat")))
        << responder.last().text.toStdString();
    EXPECT_EQ(responder.last().buttons, platform::kMsgOkOnly);

    // Drops the request of the failed add, so the count below starts from zero. The two requests
    // expected there are the question and the error.
    responder.clear();
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_TRUE(responder.last().text.endsWith(QStringLiteral(" - fix")));
    EXPECT_EQ(responder.last().buttons, platform::kMsgCritical);
    EXPECT_EQ(responder.last().title, QStringLiteral("EroareStergere"));
    // The table still holds its three codes and the list its two: neither C1 was added nor A1
    // removed.
    EXPECT_EQ(codes().size(), 3);
    EXPECT_EQ(listed(form), (QStringList{"A1", "B1"}));
}
