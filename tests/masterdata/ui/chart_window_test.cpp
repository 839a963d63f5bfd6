/*
 * Drives the chart-of-accounts window through its own widgets and compares what the grid shows
 * with what the database holds. The fixture seeds the tables before a test builds its form,
 * because the form shows the chart as soon as it is constructed. Clicks, typed keys and scripted
 * answers go in; cell texts, SQL rows and the recorded messages come out. Reading the messages
 * also forgets them, so an expectation covers just what was shown since the previous reading.
 * Answers have to be scripted before the click that raises the question.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "controls/ui/GridView.h"
#include "masterdata/ui/frmPC.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/ui/GridEditing.h"

using masterdata::frmPC;

namespace {

// Positions of the grid columns, in the order of the captions checked by the first test. CREDIT,
// at 3, has no constant.
constexpr int kCont = 0;
constexpr int kTitlu = 1;
constexpr int kDebit = 2;
constexpr int kSold = 4;
constexpr int kCentru = 5;
constexpr int kNeutilizabil = 6;

// A chart of 4, 401 (with old turnovers), 4011 and 5121 (not usable); cost centres A1 and C1
// usable, B1 a total.
class ChartWindow : public ::testing::Test {
protected:
    // The connection opens the file of the logged-in company, so login has to be declared before
    // db: members are built in the order of their declaration.
    ChartWindow() : db(login.company.path()) {
        // Rows already in the company file go first, since the tests compare whole lists. The
        // small 'd' of C1 is on purpose: it must count as usable just like 'D'. In NeUtilizabil a
        // tick is stored as -1.
        db.execute(QStringLiteral(
            "DELETE FROM vu_PC; DELETE FROM Vu_LINII; DELETE FROM Vu_JUR; DELETE FROM vu_cc;"
            "INSERT INTO vu_cc (COD, TITLU, UTILIZABIL) VALUES ('A1', 'VANZARI', 'D'), "
            "('B1', 'TOTAL', 'N'), ('C1', 'PRODUCTIE', 'd');"
            "INSERT INTO vu_PC (CONT, TITLU, DEBITN, SOLDN, NeUtilizabil) VALUES "
            "('4', 'TERTI', 0, 0, 0), ('401', 'FURNIZORI', 1234.5, 1234.5, 0), "
            "('4011', 'FURNIZORI INTERNI', 0, 0, 0), ('5121', 'CONTURI LA BANCI', 0, 0, -1)"));
    }

    // Adds a ledger line that differs from the others just in account, date and debit; the
    // document and line numbers stay 1. The date is ISO text, year first.
    void addLine(const char* account, const char* date, double debit) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT) "
                                  "VALUES (1, 1, ?, ?, ?)"),
                   {QString::fromLatin1(date), QString::fromLatin1(account), debit});
    }

    // One column of the grid, as shown.
    static QStringList shown(const frmPC& form, int column) {
        // Reads the model behind the table, so the rows come in the order on screen, grouping
        // included, and amounts come as formatted text.
        const QAbstractItemModel* model = form.grdDataGrid->table()->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r)
            out << model->index(r, column).data().toString();
        return out;
    }

    // Makes the row with this code the current one, as cmdSterge works on the current row. A code
    // that is not listed gives -1 and fails here; the assertion ends this helper, not the test
    // that called it.
    static void select(frmPC& form, const QString& code) {
        const int row = static_cast<int>(shown(form, kCont).indexOf(code));
        ASSERT_GE(row, 0) << code.toStdString();
        form.grdDataGrid->setCurrentRow(row);
    }

    // Runs a query and returns one string per record with the fields joined by a bar, such as
    // "4012|FURNIZORI EXTERNI|0|0|C1", so that stored rows can be compared as a plain list.
    QStringList rows(const QString& sql) {
        platform::db::Recordset found = db.query(sql);
        QStringList out;
        for (; !found.eof(); found.moveNext()) {
            QStringList fields;
            for (int f = 0; f < found.fieldCount(); ++f) fields << found.value(f).toText();
            out << fields.join(QLatin1Char('|'));
        }
        return out;
    }

    // Each message shown since the last call as "text|buttons|title"; forgets them.
    QStringList messages() { return testsupport::takeMessages(responder); }

    // Destruction runs in reverse order, so the connection goes before the company whose file it
    // has open.
    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    // Plays the user: it gives the scripted answers and keeps the dialog requests that messages()
    // and the printing test read.
    platform::ScriptedResponder responder;
};

using testsupport::openEditor;

// Types a cell's new text and leaves the row.
void typeIntoChart(QTableView* table, int row, int column, const QString& text) {
    const QModelIndex cell = table->model()->index(row, column);
    table->setCurrentIndex(cell);
    table->edit(cell);
    // The cast gives null when no text editor is open, for instance because the cell is read-only,
    // and the assertion then stops the typing.
    auto* editor = qobject_cast<QLineEdit*>(openEditor(table));
    ASSERT_NE(editor, nullptr);
    // The old text is removed by key, as a user would do it, so the new text replaces it instead
    // of being added to it.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    // Changing the row is what makes the grid check and write the edit. Row 0 is left for row 1
    // and any other row for row 0, so the chart needs at least two rows.
    table->setCurrentIndex(table->model()->index(row == 0 ? 1 : 0, column));
}

}  // namespace

// Codes and amounts are read-only; a column dragged into the grouping area orders the rows.
TEST_F(ChartWindow, OpensWithTheChartAndTheUsableCostCentres) {
    frmPC form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Plan de Conturi"));
    const QAbstractItemModel* model = form.grdDataGrid->table()->model();
    QStringList captions;
    for (int c = 0; c < model->columnCount(); ++c) {
        captions << model->headerData(c, Qt::Horizontal).toString();
        // A check box counts as editable too, which is why both flags are tested. True is expected
        // for columns 1, 5 and 6 and false for 0, 2, 3 and 4.
        const bool editable =
            model->flags(model->index(0, c)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        EXPECT_EQ(editable, c == kTitlu || c >= kCentru) << c;
    }
    EXPECT_EQ(captions, (QStringList{"CONT", "TITLU", "DEBIT", "CREDIT", "SOLD", "Centru de cost",
                                     "Neutilizabil"}));
    EXPECT_EQ(shown(form, kCont), (QStringList{"4", "401", "4011", "5121"}));
    // Amounts have a dot for thousands, a comma for decimals and two places: 1234.5 is shown as
    // "1.234,50".
    EXPECT_EQ(shown(form, kDebit), (QStringList{"0,00", "1.234,50", "0,00", "0,00"}));
    QStringList ticks;
    // Check state and display text are joined, so a cell that also showed its stored value would
    // give "2-1" instead of "2".
    for (int r = 0; r < model->rowCount(); ++r)
        ticks << model->index(r, kNeutilizabil).data(Qt::CheckStateRole).toString() +
                     model->index(r, kNeutilizabil).data().toString();
    EXPECT_EQ(ticks, (QStringList{"0", "0", "0", "2"}));  // check boxes, with no words

    EXPECT_EQ(form.DTPicker->date(), QDate::currentDate());
    // The form has not been shown, so isVisible() would be false in any case; isVisibleTo() tells
    // whether the list would appear along with the form.
    EXPECT_FALSE(form.cboCentruCost->isVisibleTo(&form));
    QStringList centres;
    for (int i = 0; i < form.cboCentruCost->count(); ++i)
        centres << form.cboCentruCost->itemText(i) + QLatin1Char('=') +
                       form.cboCentruCost->itemData(i).toString();
    // The list shows the title and carries the code as item data. B1 is left out because its
    // UTILIZABIL is 'N'.
    EXPECT_EQ(centres, (QStringList{"VANZARI=A1", "PRODUCTIE=C1"}));

    // Grouping sorts by the stored value first: 5121 with -1 comes before the three accounts with
    // 0, which stay in code order among themselves. Clearing the grouping brings the plain code
    // order back.
    form.grdDataGrid->addGroupColumn(kNeutilizabil);
    EXPECT_EQ(shown(form, kCont), (QStringList{"5121", "4", "401", "4011"}));
    form.grdDataGrid->clearGroupColumns();
    EXPECT_EQ(shown(form, kCont), (QStringList{"4", "401", "4011", "5121"}));
    EXPECT_TRUE(messages().isEmpty());
}

// "Neutilizabil" is ticked in the grid like any yes/no cell and written when the row is left.
TEST_F(ChartWindow, NeutilizabilIsTicked) {
    frmPC form;
    QAbstractItemModel* model = form.grdDataGrid->table()->model();
    // Sets the check state through the model, without a mouse. The value waits in the row until
    // commitRow() writes it, so row 0 is committed before row 3 is touched.
    ASSERT_TRUE(model->setData(model->index(0, kNeutilizabil), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(form.grdDataGrid->commitRow());
    ASSERT_TRUE(model->setData(model->index(3, kNeutilizabil), Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_TRUE(form.grdDataGrid->commitRow());
    // The inner query fixes the order of the accounts before they are joined into one string. A
    // tick must be written as -1, not 1.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(CONT || '=' || NeUtilizabil, ' ') "
                                       "FROM (SELECT * FROM vu_PC ORDER BY CONT)"))
                  .toText(),
              QStringLiteral("4=-1 401=0 4011=0 5121=0"));
    EXPECT_EQ(model->index(0, kNeutilizabil).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(messages().isEmpty());
}

// The title is typed in upper case, the cost centre picked from the list; the new account
// becomes the current and a selected row, and the boxes are emptied. A refusal sends the focus
// to the box to fill.
TEST_F(ChartWindow, AddsTheAccountOfTheFrame) {
    frmPC form;
    form.show();
    // focusWidget() reports a widget only in the active window, so without this the focus checks
    // below would have nothing to compare.
    QApplication::setActiveWindow(&form);
    // The last field is a pointer to a member of the form, applied below with form.*c.focus; null
    // means that the focus is not checked for that case. "4-1" comes with an empty title as well,
    // yet one message is expected: the hyphen is tested before the title.
    const struct {
        const char *code, *title, *message;
        QLineEdit* frmPC::*focus;
    } refusals[] = {
        {"4-1", "", "Simbol cont nu poate contine cratima |48|Dureska", nullptr},
        {" ", "X", "Va rugam completati un numar de cont !|16|Dureska", &frmPC::txtCont},
        {"4012", " ", "Va rugam completati titlul contului !|16|Dureska", &frmPC::txtTitlu},
        {"401", "X", "Acest numar de cont exista deja ! Adaugarea nu se poate efectua !|16|Dureska",
         nullptr},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.code);
        // Puts the focus on the button first, so a box still focused from the case before cannot
        // satisfy the check.
        form.cmdAdauga->setFocus();
        form.txtCont->setText(QString::fromLatin1(c.code));
        form.txtTitlu->setText(QString::fromLatin1(c.title));
        form.cmdAdauga->click();
        EXPECT_EQ(messages(), QStringList{QString::fromLatin1(c.message)});
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), form.*c.focus);
        }
    }

    // The blanks around the code have to be trimmed before it is stored.
    form.txtCont->setText(QStringLiteral(" 4012 "));
    form.txtTitlu->clear();
    // The title is typed key by key because the change to upper case is expected of typed text.
    QTest::keyClicks(form.txtTitlu, QStringLiteral("furnizori externi"));
    QTest::mouseClick(form.txtCC, Qt::LeftButton);
    ASSERT_TRUE(form.cboCentruCost->isVisible());
    form.cboCentruCost->hidePopup();
    // Closing the popup picks nothing, so the choice is signalled by hand. Index 1 is PRODUCTIE,
    // whose code C1 must land in the box.
    emit form.cboCentruCost->activated(1);
    EXPECT_EQ(form.txtCC->text(), QStringLiteral("C1"));
    EXPECT_FALSE(form.cboCentruCost->isVisible());
    form.cmdAdauga->click();

    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT CONT, TITLU, DEBITN, SOLDN, CODBUG FROM vu_PC WHERE "
                                  "CONT = '4012'")),
              QStringList{"4012|FURNIZORI EXTERNI|0|0|C1"});
    EXPECT_EQ(shown(form, kCont), (QStringList{"4", "401", "4011", "4012", "5121"}));
    // 4012 sorts between 4011 and 5121, which makes it row 3 counted from 0.
    EXPECT_EQ(form.grdDataGrid->currentRow(), 3);
    EXPECT_TRUE(form.grdDataGrid->table()->selectionModel()->isRowSelected(3));
    for (const QLineEdit* box : {form.txtCont, form.txtTitlu, form.txtCC})
        EXPECT_TRUE(box->text().isEmpty());
}

// A blank title is refused and the stored one stays; any other keeps the case typed.
TEST_F(ChartWindow, GridTitlesMayNotBeBlank) {
    frmPC form;
    form.show();
    QTableView* table = form.grdDataGrid->table();
    // Row 1 is account 401. Three blanks count as an empty title.
    typeIntoChart(table, 1, kTitlu, QStringLiteral("   "));
    EXPECT_EQ(messages(), QStringList{"Va rugam completati titlul contului !|16|Dureska"});
    typeIntoChart(table, 1, kTitlu, QStringLiteral("Furnizori de bunuri"));
    typeIntoChart(table, 1, kCentru, QStringLiteral("A1"));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT TITLU, CODBUG FROM vu_PC WHERE CONT = '401'")),
              QStringList{"Furnizori de bunuri|A1"});
}

// The question comes before the use tests: a refused account was confirmed first.
TEST_F(ChartWindow, DeleteAsksBeforeItTestsTheUse) {
    // A ledger line on account 4 makes it an account in use.
    addLine("4", "2024-01-01", 1);
    frmPC form;
    select(form, QStringLiteral("4"));
    // The click returns only after the question has been answered, so the answer must be waiting
    // beforehand.
    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{"Sunteti sigur ca doriti sa stergeti contul 4 ?|292|"
                                      "Confirmare stergere"});
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(
        messages(),
        (QStringList{
            "Sunteti sigur ca doriti sa stergeti contul 4 ?|292|Confirmare stergere",
            "Contul nu se poate sterge deoarece este utilizat in Inregistrari !|16|Dureska"}));

    // Account 401 still has old turnovers of 1234.5 but no ledger lines. Those amounts do not
    // block the deletion, and the question is the single message.
    select(form, QStringLiteral("401"));
    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(shown(form, kCont), (QStringList{"4", "4011", "5121"}));
    // The row that moved up into the deleted one's place, 4011, becomes current.
    EXPECT_EQ(form.grdDataGrid->currentRow(), 1);
}

// "Rulaje" sums the lines up to the picked day into the grid; a failed refresh shows the
// description and leaves the chart and the grid as they were.
TEST_F(ChartWindow, RulajeRefreshesUpToThePickedDay) {
    // One line on the picked day and one on the day after: the first must be counted, the second
    // not.
    addLine("4011", "2024-05-31", 100);
    addLine("4011", "2024-06-01", 40);
    frmPC form;
    form.show();
    form.DTPicker->setDate(QDate(2024, 5, 31));
    form.cmdActualizare->click();
    EXPECT_TRUE(messages().isEmpty());
    // The 100 of 4011 also reaches 401 and 4, the accounts whose codes begin its own. The old
    // 1234.5 of 401 is replaced rather than added to.
    EXPECT_EQ(shown(form, kSold), (QStringList{"100,00", "100,00", "100,00", "0,00"}));

    // From here on an update of vu_PC is aborted with this text. Had the second refresh gone
    // through, the three balances would be 140.
    db.execute(
        QStringLiteral("CREATE TRIGGER refuz BEFORE UPDATE ON vu_PC BEGIN SELECT "
                       "RAISE(ABORT, 'scriere refuzata'); END"));
    form.DTPicker->setDate(QDate(2024, 6, 1));
    form.cmdActualizare->click();
    EXPECT_EQ(messages(), QStringList{"scriere refuzata|16|cmdActualizare"});
    EXPECT_EQ(shown(form, kSold), (QStringList{"100,00", "100,00", "100,00", "0,00"}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SOLDN FROM vu_PC WHERE CONT = '4'")), QStringList{"100"});
}

// Tab runs from the code through the frame to the buttons; Enter presses the focused button.
TEST_F(ChartWindow, TabAndEnterAsAnAccountantExpects) {
    // The date picker is left on today, so a line from 2020 falls within the refresh.
    addLine("4011", "2020-01-01", 5);
    frmPC form;
    form.show();
    QApplication::setActiveWindow(&form);
    form.txtCont->setFocus();
    QStringList visited;
    for (int press = 0; press < 3; ++press) {
        // The key goes to whichever widget has the focus at that moment, so the widget is looked
        // up again at each press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, (QStringList{"txtTitlu", "txtCC", "DTPicker"}));
    QTest::keyClick(form.txtCC, Qt::Key_F4);
    EXPECT_TRUE(form.cboCentruCost->isVisible());
    form.cboCentruCost->hidePopup();

    form.cmdSterge->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.cmdActualizare);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(shown(form, kDebit), (QStringList{"5,00", "5,00", "5,00", "0,00"}));
    EXPECT_TRUE(messages().isEmpty());
}

// The printed chart: "PLAN DE CONTURI" centred in bold 10 points, the page number and count on
// the right of the footer, the headings on every page, at a readable size (landscape when the
// columns need it).
TEST_F(ChartWindow, PrintsTheChartWithItsHeaderAndPageNumbers) {
    // The number is padded to three digits, as in "5121.007". With the four seeded accounts this
    // makes 104 rows, enough for three pages.
    for (int i = 0; i < 100; ++i)
        db.execute(QStringLiteral("INSERT INTO vu_PC (CONT, TITLU) VALUES (?, 'ANALITIC')"),
                   {QStringLiteral("5121.%1").arg(i, 3, 10, QLatin1Char('0'))});
    frmPC form;
    form.cmdPrint->click();
    // The first request is the page setup; the second carries the finished document.
    ASSERT_EQ(responder.requests().size(), 2u);
    EXPECT_EQ(responder.requests()[0].kind, platform::DialogRequest::Kind::PageSetup);
    ASSERT_NE(responder.last().document, nullptr);
    const platform::report::Document& document = *responder.last().document;
    const std::size_t count = document.pages.size();
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(document.layout.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(document.layout.margins(QPageLayout::Point), QMarginsF(15, 15, 15, 15));
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        SCOPED_TRACE(p);
        // Finds the first text on the page that matches exactly. A missing one is recorded without
        // stopping, so several missing texts are reported together before the assertion below ends
        // the test.
        const auto find = [&](const QString& text) -> const platform::report::TextItem* {
            for (const platform::report::TextItem& item : document.pages[p].texts)
                if (item.text == text) return &item;
            ADD_FAILURE() << text.toStdString();
            return nullptr;
        };
        const platform::report::TextItem* title = find(QStringLiteral("PLAN DE CONTURI"));
        const platform::report::TextItem* number =
            find(QStringLiteral("Pagina: %1 / %2").arg(p + 1).arg(count));
        const platform::report::TextItem* maker = find(QStringLiteral("Editat de Tavelo Dureska"));
        const platform::report::TextItem* heading = find(QStringLiteral("CONT"));
        // Has to come before the style checks, which dereference all four pointers.
        ASSERT_TRUE(title && number && maker && heading);
        EXPECT_GE(heading->style.pointSize, 7);
        EXPECT_TRUE(title->alignment & Qt::AlignHCenter);
        EXPECT_TRUE(title->style.bold);
        EXPECT_EQ(title->style.pointSize, 10);
        EXPECT_TRUE(number->alignment & Qt::AlignRight);
        EXPECT_TRUE(maker->alignment & Qt::AlignLeft);
    }
}
