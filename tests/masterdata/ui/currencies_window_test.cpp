/*
 * Works the currency window frmValute as a user would, through its buttons, boxes and grids, and
 * checks three things: what the grids show, what the tables vu_VAL and vu_VAL2 hold, and which
 * messages appear. The fixture seeds the company database first, and a test creates the window
 * afterwards, because the window reads its currencies and rates while it is constructed. Dialogs
 * go to a scripted responder, so a test sets the answer before the click that asks the question.
 * Reading a message through shown() also clears it, which ties each check to the action just
 * before it.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "controls/ui/GridView.h"
#include "masterdata/ui/frmValute.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/LoggedInCompany.h"

using masterdata::frmValute;
using platform::DialogRequest;

namespace {

// The dates and rates expected as text below derive from this day: kDay plus 6 is 07.03.2026 with
// 4,97, the newest EUR rate, and kDay plus 7 is the first day without one.
const QDate kDay(2026, 3, 1);

// A logged-in company with the currencies EUR and USD and a week of EUR rates from kDay, 4,91
// to 4,97, and one USD rate on kDay.
class CurrenciesWindowTest : public ::testing::Test {
protected:
    // EUR is not inserted here; it comes with the logged-in company, so only USD is added to
    // vu_VAL.
    CurrenciesWindowTest() : db(logged.company.path()) {
        // Rates already in the company are removed so that exact counts hold: 7 for EUR and 1 for
        // USD make the 8 rows the tests build on.
        db.execute(QStringLiteral("DELETE FROM vu_VAL2"));
        db.execute(QStringLiteral("INSERT INTO vu_VAL (COD, TITLU) VALUES ('USD', 'DOLAR')"));
        for (int d = 0; d < 7; ++d)
            storeRate(QStringLiteral("EUR"), kDay.addDays(d), 4.91 + d / 100.0);
        // Stored last, so before a test adds anything the newest row by rowid is a USD rate, and
        // an EUR row at the end of rates() can only be a new one.
        storeRate(QStringLiteral("USD"), kDay, 4.3);
    }

    // Writes straight to the table and so bypasses the checks the window makes on a rate.
    void storeRate(const QString& code, const QDate& day, double rate) {
        db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES (?, ?, ?)"),
                   {code, day, rate});
    }

    // The rows of a grid, each as its cells' texts joined by "|".
    static QStringList rows(const controls::GridView& grid) {
        // Reading the model of the inner table gives the display texts, so dates and decimal
        // commas are compared as the user sees them.
        const QAbstractItemModel* model = grid.table()->model();
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < model->columnCount(); ++c)
                cells << model->index(r, c).data().toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // "COD|TITLU" of each stored currency, and "COD|DATA|CURS" of each stored rate.
    QStringList stored(const QString& sql) {
        // Reads the tables and not the grids, which lets a test tell a stored change from one that
        // is only displayed.
        platform::db::Recordset found = db.query(sql);
        QStringList out;
        for (; !found.eof(); found.moveNext()) {
            QStringList cells;
            for (int f = 0; f < found.fieldCount(); ++f) cells << found.value(f).toText();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList currencies() { return stored(QStringLiteral("SELECT * FROM vu_VAL ORDER BY COD")); }
    // The rowid order is the order of insertion here, so rates().last() is the rate added most
    // recently, whatever its day.
    QStringList rates() { return stored(QStringLiteral("SELECT * FROM vu_VAL2 ORDER BY rowid")); }

    // The one message shown since the last call as "text|buttons|title".
    std::string shown() {
        // Stays empty when nothing was shown. Several messages give only their number, such as "2
        // messages", which fails a comparison with an expected text and tells why.
        std::string out;
        if (responder.requests().size() == 1) {
            const DialogRequest& r = responder.last();
            out = (r.text + QLatin1Char('|') + QString::number(r.buttons) + QLatin1Char('|') +
                   r.title)
                      .toStdString();
        } else if (!responder.requests().empty()) {
            out = std::to_string(responder.requests().size()) + " messages";
        }
        // Without this the next call would count the old message again and report two.
        responder.clear();
        return out;
    }

    // Moves by keys because a key press makes the combo box emit activated(), as a user's choice
    // does, while setCurrentIndex() does not. If the entry is missing the loop stops on the last
    // one, so the checks after it fail instead of the loop hanging.
    static void pick(QComboBox& combo, const QString& entry) {
        combo.setFocus();
        QTest::keyClick(&combo, Qt::Key_Home);
        while (combo.currentText() != entry && combo.currentIndex() < combo.count() - 1)
            QTest::keyClick(&combo, Qt::Key_Down);
    }

    // Must stay declared before db: the constructor opens db on this company's path, and members
    // are destroyed in reverse, so the connection goes before the company.
    testsupport::LoggedInCompany logged;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

// Set during start-up, before a test runs, and kept as std::string to be joined to the expected
// texts compared with shown().
const std::string kProduct = platform::productName().toStdString();

}  // namespace

TEST_F(CurrenciesWindowTest, OpensOnTheFirstCurrencyWithAllItsRates) {
    frmValute form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Valute"));
    // The grids are checked before show(), so this also proves that construction alone loads them.
    EXPECT_EQ(rows(*form.grdValute), (QStringList{"EUR|EURO", "USD|DOLAR"}));
    EXPECT_EQ(form.lblValuta->text(), QStringLiteral("EUR"));
    EXPECT_EQ(form.cboNumarCursuri->currentText(), QStringLiteral("Toate"));
    // The day box starts on today, which is why tests that add or look up a rate set the date
    // themselves.
    EXPECT_EQ(form.dteDataCurs->date(), QDate::currentDate());
    // Seven and not eight: the USD rate is left out because EUR is the current currency.
    EXPECT_EQ(rows(*form.grdCursValuta).size(), 7);
    EXPECT_EQ(rows(*form.grdCursValuta).first(), QStringLiteral("EUR|07.03.2026|4,97"));
    // isVisible() is true only when the parents are shown too, so the frames can be checked only
    // from here on.
    form.show();
    EXPECT_TRUE(form.fraCurs->isVisible());
    EXPECT_FALSE(form.fraValuta->isVisible());
    form.optValuta->click();
    EXPECT_FALSE(form.fraCurs->isVisible());
    EXPECT_TRUE(form.fraValuta->isVisible());
    EXPECT_TRUE(shown().empty());

    // Changing the row must refresh both the label and the rate list, here to the single USD rate.
    form.grdValute->setCurrentRow(1);
    EXPECT_EQ(form.lblValuta->text(), QStringLiteral("USD"));
    EXPECT_EQ(rows(*form.grdCursValuta), QStringList{"USD|01.03.2026|4,3"});
}

// "5" lists the five newest rates; the rate of a day replaces the list until an entry of the
// list is chosen again.
TEST_F(CurrenciesWindowTest, ListsTheLatestRatesAndTheRateOfADay) {
    frmValute form;
    form.show();
    pick(*form.cboNumarCursuri, QStringLiteral("5"));
    EXPECT_EQ(rows(*form.grdCursValuta),
              (QStringList{"EUR|07.03.2026|4,97", "EUR|06.03.2026|4,96", "EUR|05.03.2026|4,95",
                           "EUR|04.03.2026|4,94", "EUR|03.03.2026|4,93"}));

    // The date alone does not ask for the rate; the click does. kDay plus 1 is 02.03.2026, stored
    // with 4.91 + 0.01 = 4,92.
    form.dteDataCurs->setDate(kDay.addDays(1));
    form.cmdCautaCurs->click();
    EXPECT_EQ(rows(*form.grdCursValuta), QStringList{"EUR|02.03.2026|4,92"});
    // 28.02.2026 lies before the first stored rate. The list becomes empty, and the last check of
    // the test proves that no message came with it.
    form.dteDataCurs->setDate(kDay.addDays(-1));
    form.cmdCautaCurs->click();
    EXPECT_TRUE(rows(*form.grdCursValuta).isEmpty());

    pick(*form.cboNumarCursuri, QStringLiteral("Toate"));
    EXPECT_EQ(rows(*form.grdCursValuta).size(), 7);
    EXPECT_TRUE(shown().empty());
}

TEST_F(CurrenciesWindowTest, AddsARateOnceADay) {
    frmValute form;
    form.show();
    form.dteDataCurs->setDate(kDay.addDays(7));
    // Close to the 4,97 of the day before, so the question about a far rate does not get in the
    // way.
    form.txtCurs->setText(QStringLiteral("4,9812"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(rates().last(), QStringLiteral("EUR|08.03.2026|4,9812"));
    EXPECT_EQ(rows(*form.grdCursValuta).first(), QStringLiteral("EUR|08.03.2026|4,9812"));
    EXPECT_EQ(form.txtCurs->text(), QStringLiteral("4,9812"));  // the fields keep their text

    // Compares the whole table and not its size, so an overwritten rate would be noticed as well
    // as an added one.
    const QStringList before = rates();
    form.txtCurs->setText(QStringLiteral("5"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), "Exista deja un curs pentru EUR la data 08.03.2026|16|AdaugaCurs");
    EXPECT_EQ(rates(), before);

    // Enter in a field of the frame adds as "Adaugare" does.
    form.dteDataCurs->setDate(kDay.addDays(8));
    // The box still holds the "5" of the refused add, and that is the rate stored for the next
    // day.
    form.txtCurs->setFocus();
    QTest::keyClick(form.txtCurs, Qt::Key_Return);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(rates().last(), QStringLiteral("EUR|09.03.2026|5"));
}

// A rate more than a tenth from the one stored before its day ("4970" for 4,970) is asked about:
// "Nu" (the default) stores nothing and leaves the focus in the rate box, "Da" stores it.
TEST_F(CurrenciesWindowTest, AFarRateIsAsked) {
    frmValute form;
    form.show();
    form.dteDataCurs->setDate(kDay.addDays(7));
    form.txtCurs->setText(QStringLiteral("4970"));
    const QStringList before = rates();
    // No answer was scripted, so the question gets its default one.
    form.cmdAdauga->click();
    EXPECT_EQ(shown(),
              "Cursul introdus, 4970, difera cu mai mult de 10 % de cursul EUR din tabela Valute "
              "la data de 07.03.2026, 4,97 !\nDoriti sa continuati cu cursul 4970 ?|292|" +
                  kProduct);
    EXPECT_EQ(rates(), before);
    EXPECT_EQ(form.focusWidget(), form.txtCurs);
    responder.answer(platform::kAnswerYes);
    // Date and rate are still in their boxes after the refusal, so the same click asks again and
    // this time stores.
    form.cmdAdauga->click();
    responder.clear();
    EXPECT_EQ(rates().last(), QStringLiteral("EUR|08.03.2026|4970"));
}

// A rate that is no number, not above 0 or absurd is refused and nothing is stored; a point is a
// decimal sign.
TEST_F(CurrenciesWindowTest, RefusesARateWithoutNumberOrCurrency) {
    {
        frmValute form;
        form.show();
        form.dteDataCurs->setDate(kDay.addDays(7));
        const QStringList before = rates();
        // Each text fails for its own reason: a stray letter, a point and a comma together, a
        // minus sign, zero, and a value above the limit of 10.000.
        const struct {
            const char* text;
            const char* message;
        } refused[] = {
            {"4.97x", "Va rugam introduceti o valoare numerica pentru curs !"},
            {"1.234,56", "Va rugam introduceti o valoare numerica pentru curs !"},
            {"-4,97", "Va rugam introduceti o valoare numerica pozitiva pentru curs !"},
            {"0", "Va rugam introduceti cursul !"},
            {"999999999999,99",
             "Cursul din caseta Curs poate fi cel mult 10.000 lei pentru o unitate de valuta !"},
        };
        for (const auto& r : refused) {
            form.txtCurs->setText(QString::fromUtf8(r.text));
            form.cmdAdauga->click();
            EXPECT_EQ(shown(), std::string(r.message) + "|16|" + kProduct) << r.text;
            EXPECT_EQ(form.focusWidget(), form.txtCurs);
            EXPECT_EQ(rates(), before);
        }
        // The point counts as a decimal sign, so 4.970 is stored as 4,97 and not as 4970.
        form.txtCurs->setText(QStringLiteral("4.970"));
        form.cmdAdauga->click();
        EXPECT_EQ(rates().last(), QStringLiteral("EUR|08.03.2026|4,97"));
    }
    // Only the currencies go; the rates stay. The first window is already destroyed, and the next
    // one loads an empty list.
    db.execute(QStringLiteral("DELETE FROM vu_VAL"));
    frmValute form;
    form.show();
    EXPECT_TRUE(form.lblValuta->text().isEmpty());
    EXPECT_TRUE(rows(*form.grdValute).isEmpty());
    form.txtCurs->setText(QStringLiteral("4,97"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), "Va rugam selectati un cod de valuta !|16|" + kProduct);
    // The 8 seeded rates and the one added as "4.970"; the add without a currency stored nothing.
    EXPECT_EQ(rates().size(), 9);
}

TEST_F(CurrenciesWindowTest, AddsACurrencyTypedInUpperCase) {
    frmValute form;
    form.show();
    // The option decides what "Adaugare" adds: from here on the same button stores a currency
    // instead of a rate.
    form.optValuta->click();
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), "Va rugam completati codul valutei  !|16|" + kProduct);
    EXPECT_EQ(form.focusWidget(), form.txtCodValuta);

    // Typed key by key because the change to upper case is part of what is tested.
    QTest::keyClicks(form.txtCodValuta, QStringLiteral("eur"));
    EXPECT_EQ(form.txtCodValuta->text(), QStringLiteral("EUR"));
    // The name is still empty, yet the message is about the existing code.
    form.cmdAdauga->click();
    EXPECT_EQ(shown(),
              "Acest cod de valuta exista deja ! Adaugarea nu se poate efectua !|16|" + kProduct);

    // Without clearing, the new keys would follow the "EUR" already in the box.
    form.txtCodValuta->clear();
    QTest::keyClicks(form.txtCodValuta, QStringLiteral("gbp"));
    QTest::keyClicks(form.txtDenumireValuta, QStringLiteral("lira sterlina"));
    form.cmdAdauga->click();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(currencies(), (QStringList{"EUR|EURO", "GBP|LIRA STERLINA", "USD|DOLAR"}));
    EXPECT_EQ(rows(*form.grdValute), (QStringList{"EUR|EURO", "GBP|LIRA STERLINA", "USD|DOLAR"}));
    // The added currency becomes the current one although it sorts between the others, and its
    // rate list is empty.
    EXPECT_EQ(form.lblValuta->text(), QStringLiteral("GBP"));
    EXPECT_TRUE(rows(*form.grdCursValuta).isEmpty());
}

// DEL in the currency list asks first; the rates of a deleted currency stay.
TEST_F(CurrenciesWindowTest, DeletesACurrencyAfterTheQuestion) {
    frmValute form;
    form.show();
    // The key must go to the table inside the grid control, which is the widget holding the
    // current row.
    QTableView* table = form.grdValute->table();
    table->setFocus();

    responder.answer(platform::kAnswerNo);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(shown(),
              "Sunteti sigur ca doriti sa stergeti valuta cu codul : EUR ?|292|"
              "Confirmare stergere");
    EXPECT_EQ(currencies().size(), 2);

    responder.answer(platform::kAnswerYes);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(currencies(), QStringList{"USD|DOLAR"});
    EXPECT_EQ(rows(*form.grdValute), QStringList{"USD|DOLAR"});
    EXPECT_EQ(form.lblValuta->text(), QStringLiteral("USD"));
    // All 8 rates remain, the 7 of EUR included.
    EXPECT_EQ(rates().size(), 8);

    responder.answer(platform::kAnswerYes);
    QTest::keyClick(table, Qt::Key_Delete);
    // Called only to drop the question, whose text was checked above.
    shown();
    EXPECT_TRUE(currencies().isEmpty());
    EXPECT_TRUE(form.lblValuta->text().isEmpty());
    // With no current currency the list is empty even though vu_VAL2 still holds rates.
    EXPECT_TRUE(rows(*form.grdCursValuta).isEmpty());
}

// Failures of the load, of the list and of the rate of a day are reported; nothing changes.
TEST_F(CurrenciesWindowTest, ReportsFailures) {
    // Renaming the table makes the statements on vu_VAL2 fail while the currencies can still be
    // read.
    db.execute(QStringLiteral("ALTER TABLE vu_VAL2 RENAME TO vu_VAL2_vechi"));
    frmValute form;
    form.show();
    // An ASSERT, because the lines below read last() and need a recorded request.
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::StandardMessage);
    EXPECT_TRUE(responder.last().text.contains(QStringLiteral("no such table: vu_VAL2")));
    EXPECT_EQ(responder.last().buttons, 0);
    responder.clear();

    form.cmdCautaCurs->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().kind, DialogRequest::Kind::ProgramMessage);
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral("in procedura cmdCautaCurs_Click din Form frmValute")));
    responder.clear();

    form.txtCurs->setText(QStringLiteral("4,9"));
    form.cmdAdauga->click();
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_EQ(responder.last().title, QStringLiteral("AdaugaCurs"));
    EXPECT_EQ(responder.last().buttons, platform::kMsgCritical);
    responder.clear();

    db.execute(QStringLiteral("ALTER TABLE vu_VAL RENAME TO vu_VAL_vechi"));
    // Both tables are gone by now, yet a single message is expected, raised during construction
    // since this window is not shown.
    frmValute failed;
    ASSERT_EQ(responder.requests().size(), 1u);
    EXPECT_TRUE(responder.last().text.contains(
        QStringLiteral("in procedura Form_Load din Form frmValute")));
    EXPECT_TRUE(rows(*failed.grdValute).isEmpty());
}
