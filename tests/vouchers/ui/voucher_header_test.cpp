#include <QCheckBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>

#include "VoucherWindowFixture.h"
#include "platform/MessageCodes.h"

namespace {

using namespace vouchertest;
using VoucherHeader = VoucherWindowTest;

// A year reopened ahead of the calendar: a fresh voucher is dated on the year's first day.
TEST_F(VoucherHeader, FreshVoucherDatedInTheYearInForce) {
    db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = '2027-01-01', DATASN = '2027-12-31'"));
    EXPECT_EQ(open().dtpDataInr->date(), QDate(2027, 1, 1));
}

// The stored header as the window shows it when it opens.
TEST_F(VoucherHeader, LoadsTheStoredHeader) {
    struct Case {
        const char* name;
        const char* values;  // JURNAL, DOC, CODVAL, CURS, DATADOC, DATASCAD, TVAINC
        bool lines;
        const char* shown;  // option|code|rate|doc|journal|date|due|TVA
    };
    const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    const Case cases[] = {
        {"lei with lines", "'JD', 'N1', 'LEI', 0, '2027-01-31', NULL, -1", true,
         "lei|||N1|JD|31.01.2027|28.02.2027|1"},
        {"currency, no lines: today", "'JD', NULL, 'EUR', 4.97, '2027-01-31', '2027-05-01', NULL",
         false, "EUR|EUR|4,97||JD|today|01.05.2027|0"},
        {"rate Null", "NULL, 'N3', 'USD', NULL, NULL, NULL, 0", true, "USD|USD|0|N3||today||0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM vu_Div2"));
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        db.execute(QStringLiteral("INSERT INTO vu_Div2 (JURNAL, DOC, CODVAL, CURS, DATADOC, "
                                  "DATASCAD, TVAINC, UserName) VALUES (") +
                   QString::fromLatin1(c.values) + QStringLiteral(", 'ana')"));
        if (c.lines)
            db.execute(
                QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, UserName) VALUES "
                               "(40, '371', 'bogdan'), (1, '371', 'ana')"));
        vouchers::frmDiverse& form = open();
        QString expected = QString::fromLatin1(c.shown).replace(QStringLiteral("today"), today);
        if (expected.endsWith(QStringLiteral("||0")))  // no due date: a month after the entry
            expected.replace(
                QStringLiteral("||0"),
                QLatin1Char('|') +
                    form.dtpDataInr->date().addMonths(1).toString(QStringLiteral("dd.MM.yyyy")) +
                    QStringLiteral("|0"));
        const QString option =
            form.optLei->isChecked() ? QStringLiteral("lei") : form.txtFields[0]->text();
        EXPECT_EQ(
            QStringList({option, form.optLei->isChecked() ? QString() : form.txtFields[0]->text(),
                         form.optLei->isChecked() ? QString() : form.txtFields[1]->text(),
                         form.txtFields[2]->text(), form.txtFields[3]->text(),
                         form.dtpDataInr->date().toString(QStringLiteral("dd.MM.yyyy")),
                         form.DTPicker1->date().toString(QStringLiteral("dd.MM.yyyy")),
                         form.CheckTVAINC->isChecked() ? QStringLiteral("1") : QStringLiteral("0")})
                .join(QLatin1Char('|')),
            expected);
        EXPECT_EQ(form.txtFields[0]->isVisible(), !form.optLei->isChecked());
        window.reset();
    }
    EXPECT_TRUE(messages().isEmpty());
}

