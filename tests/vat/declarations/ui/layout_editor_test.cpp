#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>

#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "shell/ui/frmMain.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/GridEditing.h"
#include "support/ui/Screenshot.h"
#include "support/ui/WindowFit.h"
#include "vat/declarations/ui/DeclarationCommands.h"
#include "vat/declarations/ui/frmRapDeclarTVA.h"

using controls::WriteThroughModel;
using testsupport::openEditor;
using testsupport::takeMessages;
using testsupport::typeCell;
using vat::declarations::ui::frmRapDeclarTVA;

namespace {

// Columns of the two grids.
constexpr int kNr = 0, kTip = 1, kValoare = 2, kSectiune = 4;
constexpr int kOperand = 0;

const QString kNenumeric =
    QStringLiteral("Valoare nenumerica-Pentru total trebuie rand nu cont!|48|Validare");
const QString kEditare = QStringLiteral("Editare in curs!|48|Dureska");

// A small layout in the company (rows 1 and 2 read accounts, row 5 adds them) and the editor
// opened on it from the menu item of the main window.
class LayoutEditor : public ::testing::Test {
protected:
    LayoutEditor() : db(login.company.path()) {
        db.execute(QStringLiteral(
            "DELETE FROM VU_TROW; DELETE FROM VU_TDES;"
            "INSERT INTO VU_TROW (NROW, TROW, DRow, VAL_ACC, TVA_ACC, COD) VALUES "
            "(1, 'D', 'Livrari 19%', 1, 1, 1), (2, 'D', 'Livrari scutite', 1, 0, 1),"
            "(5, 'T', 'SUB-TOTAL', 1, 1, 2);"
            "INSERT INTO VU_TDES (NROW, OPER_NR, SEMN, PERIOADA, CD) VALUES "
            "(1, '4427', '+', 'C', 'C'), (2, '704', '+', 'C', 'C'), (5, '1', '+', NULL, NULL),"
            "(5, '2', '-', NULL, NULL)"));
        main = new shell::frmMain({vat::declarations::commands()});
        main->setGeometry(QRect(QPoint(0, 0), testsupport::kScreenSize));
        main->show();
    }
    ~LayoutEditor() override {
        main->close();
        delete main.data();
    }

    frmRapDeclarTVA& open() {
        main->openCommandWindow(QStringLiteral("mnuConfTVA"));
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        auto* w = sub ? qobject_cast<frmRapDeclarTVA*>(sub->widget()) : nullptr;
        if (!w) throw std::logic_error("no layout editor");
        return *w;
    }

    static WriteThroughModel& rows(const frmRapDeclarTVA& w) {
        return *qobject_cast<WriteThroughModel*>(w.dgrRand->model());
    }
    static WriteThroughModel& operands(const frmRapDeclarTVA& w) {
        return *qobject_cast<WriteThroughModel*>(w.dgrDescrRand->model());
    }

    // The shown texts of a grid's rows, cells joined by " ", the new-row line last.
    static QStringList shown(const controls::GridView& grid) {
        QStringList lines;
        const QAbstractItemModel& m = *grid.model();
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m.columnCount(); ++c) cells << m.index(r, c).data().toString();
            lines << cells.join(QLatin1Char(' '));
        }
        return lines;
    }

    QStringList table(const QString& sql) {
        QStringList lines;
        platform::db::Recordset rs = db.query(sql);
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int f = 0; f < rs.fieldCount(); ++f) cells << rs.value(f).textOrEmpty();
            lines << cells.join(QLatin1Char(' '));
        }
        return lines;
    }
    QStringList layoutRows() {
        return table(QStringLiteral(
            "SELECT NROW, TROW, DRow, VAL_ACC, TVA_ACC, COD FROM VU_TROW ORDER BY NROW"));
    }
    QStringList layoutOperands() {
        return table(QStringLiteral(
            "SELECT NROW, OPER_NR, SEMN, PERIOADA, CD FROM VU_TDES ORDER BY NROW, OPER_NR"));
    }

    static void pick(const frmRapDeclarTVA& w, int row, int column, const QString& text) {
        w.dgrRand->setCurrentRow(row);
        ASSERT_TRUE(rows(w).setData(rows(w).index(row, column), text));
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
    QPointer<shell::frmMain> main;
};

}  // namespace

