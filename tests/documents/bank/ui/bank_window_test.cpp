#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "BankWindowFixture.h"
#include "platform/MessageCodes.h"

namespace {

using namespace banktest;
using BankWindow = BankWindowTest;

// The footers sum the user's lines, another user's never; the balance is on the side that
// exceeds, an empty amount adding nothing.
TEST_F(BankWindow, FootersAndBalances) {
    struct Case {
        const char* name;
        std::vector<std::pair<platform::Variant, platform::Variant>> lines;  // payment, receipt
        QStringList shown;  // footer PLATA, footer INCASARE, "Sold D", "Sold C"
    };
    const Case cases[] = {
        {"receipts above payments",
         {{0, 100}, {0, 250.5}, {30, 0}},
         {"30,00", "350,50", "320,50", "0,00"}},
        {"payments above receipts",
         {{1250.25, 0}, {0, 50}},
         {"1.250,25", "50,00", "0,00", "1.200,25"}},
        {"equal sums", {{70, 0}, {0, 70}}, {"70,00", "70,00", "0,00", "0,00"}},
        {"empty amounts",
         {{platform::Variant::null(), 70}, {20, QString()}},
         {"20,00", "70,00", "50,00", "0,00"}},
        {"no line", {}, {"0,00", "0,00", "0,00", "0,00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Banca"));
        line(1, "401", 999, 0, QStringLiteral("bogdan"));
        int nr = 1;
        for (const auto& [plata, incasare] : c.lines) line(nr++, "401", plata, incasare);
        bank::frmBanca& form = open();
        EXPECT_EQ(
            QStringList({form.TDBGrid1->footerText(kPlata), form.TDBGrid1->footerText(kIncasare),
                         form.txtSoldDebitor->text(), form.txtSoldCreditor->text()}),
            c.shown);
    }
    EXPECT_EQ(messages(), QStringList());
}

// The header as the window restores it: the journal through the journal list (the first bank
// journal when the stored one is none), the rate of the stored currency for the entry date
// unless that day has none, and today's date unless the user has lines.
TEST_F(BankWindow, RestoresTheHeader) {
    struct Case {
        const char* name;
        const char* header;  // JURNAL, DOC, CODVAL, CURS, DATADOC; none: no header row
        bool lines;
        QString shown;  // option|code|rate|doc|journal|account|date ("today")
        QStringList messages;
    };
    const Case cases[] = {
        {"first use", nullptr, false, "Lei||0||JB|5121|today", {}},
        {"lines without header", nullptr, true, "Lei||0||JB|5121|today", {}},
        {"currency with lines: the day's rate",
         "'JV', 'OP 7', 'EUR', 4.8, '2026-03-10'",
         true,
         "Valuta|EUR|5|OP 7|JV|5124|10.03.2026",
         {}},
        {"currency, day without rate: stored rate",
         "'JV', 'OP 7', 'EUR', 4.8, '2026-03-09'",
         true,
         "Valuta|EUR|4,8|OP 7|JV|5124|09.03.2026",
         {}},
        {"no lines: today",
         "'JV', 'OP 7', 'LEI', 0, '2026-03-10'",
         false,
         "Lei||0|OP 7|JV|5124|today",
         {}},
        {"journal of another kind",
         "'OD', 'OP 8', 'LEI', 0, '2026-03-10'",
         true,
         "Lei||0|OP 8|JB|5121|10.03.2026",
         {"Jurnalul OD nu este in lista jurnalelor de banca|16|Dureska"}},
        {"journal gone",
         "'ZZ', '', 'LEI', Null, '2026-03-10'",
         true,
         "Lei||0||JB|5121|10.03.2026",
         {}},
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Banca; DELETE FROM vu_Banc2"));
        if (c.header)
            db.execute(QStringLiteral("INSERT INTO vu_Banc2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                      "UserName) VALUES (") +
                       QString::fromLatin1(c.header) + QStringLiteral(", 'ANA')"));
        if (c.lines) line(1, "401", 10, 0);
        bank::frmBanca& form = open();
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
        if (!lei) {
            EXPECT_TRUE(form.cboCodDevizaDenumire->currentText().startsWith("EUR-"));
        }
        EXPECT_EQ(messages(), c.messages);
    }
}

// A year reopened ahead of the calendar: a fresh document is dated on the year's first day.
TEST_F(BankWindow, FreshDocumentDatedInTheYearInForce) {
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = '2027-01-01', DATASN = '2027-12-31'"));
    EXPECT_EQ(open().dtpDataInr->date(), QDate(2027, 1, 1));
    EXPECT_EQ(messages(), QStringList());
}

// Without a stored journal the window stands on the first journal of the document's money: a
// lei document on one whose account is the company's bank account, though a currency journal
// comes first in the list; a currency document on a currency journal.
TEST_F(BankWindow, OpensOnAJournalOfTheDocumentsMoney) {
    data::ContBanca = QStringLiteral("5121");
    db.execute(QStringLiteral(
        "INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) VALUES ('BE', 'Banca EUR', '5124.01', 'B')"));
    struct Case {
        const char* name;
        const char* codVal;  // none: no header row
        QString shown;       // option|journal|account
    };
    const Case cases[] = {
        {"first use", nullptr, "Lei|JB|5121"},
        {"a lei document", "LEI", "Lei|JB|5121"},
        {"a currency document", "EUR", "Valuta|BE|5124.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Banc2"));
        if (c.codVal)
            db.execute(QStringLiteral("INSERT INTO vu_Banc2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                      "UserName) VALUES (NULL, 'OP 7', ?, 4.8, '2026-03-10', "
                                      "'ana')"),
                       {QString::fromLatin1(c.codVal)});
        bank::frmBanca& form = open();
        EXPECT_EQ(QStringList(
                      {form.optLei->isChecked() ? QStringLiteral("Lei") : QStringLiteral("Valuta"),
                       form.txtFields[3]->text(), form.lblCont->text()})
                      .join(QLatin1Char('|')),
                  c.shown);
        EXPECT_EQ(messages(), QStringList());
    }
}

// "Stergere" asks first; confirmed, it takes the user's lines and header (another user's stay),
// empties the document, keeps the journal and numbers the next line 1.
TEST_F(BankWindow, DeleteAll) {
    db.execute(
        QStringLiteral("INSERT INTO vu_Banc2 (JURNAL, DOC, CODVAL, CURS, DATADOC, UserName) "
                       "VALUES ('JV', 'OP 7', 'EUR', 4.8, '2026-03-09', 'ana')"));
    line(5, "401", 10, 0);
    line(6, "4111", 0, 20);
    line(6, "4111", 0, 20, QStringLiteral("bogdan"));
    bank::frmBanca& form = open();

    responder.answer(platform::kAnswerNo);
    form.cmdSterge->click();
    EXPECT_EQ(messages(), QStringList{"Sunteti sigur ca doriti sa stergeti toate inregistrarile "
                                      "?|292|Confirmare stergere"});
    EXPECT_EQ(stored().size(), 2);
    EXPECT_EQ(form.txtFields[2]->text(), QStringLiteral("OP 7"));

    responder.answer(platform::kAnswerYes);
    form.cmdSterge->click();
    messages();
    EXPECT_EQ(stored(), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Banc2")).toInt(), 0);
    EXPECT_EQ(stored(QStringLiteral("bogdan")).size(), 1);
    EXPECT_EQ(QStringList({form.txtFields[0]->text(), form.txtFields[1]->text(),
                           form.txtFields[2]->text(), form.txtFields[3]->text()}),
              (QStringList{"", "0", "", "JV"}));
    EXPECT_TRUE(form.optValuta->isChecked());
    EXPECT_EQ(form.dtpDataInr->date(), QDate::currentDate());
    EXPECT_EQ(model()->rowCount(), 1);  // the new-row line
    EXPECT_EQ(form.txtSoldDebitor->text(), QStringLiteral("0,00"));

    chooseAccount(0, QStringLiteral("5121"));
    EXPECT_EQ(cell(0, kNrLinie), QStringLiteral("1"));
    EXPECT_EQ(messages(), QStringList());
}

// Closing stores the line being edited and the header; the window then opens as it was left.
// A header stored for the first time keeps the blanks around the document number, one stored
// again loses them.
TEST_F(BankWindow, ClosingKeepsTheDocument) {
    bank::frmBanca& form = open();
    form.optValuta->click();
    form.cboCodDevizaDenumire->setCurrentIndex(
        form.cboCodDevizaDenumire->findText(QStringLiteral("EUR"), Qt::MatchStartsWith));
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    emit form.cboCodDevizaDenumire->activated(form.cboCodDevizaDenumire->currentIndex());
    form.txtFields[2]->setText(QStringLiteral(" OP 9 "));
    chooseAccount(0, QStringLiteral("627"));
    typeCell(0, kPlata, QStringLiteral("12,5"));
    form.cmdClose->click();
    EXPECT_EQ(stored(), QStringList{"1|627|Cheltuieli cu serviciile |-|-|12,5|0| OP 9 |ana"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT JURNAL || '|' || DOC || '|' || CODVAL || '|' || "
                                       "CURS || '|' || DATADOC FROM vu_Banc2"))
                  .toText(),
              QStringLiteral("JB| OP 9 |EUR|5.0|2026-03-10"));

    bank::frmBanca& again = open();
    EXPECT_EQ(again.txtFields[0]->text(), QStringLiteral("EUR"));
    EXPECT_EQ(again.txtFields[1]->text(), QStringLiteral("5"));
    EXPECT_EQ(again.txtFields[2]->text(), QStringLiteral(" OP 9 "));
    EXPECT_EQ(again.TDBGrid1->footerText(kPlata), QStringLiteral("12,50"));
    again.close();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DOC FROM vu_Banc2")).toText(),
              QStringLiteral("OP 9"));
    EXPECT_EQ(messages(), QStringList());

    // A rate that is no number stores nothing; the window closes all the same.
    bank::frmBanca& wrong = open();
    wrong.txtFields[1]->setText(QStringLiteral("abc"));
    wrong.txtFields[2]->setText(QStringLiteral("OP 10"));
    EXPECT_TRUE(wrong.close());
    EXPECT_EQ(messages(), QStringList{"13 - Type mismatch|16|Salvare temporara"});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DOC FROM vu_Banc2")).toText(),
              QStringLiteral("OP 9"));
}

}  // namespace