// The journal and currency lists fill their boxes when chosen; leaving the entry date moves the
// due date and, in currency mode, the rate; leaving the document number copies it into the lines
// without document text. Closing stores " 12 " trimmed once a row exists; a rate that is no
// number is refused with the old row kept, and the window closes all the same.
TEST_F(VoucherHeader, HeaderHandlersAndStoring) {
    db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU) VALUES ('JD', 'Diverse')"));
    db.execute(
        QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES "
                       "('EUR', '2027-03-01', 4.95), ('EUR', '2027-03-02', 4.97)"));
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, DocExplicatie, UserName) VALUES "
                       "(1, '371', '', 'ana'), (2, '371', 'X', 'ana'), (3, '371', '', 'ana')"));
    vouchers::frmDiverse& form = open();
    QTest::mouseClick(form.txtFields[3], Qt::LeftButton);
    ASSERT_TRUE(form.cboCodJurnal->isVisible());
    const int jd = form.cboCodJurnal->findText(QStringLiteral("JD-Diverse"));
    ASSERT_GE(jd, 0);
    emit form.cboCodJurnal->activated(jd);
    EXPECT_EQ(form.txtFields[3]->text(), QStringLiteral("JD"));
    EXPECT_FALSE(form.cboCodJurnal->isVisible());

    form.optValuta->click();
    EXPECT_TRUE(form.txtFields[1]->isVisible());
    form.dtpDataInr->setDate(QDate(2027, 3, 1));
    emit form.cboCodDevizaDenumire->activated(form.cboCodDevizaDenumire->currentIndex());
    EXPECT_EQ(form.txtFields[0]->text() + QLatin1Char('|') + form.txtFields[1]->text(),
              QStringLiteral("EUR|4,95"));
    form.dtpDataInr->setFocus();
    form.dtpDataInr->setDate(QDate(2027, 3, 2));
    form.txtFields[2]->setFocus();  // leaves the entry date
    EXPECT_EQ(form.txtFields[1]->text(), QStringLiteral("4,97"));
    EXPECT_EQ(form.DTPicker1->date(), QDate(2027, 4, 2));

    table()->setCurrentIndex(model()->index(2, kExpl));
    form.txtFields[2]->setText(QStringLiteral(" 12 "));
    table()->setFocus();  // leaves the document number
    EXPECT_EQ(stored(), (QStringList{"1|-|371|-|-|-|-|-| 12 ", "2|-|371|-|-|-|-|-|X",
                                     "3|-|371|-|-|-|-|-| 12 "}));
    EXPECT_EQ(table()->currentIndex().row(), 2);

    form.cmdClose->click();  // adds the row, then edits it
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT DOC || '|' || CODVAL || '|' || CURS || '|' || "
                                       "JURNAL FROM vu_Div2"))
                  .toText(),
              QStringLiteral("12|EUR|4.97|JD"));

    vouchers::frmDiverse& again = open();
    again.txtFields[1]->setText(QStringLiteral("abc"));
    again.close();
    const QStringList refused = messages();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].startsWith(QStringLiteral("13 - ")));
    EXPECT_TRUE(refused[0].endsWith(QStringLiteral("|16|Eroare_SalvareDiv2")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CURS FROM vu_Div2")).toDouble(), 4.97);
}

// The journal box takes a typed code, taken as the journal list would take it, and the list
// stands on the box's journal: on none while the box is empty.
TEST_F(VoucherHeader, TheJournalBoxTakesATypedCodeAndTheListFollowsIt) {
    db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU) VALUES ('JD', 'Diverse')"));
    vouchers::frmDiverse& form = open();
    ASSERT_TRUE(form.txtFields[3]->text().isEmpty());
    ASSERT_GT(form.cboCodJurnal->count(), 1);
    EXPECT_EQ(form.cboCodJurnal->currentText(), QString());

    const struct {
        const char* typed;
        const char* message;  // none when empty
        const char* box;
        const char* list;
    } cases[] = {
        {"xyz", "Jurnalul xyz nu exista in lista !|16|Dureska", "xyz", ""},
        {"jd", nullptr, "JD", "JD-Diverse"},
        {"", nullptr, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        form.txtFields[3]->setFocus();
        form.txtFields[3]->clear();
        QTest::keyClicks(form.txtFields[3], QString::fromLatin1(c.typed));
        form.txtFields[2]->setFocus();
        QApplication::processEvents();  // a refused code takes the focus back queued
        EXPECT_EQ(messages(),
                  c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList());
        EXPECT_EQ(form.txtFields[3]->hasFocus(), c.message != nullptr);
        EXPECT_EQ(form.txtFields[3]->text(), QString::fromLatin1(c.box));
        EXPECT_EQ(form.cboCodJurnal->currentText(), QString::fromLatin1(c.list));
    }
}

// A stored currency voucher, opened or read again after a transfer, shows its own currency in
// the list although EUR comes first there; leaving the entry date reads that currency's rate.
TEST_F(VoucherHeader, AStoredCurrencyVoucherKeepsItsCurrency) {
    db.execute(QStringLiteral("INSERT INTO vu_VAL (COD, TITLU) VALUES ('USD', 'Dolar')"));
    db.execute(
        QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', '2026-03-01', 4.95), "
                       "('EUR', '2026-03-02', 4.97), ('USD', '2026-03-01', 4.3), "
                       "('USD', '2026-03-02', 4.35)"));
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, UserName) VALUES (1, '371', "
                       "'ana')"));
    const QString header = QStringLiteral(
        "INSERT INTO vu_Div2 (JURNAL, DOC, CODVAL, CURS, DATADOC, UserName) "
        "VALUES ('JD', 'D1', 'USD', 4.3, '2026-03-01', 'ana')");
    for (const bool transfer : {false, true}) {
        SCOPED_TRACE(transfer ? "read again after a transfer" : "opened");
        db.execute(QStringLiteral("DELETE FROM vu_Div2"));
        if (!transfer) db.execute(header);
        vouchers::frmDiverse& form = open();
        if (transfer) {
            db.execute(header);
            form.reload();
        }
        const auto shown = [&form] {
            return form.cboCodDevizaDenumire->currentText().left(4) + QLatin1Char('|') +
                   form.txtFields[0]->text() + QLatin1Char('|') + form.txtFields[1]->text();
        };
        EXPECT_EQ(shown(), QStringLiteral("USD-|USD|4,3"));
        form.dtpDataInr->setFocus();
        form.txtFields[2]->setFocus();  // leaves the entry date
        EXPECT_EQ(shown(), QStringLiteral("USD-|USD|4,3"));
        form.dtpDataInr->setFocus();
        form.dtpDataInr->setDate(QDate(2026, 3, 2));
        form.txtFields[2]->setFocus();
        EXPECT_EQ(shown(), QStringLiteral("USD-|USD|4,35"));
        window.reset();
    }
    EXPECT_TRUE(messages().isEmpty());
}

