#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "BrowserFixture.h"
#include "controls/CellText.h"
#include "controls/ui/ConditionEditor.h"
#include "data/LoginState.h"
#include "data/Registry.h"
#include "journal/ui/frmStornare.h"
#include "platform/MessageCodes.h"
#include "platform/db/Recordset.h"
#include "support/ui/Screenshot.h"
#include "support/ui/TabChain.h"

using browsertest::BrowserTest;
using journal::frmLinii;

namespace {

// The search condition "<field> = <text>" as the editor holds it, or none.
void setCondition(frmLinii& form, const char* field = nullptr, const char* text = nullptr) {
    controls::Condition& condition = form.QueryBuilder1->condition();
    while (!condition.rows().empty()) condition.removeRow(0);
    if (field) {
        controls::ConditionRow row;
        row.field = QLatin1String(field);
        row.value.text = QLatin1String(text);
        condition.addRow(row);
    }
    form.QueryBuilder1->complete();
}

const QStringList kZeroTotals{"0,00", "0,00", "0,00", "0,00"};

}  // namespace

// The window opens on the lines of the current month, with their totals and count; without
// lines in the month the grid is empty, with zero totals and count.
TEST_F(BrowserTest, OpensOnTheLinesOfTheCurrentMonth) {
    {
        frmLinii form;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Inregistrari"));
        EXPECT_EQ(rows(form), (QStringList{"4/1", "2/1", "1/1", "1/2"}));
        EXPECT_EQ(currentLine(form), QStringLiteral("4/1"));
        EXPECT_EQ(footers(form), (QStringList{"200,50", "100,00", "20,00", "0,00"}));
        EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("4"));
        EXPECT_TRUE(form.cmdTransfera->isEnabled());
        form.resize(1280, 800);
        EXPECT_FALSE(testsupport::saveScreenshot(form, QStringLiteral("frmLinii")).isEmpty());
    }
    db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE NDI <> 3"));
    frmLinii empty;
    EXPECT_EQ(empty.TDBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(footers(empty), kZeroTotals);
    EXPECT_EQ(empty.lblNoInreg->text(), QStringLiteral("0"));
    EXPECT_EQ(shown(), "");
}

// A search lists what the condition selects, newest first, counts it and stays on the line that
// was current when it is still there, else on the first row.
TEST_F(BrowserTest, SearchesKeepTheCurrentLineWhenItIsStillListed) {
    frmLinii form;
    form.cmdCauta->click();
    EXPECT_EQ(rows(form), (QStringList{"4/1", "2/1", "1/1", "1/2", "3/1", "3/2"}));
    EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("6"));
    EXPECT_EQ(footers(form), (QStringList{"240,50", "140,00", "20,00", "0,00"}));

    standOn(form, QStringLiteral("1/2"));
    setCondition(form, "DOC", "f1");
    form.cmdCauta->click();
    EXPECT_EQ(rows(form), (QStringList{"1/1", "1/2"}));
    EXPECT_EQ(currentLine(form), QStringLiteral("1/2"));
    EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("2"));

    setCondition(form, "Nume", "ALFA SRL");
    form.Ref();
    EXPECT_EQ(rows(form), (QStringList{"1/1", "3/1", "3/2"}));
    EXPECT_EQ(currentLine(form), QStringLiteral("1/1"));

    setCondition(form, "DOC", "nimic");
    form.cmdCauta->click();
    EXPECT_EQ(form.TDBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("0"));
    EXPECT_EQ(footers(form), kZeroTotals);

    setCondition(form, "DEBIT", "zece");
    form.cmdCauta->click();
    EXPECT_EQ(shown(), std::string("Valoare incorecta pentru DEBIT !|16|Dureska"));
    EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("0"));
}