// The rows with their words, the first row's operands and text; a move to a row with a number
// shows its operands and text, a move to the new-row line (no number) leaves the operands shown.
TEST_F(LayoutEditor, OperandsAndTextFollowTheCurrentRow) {
    frmRapDeclarTVA& w = open();
    EXPECT_EQ(w.windowTitle(), QStringLiteral(" Configurare decont TVA"));
    EXPECT_EQ(shown(*w.dgrRand),
              (QStringList{"1 Detaliu Da Da Sectiunea 1", "2 Detaliu Da Nu Sectiunea 1",
                           "5 Total Da Da Sectiunea 2", " Detaliu   "}));
    EXPECT_EQ(shown(*w.dgrDescrRand), (QStringList{"4427 Plus Curenta Credit", "   "}));
    EXPECT_EQ(w.txtRand->toPlainText(), QStringLiteral("Livrari 19%"));
    const QRect client = main->mdiArea->viewport()->rect();
    EXPECT_TRUE(testsupport::fitsInside(*main->mdiArea->activeSubWindow(), client));
    EXPECT_FALSE(testsupport::saveScreenshot(*main, QStringLiteral("frmRapDeclarTVA")).isEmpty());

    w.dgrRand->setCurrentRow(2);
    EXPECT_EQ(shown(*w.dgrDescrRand), (QStringList{"1 Plus  ", "2 Minus  ", "   "}));
    EXPECT_EQ(w.txtRand->toPlainText(), QStringLiteral("SUB-TOTAL"));
    w.dgrRand->setCurrentRow(3);
    EXPECT_EQ(shown(*w.dgrDescrRand), (QStringList{"1 Plus  ", "2 Minus  ", "   "}));
    EXPECT_EQ(w.txtRand->toPlainText(), QString());
    EXPECT_TRUE(responder.requests().empty());
}

// A new row starts as a detail row and is written when left; one without a number is refused
// by the table without a message and goes; a number the table cannot hold is refused as the
// table refuses a value, the cell keeping its number; a renumbered row keeps its operands under the
// old number and a deleted one leaves them.
TEST_F(LayoutEditor, NewRowsRenumberingAndDeleting) {
    frmRapDeclarTVA& w = open();
    QTableView* grid = w.dgrRand->table();
    typeCell(grid, 3, kNr, QStringLiteral("7"));
    pick(w, 3, kValoare, QStringLiteral("Nu"));
    w.dgrRand->setCurrentRow(0);
    pick(w, 4, kSectiune, QStringLiteral("Sectiunea 3"));
    w.dgrRand->setCurrentRow(1);
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(shown(*w.dgrRand).mid(3), (QStringList{"7 Detaliu Nu  ", " Detaliu   "}));

    typeCell(grid, 1, kNr, QStringLiteral("2a"));
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().text, QStringLiteral("13 - Type mismatch"));
    responder.clear();
    typeCell(grid, 1, kNr, QStringLiteral("20"));
    w.dgrRand->setCurrentRow(0);
    ASSERT_TRUE(w.dgrRand->model()->removeRows(0, 1));
    EXPECT_EQ(layoutRows(),
              (QStringList{"5 T SUB-TOTAL 1 1 2", "7 D  0  ", "20 D Livrari scutite 1 0 1"}));
    EXPECT_EQ(layoutOperands(), (QStringList{"1 4427 + C C", "2 704 + C C", "5 1 +  ", "5 2 -  "}));
    EXPECT_TRUE(responder.requests().empty());
}

// An operand of a total row is a row number: 5 passes, 4426B is refused with its message and
// the cell keeps its value; an emptied operand is refused without one; a detail row takes any
// account text.
TEST_F(LayoutEditor, OperandChecks) {
    frmRapDeclarTVA& w = open();
    QTableView* grid = w.dgrDescrRand->table();
    w.dgrRand->setCurrentRow(2);
    typeCell(grid, 0, kOperand, QStringLiteral("4426B"));
    EXPECT_EQ(takeMessages(responder), QStringList{kNenumeric});
    typeCell(grid, 1, kOperand, QString());
    typeCell(grid, 0, kOperand, QStringLiteral("4"));
    w.dgrDescrRand->setCurrentRow(2);
    typeCell(grid, 2, kOperand, QStringLiteral("5"));
    w.cmdActualizare->click();
    EXPECT_TRUE(responder.requests().empty());

    w.dgrRand->setCurrentRow(0);
    typeCell(grid, 0, kOperand, QStringLiteral("4426B"));
    w.cmdActualizare->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(layoutOperands(),
              (QStringList{"1 4426B + C C", "2 704 + C C", "5 2 -  ", "5 4 +  ", "5 5   "}));
}

