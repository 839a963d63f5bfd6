#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "CashWindowFixture.h"
#include "platform/MessageCodes.h"
#include "support/ui/Screenshot.h"

namespace {

using namespace cashtest;
using CashWindow = CashWindowTest;

// The document as the window opens it: a fresh one whatever another user left; the lines
// without a header with today's date; the header's journal, number, currency and rate, with its
// date only when the user has lines. The account shown is the restored journal's, and the
// currency list stands on the restored currency.
TEST_F(CashWindow, Opening) {
    db.execute(
        QStringLiteral("INSERT INTO vu_Casa2 (JURNAL, DOC, CODVAL, CURS, DATADOC, UserName) "
                       "VALUES ('RV', 'X 1', 'EUR', 4.9, '2026-03-09', 'bogdan')"));
    line(1, "627", 10, 0, QStringLiteral("bogdan"));
    struct Case {
        const char* name;
        const char* header;  // JURNAL, DOC, CODVAL, CURS, DATADOC; none: no header row
        bool lines;
        QString shown;  // option|code|rate|doc|journal|account|date ("today")
    };
    const Case cases[] = {
        {"fresh document", nullptr, false, "Lei||0||RC|5311|today"},
        {"lines without header", nullptr, true, "Lei||0||RC|5311|today"},
        {"header without lines", "'RV', 'C 7', 'EUR', 4.8, '2026-03-09'", false,
         "Valuta|EUR|4,8|C 7|RV|5314|today"},
        {"header with lines", "'RV', 'C 7', 'EUR', 4.8, '2026-03-09'", true,
         "Valuta|EUR|4,8|C 7|RV|5314|09.03.2026"},
        {"blank journal, lei", "'  ', Null, 'LEI', 0, 'x'", true, "Lei||0||RC|5311|today"},
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(
            QStringLiteral("DELETE FROM vu_Casa WHERE UserName = 'ana'; DELETE FROM "
                           "vu_Casa2 WHERE UserName = 'ana'"));
        if (c.header)
            db.execute(QStringLiteral("INSERT INTO vu_Casa2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                      "UserName) VALUES (") +
                       QString::fromLatin1(c.header) + QStringLiteral(", 'ANA')"));
        if (c.lines) line(1, "627", 10, 0);
        cash::frmCasa& form = open();
        const bool lei = form.optLei->isChecked();
        EXPECT_EQ(
            QStringList({lei ? QStringLiteral("Lei") : QStringLiteral("Valuta"),
                         form.txtFields[0]->text(), form.txtFields[1]->text(),
                         form.txtFields[2]->text(), form.txtFields[3]->text(), form.lblCont->text(),
                         form.dtpDataInr->date().toString(QStringLiteral("dd.MM.yyyy"))})
                .join(QLatin1Char('|')),
            QString(c.shown).replace(QStringLiteral("today"), today));
        EXPECT_EQ(form.cboCodDevizaDenumire->isVisible(), !lei);
        EXPECT_EQ(form.lblCurs->isVisible(), !lei);
        EXPECT_FALSE(form.cboRegistruCasa->isVisible());
        if (!lei) {
            EXPECT_TRUE(form.cboCodDevizaDenumire->currentText().startsWith("EUR-"));
        }
        EXPECT_EQ(model()->rowCount(), c.lines ? 2 : 1);  // and the new-row line
        EXPECT_TRUE(form.optFaraTVA->isChecked());
        EXPECT_EQ(messages(), QStringList());
    }
}

// A year reopened ahead of the calendar: a fresh document is dated on the year's first day; a
// document with lines keeps its own date.
TEST_F(CashWindow, FreshDocumentDatedInTheYearInForce) {
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = '2027-01-01', DATASN = '2027-12-31'"));
    EXPECT_EQ(open().dtpDataInr->date(), QDate(2027, 1, 1));
    EXPECT_FALSE(testsupport::saveScreenshot(*window, QStringLiteral("frmCasa_2027")).isEmpty());
    window.reset();
    db.execute(
        QStringLiteral("INSERT INTO vu_Casa2 (JURNAL, DOC, CODVAL, CURS, DATADOC, UserName) "
                       "VALUES ('RC', 'C 1', 'LEI', 0, '2027-03-09', 'ana')"));
    line(1, "627", 10, 0);
    EXPECT_EQ(open().dtpDataInr->date(), QDate(2027, 3, 9));
    EXPECT_EQ(messages(), QStringList());
}

// A VAT item chosen through the window's list: the amount typed is written first, then the
// rate and the group's VAT line; the grid shows the VAT line after its base, and the footers and
// the balance count it. "Invers" chosen again gives the same line.
TEST_F(CashWindow, VatLineThroughTheList) {
    struct Case {
        const char* name;
        bool invers;
        int column;
        const char* amount;
        int choices;
        QStringList rows;   // stored()
        QStringList shown;  // footer PLATA, footer INCASARE, "Sold D", "Sold C"
    };
    const Case cases[] = {
        {"Direct payment",
         false,
         kPlata,
         "100",
         1,
         {"1|627|-|-|100|0|19|1", "2|4426|-|-|19|0|-|1"},
         {"119,00", "0,00", "0,00", "119,00"}},
        {"Invers payment chosen twice",
         true,
         kPlata,
         "119",
         2,
         {"1|627|-|-|100|0|19|1", "3|4426|-|-|19|0|-|1"},
         {"119,00", "0,00", "0,00", "119,00"}},
        {"Direct receipt",
         false,
         kIncasare,
         "250",
         1,
         {"1|627|-|-|0|250|19|1", "2|4426|-|-|0|47,5|-|1"},
         {"0,00", "297,50", "297,50", "0,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Casa"));
        cash::frmCasa& form = open();
        (c.invers ? form.optCuTVA : form.optFaraTVA)->click();
        chooseAccount(0, QStringLiteral("627"));
        typeCell(0, c.column, QString::fromLatin1(c.amount));
        for (int i = 0; i < c.choices; ++i) chooseVat(0, QStringLiteral("4426_19"));
        EXPECT_FALSE(form.cboContTVA->isVisible());
        EXPECT_EQ(stored(), c.rows);
        EXPECT_EQ(cell(1, kCont), QStringLiteral("4426"));
        EXPECT_EQ(table()->currentIndex().row(), 0);
        EXPECT_EQ(
            QStringList({form.TDBGrid1->footerText(kPlata), form.TDBGrid1->footerText(kIncasare),
                         form.txtSoldDebitor->text(), form.txtSoldCreditor->text()}),
            c.shown);
        EXPECT_EQ(messages(), QStringList());
    }
}

// A line without an amount gets no rate, and deleting a line of a group clears the rate of the
// group's other lines, the VAT line keeping its amount; the VAT line itself gets no rate.
TEST_F(CashWindow, VatRefusedAndCleared) {
    cash::frmCasa& form = open();
    chooseAccount(0, QStringLiteral("627"));
    chooseVat(0, QStringLiteral("4426_19"));
    EXPECT_EQ(messages(),
              QStringList{"Va rugam adaugati o suma de plata sau incasare !|16|Dureska"});
    EXPECT_EQ(stored(), QStringList{"1|627|-|-|0|0|-|1"});

    typeCell(0, kPlata, QStringLiteral("100"));
    chooseVat(0, QStringLiteral("4426_19"));
    table()->selectRow(0);
    QTest::keyClick(table(), Qt::Key_Delete);
    EXPECT_EQ(stored(), QStringList{"2|4426|-|-|19|0|-|1"});
    EXPECT_EQ(cell(0, kCotaTva), QString());
    EXPECT_EQ(form.TDBGrid1->footerText(kPlata), QStringLiteral("19,00"));
    EXPECT_EQ(messages(), QStringList());

    chooseVat(0, QStringLiteral("4426_19"));
    EXPECT_EQ(messages(), QStringList{"Va rugam alegeti cota TVA pentru linia de baza, nu pentru "
                                      "contul 4426 !|16|Dureska"});
    EXPECT_EQ(stored(), QStringList{"2|4426|-|-|19|0|-|1"});
    EXPECT_FALSE(form.cboContTVA->isVisible());
}

// "Stergere" asks first; confirmed, it takes the user's lines and header (another user's stay),
// keeps the journal and the money, and numbers the next line 1 in group 1.
TEST_F(CashWindow, DeleteAll) {
    db.execute(
        QStringLiteral("INSERT INTO vu_Casa2 (JURNAL, DOC, CODVAL, CURS, DATADOC, UserName) "
                       "VALUES ('RV', 'C 7', 'EUR', 4.8, '2026-03-09', 'ana')"));
    line(5, "627", 10, 0);
    line(6, "4111", 0, 20);
    line(6, "4111", 0, 20, QStringLiteral("bogdan"));
    cash::frmCasa& form = open();

    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{"Sunteti sigur ca doriti sa stergeti toate inregistrarile "
                                      "?|292|Confirmare stergere"});
    EXPECT_EQ(stored().size(), 2);

    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    messages();
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(header(), QString());
    EXPECT_EQ(stored(QStringLiteral("bogdan")).size(), 1);
    EXPECT_EQ(QStringList({form.txtFields[0]->text(), form.txtFields[1]->text(),
                           form.txtFields[2]->text(), form.txtFields[3]->text()}),
              (QStringList{"", "0", "", "RV"}));
    EXPECT_TRUE(form.optValuta->isChecked());
    EXPECT_EQ(form.dtpDataInr->date(), QDate::currentDate());
    EXPECT_EQ(form.txtSoldCreditor->text(), QStringLiteral("0,00"));

    chooseAccount(0, QStringLiteral("627"));
    EXPECT_EQ(stored(), QStringList{"1|627|-|-|0|0|-|1"});
    EXPECT_EQ(messages(), QStringList());
}

// "Iesire" writes the line being edited and, with a journal, the header; closing otherwise
// writes the line but no header.
TEST_F(CashWindow, HeaderStoredOnlyByTheCloseButton) {
    struct Case {
        const char* name;
        bool button;
        bool journal;
        QString header;
    };
    const Case cases[] = {
        {"close button with a journal", true, true, "RC| C 9 |LEI|0.0|2026-03-10"},
        {"close button without a journal", true, false, ""},
        {"closed otherwise", false, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Casa; DELETE FROM vu_Casa2"));
        cash::frmCasa& form = open();
        EXPECT_EQ(form.cmdClose->text().remove(QLatin1Char('&')), QStringLiteral("Iesire"));
        form.dtpDataInr->setDate(QDate(2026, 3, 10));
        form.txtFields[2]->setText(QStringLiteral(" C 9 "));
        if (!c.journal) form.txtFields[3]->clear();
        chooseAccount(0, QStringLiteral("627"));
        const QModelIndex amount = model()->index(0, kPlata);
        table()->setCurrentIndex(amount);
        model()->setData(amount, QStringLiteral("12,5"));  // still pending
        if (c.button)
            form.cmdClose->click();
        else
            form.close();
        EXPECT_EQ(stored(), QStringList{"1|627|-|-|12,5|0|-|1"});
        EXPECT_EQ(header(), c.header);
        EXPECT_EQ(messages(), QStringList());
        window.reset();
    }
}

}  // namespace