// The due date and " TVA la Incasare" the user chose come back after closing, and the posting
// writes them.
TEST_F(VoucherHeader, TheHeaderSurvivesClosingWhole) {
    db.execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, CONT, PLATA, INCASARE, UserName) "
                       "VALUES (1, '5311', 100, 0, 'ana'), (2, '704', 0, 100, 'ana')"));
    vouchers::frmDiverse& form = open();
    form.dtpDataInr->setFocus();
    form.dtpDataInr->setDate(QDate(2026, 3, 10));
    form.txtFields[2]->setFocus();  // leaves the entry date: due 10.04.2026
    form.txtFields[2]->setText(QStringLiteral("D1"));
    form.txtFields[3]->setText(QStringLiteral("JD"));
    form.DTPicker1->setDate(QDate(2026, 5, 20));
    form.CheckTVAINC->setChecked(true);
    form.cmdClose->click();

    vouchers::frmDiverse& again = open();
    EXPECT_EQ(again.DTPicker1->date(), QDate(2026, 5, 20));
    EXPECT_TRUE(again.CheckTVAINC->isChecked());
    again.cmdSalvare->click();
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(DATE(DATASCAD) || ' ' || TVAINC, "
                                       "'; ') FROM Vu_LINII"))
                  .toText(),
              QStringLiteral("2026-05-20 -1; 2026-05-20 -1"));
}

// A window that cannot load reports it and stays closed.
TEST_F(VoucherHeader, FailedLoadLeavesTheWindowClosed) {
    db.execute(QStringLiteral("DROP TABLE vu_Div"));
    EXPECT_EQ(vouchers::frmDiverse::deschide(), nullptr);
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("in procedura Form_Load din Form frmDiverse")));
}

}  // namespace