// A detail row neither of whose cells applies takes no operand, and a detail row with operands
// keeps a cell that applies: both refused with the message, the cell keeping its value.
TEST_F(LayoutEditor, ARowWithoutCellsReadsNoOperand) {
    db.execute(QStringLiteral(
        "INSERT INTO VU_TROW (NROW, TROW, DRow, VAL_ACC, TVA_ACC, COD) VALUES "
        "(3, 'D', 'Fara celule', 0, 0, 1);"
        "INSERT INTO VU_TDES (NROW, OPER_NR, SEMN, PERIOADA, CD) VALUES (3, '708', '+', 'C', "
        "'C')"));
    const QString faraCelule = QStringLiteral(
        "Un rand de detaliu cu operanzi trebuie sa aiba Valoare sau TVA!|48|Validare");
    frmRapDeclarTVA& w = open();
    int rand3 = 0;
    while (rows(w).fieldValue(rand3, QStringLiteral("NROW")).toInt64() != 3) ++rand3;
    w.dgrRand->setCurrentRow(rand3);
    typeCell(w.dgrDescrRand->table(), 0, kOperand, QStringLiteral("707"));
    EXPECT_EQ(takeMessages(responder), QStringList{faraCelule});
    EXPECT_EQ(operands(w).index(0, kOperand).data().toString(), QStringLiteral("708"));

    w.dgrRand->setCurrentRow(1);
    EXPECT_FALSE(rows(w).setData(rows(w).index(1, kValoare), QStringLiteral("Nu")));
    EXPECT_EQ(takeMessages(responder), QStringList{faraCelule});
    EXPECT_EQ(rows(w).index(1, kValoare).data().toString(), QStringLiteral("Da"));
    pick(w, 0, kValoare + 1, QStringLiteral("Nu"));
    w.cmdActualizare->click();
    EXPECT_TRUE(responder.requests().empty());
    EXPECT_EQ(layoutRows().first(), QStringLiteral("1 D Livrari 19% 1 0 1"));
}

// A new operand takes the current row's number, also one typed and not yet written; with no
// number (the new-row line) none is started.
TEST_F(LayoutEditor, NewOperandTakesTheCurrentNumber) {
    frmRapDeclarTVA& w = open();
    WriteThroughModel& o = operands(w);
    w.dgrRand->setCurrentRow(1);
    ASSERT_TRUE(rows(w).setData(rows(w).index(1, kNr), QStringLiteral("20")));
    ASSERT_TRUE(o.setData(o.index(1, kOperand), QStringLiteral("4111")));
    EXPECT_EQ(rows(w).pendingRow(), 1);
    w.cmdActualizare->click();
    EXPECT_EQ(layoutOperands(),
              (QStringList{"1 4427 + C C", "2 704 + C C", "5 1 +  ", "5 2 -  ", "20 4111   "}));

    w.dgrRand->setCurrentRow(3);
    const QModelIndex line = o.index(o.rowCount() - 1, kOperand);
    w.dgrDescrRand->table()->setCurrentIndex(line);
    w.dgrDescrRand->table()->edit(line);
    EXPECT_EQ(openEditor(w.dgrDescrRand->table()), nullptr);
    QTest::keyClicks(w.dgrDescrRand->table(), QStringLiteral("9"));
    EXPECT_EQ(openEditor(w.dgrDescrRand->table()), nullptr);
    w.cmdActualizare->click();
    EXPECT_EQ(layoutOperands().size(), 5);
    EXPECT_TRUE(responder.requests().empty());
}