// The count and the totals are those of a plain count and sums of the lines, at the opening
// and after searches with and without a condition, lines of a later month and without a date
// included; a search without a condition stays on the current line.
TEST_F(BrowserTest, CountAndTotalsAreThoseOfTheLines) {
    // A cost-centre code twice, as an older file may hold it: its line is still one row.
    db.execute(
        QStringLiteral("DROP INDEX vu_cc_COD; INSERT INTO vu_cc (COD, TITLU) VALUES "
                       "('CC9', 'Centrul A'), ('CC9', 'Centrul B')"));
    const QDate next = QDate::currentDate().addMonths(1);
    db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, "
                              "CREDIT, DOC, COD, DEVDEBIT, DEVCREDIT, TERT, CODCC) VALUES "
                              "(6, 1, 'JD', ?, '401', 0, 12.25, 'N6', 'EUR', 0, 2.5, 1, 'CC9'), "
                              "(7, 1, 'JD', NULL, '628', 3, 0, 'N7', 'LEI', 0, 0, NULL, NULL)"),
               {QDate(next.year(), next.month(), 28)});
    const auto expectLines = [&](const frmLinii& form, const QString& where,
                                 const platform::db::Params& params) {
        platform::db::Recordset lines = db.query(
            QStringLiteral("SELECT COUNT(*), SUM(DEBIT), SUM(CREDIT), SUM(DEVDEBIT), "
                           "SUM(DEVCREDIT) FROM Vu_LINII LEFT JOIN Vu_TER ON Vu_LINII.TERT = "
                           "Vu_TER.COD WHERE ") +
                where,
            params);
        EXPECT_EQ(form.TDBGrid1->model()->rowCount(), lines.value(0).toInt());
        QStringList totals;
        for (int amount = 0; amount < 4; ++amount)
            totals << controls::cellText(
                lines.value(amount + 1),
                journal::entryColumns()[static_cast<std::size_t>(journal::kAmountColumns[amount])]);
        EXPECT_EQ(footers(form), totals);
    };
    const QDate today = QDate::currentDate();
    frmLinii form;
    expectLines(form, QStringLiteral("DATAINR >= ?"), {QDate(today.year(), today.month(), 1)});

    const struct {
        const char* field;
        const char* text;
        const char* where;
    } searches[] = {
        {nullptr, nullptr, "1 = 1"},
        {"DOC", "F1", "DOC = ?"},
        {"Nume", "ALFA SRL", "NUME = ?"},
        {"Vu_Linii.COD", "EUR", "Vu_LINII.COD = ?"},
    };
    for (const auto& search : searches) {
        SCOPED_TRACE(search.where);
        setCondition(form, search.field, search.text);
        form.cmdCauta->click();
        platform::db::Params values;
        if (search.text) values.emplace_back(QString::fromLatin1(search.text));
        expectLines(form, QLatin1String(search.where), values);
        EXPECT_EQ(form.lblNoInreg->text(), QString::number(form.TDBGrid1->model()->rowCount()));
    }

    standOn(form, QStringLiteral("6/1"));
    setCondition(form);
    form.cmdCauta->click();
    EXPECT_EQ(currentLine(form), QStringLiteral("6/1"));
    EXPECT_EQ(shown(), "");
}

// A search of more lines than its first screen shows its count once the window's events ran
// and the lines are all counted, and no count before; a current line beyond the first screen
// is kept, its search counted at once.
TEST_F(BrowserTest, ALongSearchShowsItsCountOnceCounted) {
    constexpr int kNoteLines = 250;
    db.execute(QStringLiteral("WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n "
                              "WHERE k < ?) INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, "
                              "CONT, DEBIT, CREDIT, DOC, COD) SELECT 10, k, 'JD', ?, '628', 1, 0, "
                              "'B10', 'LEI' FROM n"),
               {kNoteLines, QDate::currentDate().addMonths(-1)});
    frmLinii form;
    setCondition(form, "DOC", "B10");
    form.cmdCauta->click();
    EXPECT_TRUE(form.lblNoInreg->text().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(form.TDBGrid1->model()->rowCount(), kNoteLines);
    EXPECT_EQ(form.lblNoInreg->text(), QString::number(kNoteLines));

    standOn(form, QStringLiteral("10/240"));
    form.cmdCauta->click();
    EXPECT_EQ(currentLine(form), QStringLiteral("10/240"));
    EXPECT_EQ(form.lblNoInreg->text(), QString::number(kNoteLines));
    EXPECT_EQ(shown(), "");
}

// Enter in a value of the condition runs the search.
TEST_F(BrowserTest, EnterInTheConditionSearches) {
    frmLinii form;
    form.show();
    form.QueryBuilder1->findChild<QPushButton*>(QStringLiteral("cmdAddRow"))->click();
    auto* field = form.QueryBuilder1->findChild<QComboBox*>(QStringLiteral("cboField0"));
    ASSERT_TRUE(field);
    field->setCurrentIndex(field->findText(QStringLiteral("DOC")));
    auto* value = form.QueryBuilder1->findChild<QLineEdit*>(QStringLiteral("value0"));
    ASSERT_TRUE(value);
    QTest::keyClicks(value, QStringLiteral("OP3"));
    QTest::keyClick(value, Qt::Key_Return);
    EXPECT_EQ(rows(form), (QStringList{"3/1", "3/2"}));
    EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("2"));
}

// The arrows sort by the grouped columns, ascending or descending; with none grouped the
// search's order comes back.
TEST_F(BrowserTest, ArrowsSortByTheGroupedColumns) {
    frmLinii form;
    form.cmdCauta->click();
    form.TDBGrid1->addGroupColumn(6);  // Cont
    form.cmdDown->click();
    EXPECT_EQ(rows(form), (QStringList{"1/2", "3/1", "3/2", "1/1", "2/1", "4/1"}));
    form.cmdUp->click();
    EXPECT_EQ(rows(form), (QStringList{"4/1", "2/1", "1/1", "3/2", "3/1", "1/2"}));
    form.TDBGrid1->clearGroupColumns();
    EXPECT_EQ(rows(form), (QStringList{"4/1", "2/1", "1/1", "1/2", "3/1", "3/2"}));
}