// A change not yet written, in either grid or in the row's text, keeps the window open with
// "Editare in curs!"; once "Modificare" has written it the window closes.
TEST_F(LayoutEditor, ClosingWaitsForChangesToBeWritten) {
    const struct {
        const char* change;
        std::function<void(frmRapDeclarTVA&)> make;
        QString written;
    } cases[] = {
        {"row", [](frmRapDeclarTVA& w) { pick(w, 1, kSectiune, QStringLiteral("Sectiunea 2")); },
         QStringLiteral("2 D Livrari scutite 1 0 2")},
        {"operand",
         [](frmRapDeclarTVA& w) {
             ASSERT_TRUE(operands(w).setData(operands(w).index(0, kOperand), QStringLiteral("3")));
         },
         QStringLiteral("5 3 +  ")},
        {"text",
         [](frmRapDeclarTVA& w) {
             w.dgrRand->setCurrentRow(0);
             w.txtRand->setPlainText(QStringLiteral("Livrari\ncu cota 19%"));
         },
         QStringLiteral("1 D Livrari\ncu cota 19% 1 1 1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        frmRapDeclarTVA& w = open();
        w.dgrRand->setCurrentRow(2);
        c.make(w);
        QPointer<QMdiSubWindow> sub = main->mdiArea->activeSubWindow();
        w.cmdAnulare->click();
        EXPECT_EQ(takeMessages(responder), QStringList{kEditare});
        ASSERT_TRUE(sub);
        sub->close();
        EXPECT_EQ(takeMessages(responder), QStringList{kEditare});
        ASSERT_TRUE(sub);

        w.cmdActualizare->click();
        w.cmdAnulare->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(sub);
        EXPECT_TRUE(responder.requests().empty());
        EXPECT_TRUE((layoutRows() + layoutOperands()).contains(c.written));
    }
}

// The layout is shared: a row or an operand another user changed since the editor read it is
// not written, and the refusal is shown, by "Modificare" as when the row is left.
TEST_F(LayoutEditor, ChangedElsewhereIsRefusedAndShown) {
    frmRapDeclarTVA& w = open();
    platform::db::Connection other(login.company.path());
    other.execute(
        QStringLiteral("UPDATE VU_TROW SET DRow = 'altul' WHERE NROW = 1;"
                       "UPDATE VU_TDES SET CD = 'D' WHERE OPER_NR = '4427'"));

    pick(w, 0, kValoare, QStringLiteral("Nu"));
    w.cmdActualizare->click();
    w.dgrDescrRand->setCurrentRow(0);
    ASSERT_TRUE(operands(w).setData(operands(w).index(0, kOperand), QStringLiteral("4426")));
    w.dgrDescrRand->setCurrentRow(1);
    const QStringList shownMessages = takeMessages(responder);
    ASSERT_EQ(shownMessages.size(), 2);
    for (const QString& m : shownMessages)
        EXPECT_TRUE(m.startsWith(QStringLiteral("-2147217864 - Row cannot be located")))
            << m.toStdString();
    EXPECT_EQ(layoutRows().first(), QStringLiteral("1 D altul 1 1 1"));
    EXPECT_EQ(layoutOperands().first(), QStringLiteral("1 4427 + C D"));
    EXPECT_EQ(shown(*w.dgrRand).first(), QStringLiteral("1 Detaliu Da Da Sectiunea 1"));
}

// With no layout row the editor opens on the new-row line and no operand; a row typed there,
// with its text, then takes operands.
TEST_F(LayoutEditor, EmptyLayout) {
    db.execute(QStringLiteral("DELETE FROM VU_TROW; DELETE FROM VU_TDES"));
    frmRapDeclarTVA& w = open();
    EXPECT_EQ(shown(*w.dgrRand), QStringList{" Detaliu   "});
    EXPECT_EQ(shown(*w.dgrDescrRand), QStringList{"   "});
    EXPECT_EQ(w.dgrRand->currentRow(), 0);

    w.txtRand->setPlainText(QString(250, QLatin1Char('x')));
    EXPECT_EQ(w.txtRand->toPlainText().size(), 240);
    ASSERT_TRUE(rows(w).setData(rows(w).index(0, kNr), QStringLiteral("1")));
    ASSERT_TRUE(operands(w).setData(operands(w).index(0, kOperand), QStringLiteral("4427")));
    w.cmdActualizare->click();
    EXPECT_EQ(layoutRows(), QStringList{QStringLiteral("1 D ") + QString(240, QLatin1Char('x')) +
                                        QStringLiteral("   ")});
    EXPECT_EQ(layoutOperands(), QStringList{"1 4427   "});
    EXPECT_EQ(shown(*w.dgrRand).size(), 2);
    EXPECT_TRUE(responder.requests().empty());
}