// The reversal refuses without a note and for a note of the stock module, before any question.
TEST_F(BrowserTest, ReversalRefusesBeforeAsking) {
    frmLinii form;
    standOn(form, QStringLiteral("4/1"));
    form.cmdStornare->click();
    EXPECT_EQ(shown(), std::string("Documentul cu NDI = 4 nu se poate storna deoarece provine din "
                                   "gestiune !|16|Dureska"));

    setCondition(form, "DOC", "nimic");
    form.cmdCauta->click();
    form.cmdStornare->click();
    EXPECT_EQ(shown(), std::string("Va rugam selectati un document pentru stornare !|16|Dureska"));
}

// After the question the reversal window opens on the note; the reversal it makes refreshes the
// browser, which stays on its line.
TEST_F(BrowserTest, ReversalOpensItsWindowOnTheNoteAndRefreshes) {
    const QDate today = QDate::currentDate();
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = ?, DATAIN1 = ?, DATAIC = ?, DATASC = ?"),
               {today.addYears(-1), today.addYears(1), today.addDays(-1), today.addDays(1)});
    frmLinii form;
    form.cmdCauta->click();
    standOn(form, QStringLiteral("1/1"));
    responder.answer(platform::kAnswerNo);
    form.cmdStornare->click();
    EXPECT_EQ(shown(), std::string("Sunteti sigur ca doriti sa stornati documentul cu NDI = 1 "
                                   "?|292|Confirmare modificare"));

    QString opened;
    responder.answer(platform::kAnswerYes)
        .answerWith([&](const platform::DialogRequest& request, QWidget* window) {
            opened = request.objectName;
            auto* reversal = qobject_cast<journal::frmStornare*>(window);
            if (reversal) {
                reversal->dtpDataInr->setDate(today);
                reversal->txtDoc->setText(QStringLiteral("ST1"));
                reversal->optNegru->setChecked(true);
                reversal->cmdStornare->click();
            }
            return platform::DialogAnswer{};
        });
    form.cmdStornare->click();
    EXPECT_EQ(opened, QStringLiteral("frmStornare"));
    EXPECT_EQ(data::NdiDeStornat, 1);
    data::NdiDeStornat = 0;
    EXPECT_EQ(rows(form), (QStringList{"5/1", "5/2", "4/1", "2/1", "1/1", "1/2", "3/1", "3/2"}));
    EXPECT_EQ(currentLine(form), QStringLiteral("1/1"));
    EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("8"));
}

// The deletion refuses a note of the stock module, then one of a closed month.
TEST_F(BrowserTest, DeletionRefusesStockNotesAndClosedMonths) {
    frmLinii form;
    standOn(form, QStringLiteral("4/1"));
    form.cmdDelete->click();
    EXPECT_EQ(shown(),
              std::string("Nu puteti sterge documentul pentru ca provine din gestiune|48|Dureska"));

    const QDate today = QDate::currentDate();
    db.execute(QStringLiteral("INSERT INTO VU_INCHIDERI (AN, ID_LUNA) VALUES (?, ?)"),
               {today.year(), today.month()});
    standOn(form, QStringLiteral("1/1"));
    form.cmdDelete->click();
    EXPECT_EQ(shown(), std::string("Inregistrarea este efectuata intr-o perioada care este "
                                   "inchisa. Nu poate fi stearsa.|64|Dureska"));
}

// On Yes every line of the current row's note goes, the audit log tells so, and the search runs
// again, on the first row; on No nothing changes.
TEST_F(BrowserTest, DeletionAsksDeletesTheNoteAndSearchesAgain) {
    data::SalveazaCaleBazeDate(login.company.folder());
    frmLinii form;
    form.cmdCauta->click();
    standOn(form, QStringLiteral("1/2"));
    responder.answer(platform::kAnswerNo);
    form.cmdDelete->click();
    EXPECT_EQ(shown(), std::string("Sigur doriti sa stergeti documentul 1 ?|260|Dureska"));
    EXPECT_EQ(rows(form).size(), 6);

    responder.answer(platform::kAnswerYes);
    form.cmdDelete->click();
    EXPECT_EQ(shown(), std::string("Sigur doriti sa stergeti documentul 1 ?|260|Dureska"));
    EXPECT_EQ(rows(form), (QStringList{"4/1", "2/1", "3/1", "3/2"}));
    EXPECT_EQ(currentLine(form), QStringLiteral("4/1"));
    EXPECT_EQ(form.lblNoInreg->text(), QStringLiteral("4"));
    QFile log(login.company.folder() + QStringLiteral("Dureska.txt"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().endsWith("_admin_Stergere NDI 1_JV_F1\r\n"));
    data::SalveazaCaleBazeDate(QString());
}

// The tab order runs from the condition through the grid to the buttons, left to right.
TEST_F(BrowserTest, TabOrderFollowsTheWindow) {
    frmLinii form;
    form.show();
    EXPECT_EQ(testsupport::tabChain(form).join(QLatin1Char(',')),
              QStringLiteral("cmdAddRow,controls::GridTable,cmdUp,cmdDown,cmdCauta,cmdStornare,"
                             "cmdDelete,cmdTransfera,cmdListare,cmdClose"));
}
