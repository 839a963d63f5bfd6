#include <gtest/gtest.h>
#include <signal.h>

#include <vector>

#include "closing/ReopeningChecks.h"
#include "closing/YearReopening.h"
#include "data/CurrencyItems.h"
#include "platform/AppInfo.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/ChildProcess.h"
#include "support/JournalTotals.h"
#include "support/LoggedInCompany.h"
#include "support/Messages.h"
#include "support/StopInStatement.h"
#include "vat/declarations/ReturnRun.h"
#include "vat/declarations/ReturnUnread.h"
#include "vat/journals/ColumnAssignment.h"
#include "vat/journals/JournalRun.h"

using closing::ReopeningMessage;
using closing::ReopeningRequest;
using platform::Variant;

namespace {

const QDate kInchidere(2009, 12, 31);
const QString kSucces = QStringLiteral("Operatia de redeschidere s-a desfasurat cu succes !|64|");

struct Linie {
    int ndi = 1;
    QString data = QStringLiteral("2009-06-01");
    QString cont;
    double debit = 0;
    double credit = 0;
    Variant cod = QStringLiteral("LEI");
    double devDebit = 0;
    double devCredit = 0;
    Variant tert = Variant::null();
    Variant marca = Variant::null();
    Variant litm = Variant::null();
    Variant doc = QStringLiteral("D1");
    Variant curs = Variant::null();
    Variant scadenta = Variant::null();
    Variant codbug = Variant::null();
    int tvainc = 0;
    Variant jurnal = Variant::null();
};

class YearReopening : public ::testing::Test {
protected:
    void SetUp() override {
        db.open(login.company.path());
        years(QStringLiteral("2009-01-01"), QStringLiteral("2009-12-31"),
              QStringLiteral("2010-01-01"), QStringLiteral("2010-12-31"));
    }

    void years(const QString& in, const QString& sn, const QString& in1, const QString& sn1) {
        db.execute(QStringLiteral("UPDATE vu_PAR SET DATAIN = ?, DATASN = ?, DATAIN1 = ?, "
                                  "DATASN1 = ?, DATAIC = ?, DATASC = ?"),
                   {in, sn, in1, sn1, in, sn});
    }

    void add(const Linie& l) {
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, "
                           "CREDIT, COD, DEVDEBIT, DEVCREDIT, TERT, MARCA, LITM, DOC, CURS, "
                           "DATASCAD, CODBUG, TVAINC, JURNAL) "
                           "VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {l.ndi, l.data, l.cont, l.debit, l.credit, l.cod, l.devDebit, l.devCredit, l.tert,
             l.marca, l.litm, l.doc, l.curs, l.scadenta, l.codbug, l.tvainc, l.jurnal});
    }

    // A line of purchase F1 of 10 December 2009 under VAT on collection, note 2.
    static Linie purchase(Linie l) {
        l.ndi = 2;
        l.data = QStringLiteral("2009-12-10");
        l.doc = QStringLiteral("F1");
        l.tvainc = -1;
        return l;
    }

    QStringList rows(const QString& sql) {
        QStringList out;
        for (platform::db::Recordset r = db.query(sql); !r.eof(); r.moveNext()) {
            QStringList fields;
            for (int i = 0; i < r.fieldCount(); ++i)
                fields << (r.value(i).isNull() ? QStringLiteral("-") : r.value(i).toText());
            out << fields.join(QLatin1Char(' '));
        }
        return out;
    }

    // The opening note by line: number, account, amounts, currency, rate, partner, reference.
    QStringList note() {
        return rows(QStringLiteral(
            "SELECT NRLINIE, CONT, DEBIT || '/' || CREDIT, DEVDEBIT || '/' || DEVCREDIT, COD, "
            "CURS || '', TERT, MARCA FROM Vu_LINII WHERE DOC = 'REDESCHIDERE' ORDER BY NRLINIE"));
    }

    QString dates() {
        return rows(QStringLiteral("SELECT DATAIN || ' ' || DATASN || ' ' || DATAIN1 || ' ' || "
                                   "DATASN1 || ' ' || DATAIC || ' ' || DATASC FROM vu_PAR"))
            .join(QLatin1Char(';'));
    }

    // Every line and the dates, to tell that nothing was written.
    QStringList state() {
        return rows(QStringLiteral("SELECT * FROM Vu_LINII ORDER BY rowid")) << dates();
    }

    bool reopen(bool componentaSold = false, const closing::WorkUnderLock& work = {}) {
        ReopeningRequest request;
        request.closingDate = kInchidere;
        request.componentaSold = componentaSold;
        request.roots.clienti = QStringLiteral("4111");
        request.roots.furnizori = QStringLiteral("401");
        request.roots.debitori = QStringLiteral("461");
        request.roots.creditori = QStringLiteral("462");
        request.roots.avansTrezorerie = QStringLiteral("542");
        request.tvaNeexigibila = QStringLiteral("4428");
        return closing::SalvareInDiverse(request, work);
    }

    // The collection journal of `parte` for the month of 2010: date, document, total, base and
    // VAT, then what was paid of them, the balances left and the payment's document.
    QStringList collectionJournal(vat::Parte parte, int month) {
        vat::CerereJurnal j;
        j.parte = parte;
        j.inceput = QDate(2010, month, 1);
        j.sfarsit = j.inceput.addMonths(1).addDays(-1);
        j.laIncasare = true;
        j.utilizator = QStringLiteral("ana");
        j.inceputExercitiu = QDate(2010, 1, 1);
        j.conturi.furnizori = QStringLiteral("401");
        j.conturi.clienti = QStringLiteral("4111");
        j.conturi.tvaCumparare = QStringLiteral("4426");
        j.conturi.tvaVanzare = QStringLiteral("4427");
        j.conturi.tvaNeexigibila = QStringLiteral("4428");
        j.clasaVenituri = 7;
        if (vat::construiesteJurnal(db, j).eroare) return {QStringLiteral("error")};
        return rows(QStringLiteral("SELECT DATA, NDP, TOTAL, COL6, COL7, COL10, COL11, COL12, "
                                   "COL13, COL14, SOLDI, DOCPL FROM %1 WHERE UTILIZATOR = 'ana' "
                                   "ORDER BY ID")
                        .arg(vat::tabelJurnal(parte)));
    }

    // The messages shown, "text|buttons|title", the program's name as the title left out.
    QStringList messages() {
        QStringList out;
        for (const QString& m : testsupport::takeMessages(responder))
            out << (m.endsWith(QLatin1Char('|') + platform::productName())
                        ? m.chopped(platform::productName().size())
                        : m);
        return out;
    }

    testsupport::LoggedInCompany login;
    platform::db::Connection db;
    platform::ScriptedResponder responder;
};

// The note is dated the day after the closing date and the year rolls on; every line up to the
// closing date goes (one at 10:00 on it too), lines after it stay with their numbers and the
// note takes the next one. A line without DOC is carried, a Null or empty COD is lei; class 9
// lines are not carried; an account whose lei cancel out over its currencies keeps each of them
// while a currency is left, and a currency at 0 lei is carried for what is left of it.
TEST_F(YearReopening, NoteDatedTheNewYearAndTheDatesRollOn) {
    const struct {
        QDate closing;
        const char *in, *in1, *sn1;
        QString dates;
    } cases[] = {
        {kInchidere, "2009-01-01", "2010-01-01", "2010-12-31",
         "2010-01-01 2010-12-31 2011-01-01 2011-12-31 2010-01-01 2010-12-31"},
        {QDate(2010, 2, 28), "2009-03-01", "2010-03-01", "2011-02-28",
         "2010-03-01 2011-02-28 2011-03-01 2012-02-29 2010-03-01 2011-02-28"},
    };
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        years(QString::fromLatin1(c.in), c.closing.toString(Qt::ISODate),
              QString::fromLatin1(c.in1), QString::fromLatin1(c.sn1));
        const QString day = c.closing.toString(Qt::ISODate);
        const QString next = c.closing.addDays(1).toString(Qt::ISODate);
        add({.ndi = 3, .data = day + QStringLiteral(" 10:00:00"), .cont = "5121", .debit = 100});
        add({.ndi = 3, .data = day, .cont = "1012", .credit = 100});
        add({.ndi = 2,
             .cont = "5121",
             .debit = 50,
             .cod = Variant::null(),
             .doc = Variant::null()});
        add({.ndi = 2, .cont = "1012", .credit = 50, .cod = QString()});
        add({.ndi = 4, .cont = "901", .debit = 30});
        add({.ndi = 4, .cont = "902", .credit = 30});
        add({.ndi = 5, .cont = "5124", .debit = 100, .cod = "EUR", .devDebit = 20});
        add({.ndi = 5, .cont = "5124", .credit = 100});
        add({.ndi = 6, .cont = "5125", .cod = "EUR", .devDebit = 10});
        add({.ndi = 9, .data = next, .cont = "5311", .debit = 7});
        add({.ndi = 9, .data = next, .cont = "1012", .credit = 7});

        ReopeningRequest request;
        request.closingDate = c.closing;
        EXPECT_TRUE(closing::SalvareInDiverse(request, {}));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(note(),
                  (QStringList{
                      "1 1012 0.0/150.0 0.0/0.0 LEI 0.0 - ", "2 5121 150.0/0.0 0.0/0.0 LEI 0.0 - ",
                      "3 5124 100.0/0.0 20.0/0.0 EUR 0.0 - ", "4 5124 0.0/100.0 0.0/0.0 LEI 0.0 - ",
                      "5 5125 0.0/0.0 10.0/0.0 EUR 0.0 - "}));
        EXPECT_EQ(
            rows(QStringLiteral("SELECT DISTINCT NDI, JURNAL, DATAINR || ' ' || DATASCAD, EXPL, "
                                "LITM || '.' || CODBUG || '.' || CODOPER FROM Vu_LINII "
                                "WHERE DOC = 'REDESCHIDERE'")),
            QStringList{QStringLiteral("10 OD %1 %1 REDESCHIDERE ..0").arg(next)});
        EXPECT_EQ(rows(QStringLiteral("SELECT NDI, CONT FROM Vu_LINII WHERE DOC = 'D1' "
                                      "ORDER BY CONT")),
                  (QStringList{"9 1012", "9 5311"}));
        EXPECT_EQ(dates(), c.dates);
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    }
}

// A currency balance is carried at its book value in lei beside its currency balance, CURS 0,
// with or without a revaluation in the year: the revaluation lines count in the balances and no
// rate is read. A: the revalued bank account in one EUR line holding the revaluation's lei, the
// stock at its cost, the supplier paid in full at 0 over its currencies not carried; a lei bank
// account that paid in EUR keeps its lei apart; B: an invoice
// whose supplier item was revalued opens balanced, by balances in one EUR line under its reference
// holding the revaluation's lei.
TEST_F(YearReopening, CurrencyAtBookValueWithOrWithoutRevaluation) {
    const std::vector<Linie> bank = {
        {.cont = "5124", .debit = 4200, .cod = "EUR", .devDebit = 1000, .curs = 4.2},
        {.cont = "1012", .credit = 4200}};
    const std::vector<Linie> bankRevalued = {
        {.ndi = 2, .data = "2009-12-31", .cont = "5124", .debit = 50, .doc = "Reevaluare"},
        {.ndi = 2, .data = "2009-12-31", .cont = "765", .credit = 50, .doc = "REEVALUARE"},
        {.ndi = 3, .data = "2009-12-31", .cont = "765", .debit = 50, .doc = "INCHIDERE"},
        {.ndi = 3, .data = "2009-12-31", .cont = "121", .credit = 50, .doc = "INCHIDERE"}};
    // A line of supplier 7 on its invoice F1.
    const auto f1 = [](Linie l) {
        l.tert = 7;
        l.marca = QStringLiteral("F1");
        return l;
    };
    const std::vector<Linie> invoice = {
        {.ndi = 2, .cont = "371", .debit = 4900, .cod = "EUR", .devDebit = 1000, .curs = 4.9},
        f1({.ndi = 2,
            .cont = "401",
            .credit = 4900,
            .cod = "EUR",
            .devCredit = 1000,
            .curs = 4.9})};
    const std::vector<Linie> caseA = {
        {.ndi = 1, .cont = "5124", .debit = 9900, .cod = "EUR", .devDebit = 2000, .curs = 4.95},
        {.ndi = 1, .cont = "1012", .credit = 9900},
        f1({.ndi = 3, .cont = "401", .debit = 5000, .cod = "EUR", .devDebit = 1000, .curs = 5}),
        {.ndi = 3, .cont = "5124", .credit = 5000, .cod = "EUR", .devCredit = 1000, .curs = 5},
        {.ndi = 4, .cont = "665", .debit = 100},
        f1({.ndi = 4, .cont = "401", .credit = 100}),
        {.ndi = 5, .data = "2009-12-31", .cont = "5124", .debit = 100, .doc = "REEVALUARE"},
        {.ndi = 5, .data = "2009-12-31", .cont = "765", .credit = 100, .doc = "REEVALUARE"},
        {.ndi = 6, .data = "2009-12-31", .cont = "121", .debit = 100, .doc = "INCHIDERE"},
        {.ndi = 6, .data = "2009-12-31", .cont = "665", .credit = 100, .doc = "INCHIDERE"},
        {.ndi = 6, .data = "2009-12-31", .cont = "765", .debit = 100, .doc = "INCHIDERE"},
        {.ndi = 6, .data = "2009-12-31", .cont = "121", .credit = 100, .doc = "INCHIDERE"}};
    const std::vector<Linie> caseB = {
        {.ndi = 5, .data = "2009-12-31", .cont = "665", .debit = 100, .doc = "REEVALUARE"},
        f1({.ndi = 5, .data = "2009-12-31", .cont = "401", .credit = 100, .doc = "REEVALUARE"}),
        {.ndi = 6, .data = "2009-12-31", .cont = "121", .debit = 100, .doc = "INCHIDERE"},
        {.ndi = 6, .data = "2009-12-31", .cont = "665", .credit = 100, .doc = "INCHIDERE"}};
    const QStringList noteB = {"1 121 100.0/0.0 0.0/0.0 LEI 0.0 - ",
                               "2 371 4900.0/0.0 1000.0/0.0 EUR 0.0 - "};
    const struct {
        const char* name;
        std::vector<std::vector<Linie>> lines;
        bool componentaSold;
        QStringList note;
    } cases[] = {
        {"bank",
         {bank},
         false,
         {"1 1012 0.0/4200.0 0.0/0.0 LEI 0.0 - ", "2 5124 4200.0/0.0 1000.0/0.0 EUR 0.0 - "}},
        {"bank revalued",
         {bank, bankRevalued},
         false,
         {"1 1012 0.0/4200.0 0.0/0.0 LEI 0.0 - ", "2 121 0.0/50.0 0.0/0.0 LEI 0.0 - ",
          "3 5124 4250.0/0.0 1000.0/0.0 EUR 0.0 - "}},
        {"lei bank paying in EUR",
         {{{.cont = "5121", .debit = 10000},
           {.cont = "1012", .credit = 10000},
           {.ndi = 2, .cont = "5121", .credit = 1000, .cod = "EUR", .devCredit = 200},
           {.ndi = 2, .cont = "371", .debit = 1000, .cod = "EUR", .devDebit = 200}}},
         false,
         {"1 1012 0.0/10000.0 0.0/0.0 LEI 0.0 - ", "2 371 1000.0/0.0 200.0/0.0 EUR 0.0 - ",
          "3 5121 0.0/1000.0 0.0/200.0 EUR 0.0 - ", "4 5121 10000.0/0.0 0.0/0.0 LEI 0.0 - "}},
        {"A",
         {caseA, invoice},
         false,
         {"1 1012 0.0/9900.0 0.0/0.0 LEI 0.0 - ", "2 371 4900.0/0.0 1000.0/0.0 EUR 0.0 - ",
          "3 5124 5000.0/0.0 1000.0/0.0 EUR 0.0 - "}},
        {"B",
         {invoice, caseB},
         false,
         noteB + QStringList{"3 401 0.0/5000.0 0.0/1000.0 EUR 0.0 7 F1"}},
        {"B by open lines",
         {invoice, caseB},
         true,
         noteB + QStringList{"3 401 0.0/4900.0 0.0/1000.0 EUR 4.9 7 F1",
                             "4 401 0.0/100.0 0.0/0.0 EUR 0.0 7 F1"}},
    };
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM vu_VAL2"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        db.execute(QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES ('EUR', ?, 5)"),
                   {QStringLiteral("2009-12-31")});
        for (const std::vector<Linie>& group : c.lines)
            for (const Linie& l : group) add(l);
        EXPECT_TRUE(reopen(c.componentaSold)) << c.name;
        EXPECT_EQ(messages(), QStringList{kSucces}) << c.name;
        EXPECT_EQ(note(), c.note) << c.name;
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList()) << c.name;
    }
}

// A currency balance at 0 lei is carried while its currency balance is not 0: client 2 owing
// 20 EUR, invoiced 1,000 EUR at 4.90 and paid 980 EUR at 5.00, and a cash account whose lei went
// out with 80 of its 100 EUR. An account whose lei cancel out over its currencies, each currency
// at 0, is not carried.
TEST_F(YearReopening, CurrencyLeftAtZeroLeiCarried) {
    add({.ndi = 1, .cont = "4111", .debit = 4900, .cod = "EUR", .devDebit = 1000, .tert = 2});
    add({.ndi = 1, .cont = "121", .credit = 4900});
    add({.ndi = 2, .cont = "5124", .debit = 4900, .cod = "EUR", .devDebit = 980});
    add({.ndi = 2, .cont = "4111", .credit = 4900, .cod = "EUR", .devCredit = 980, .tert = 2});
    add({.ndi = 3, .cont = "5314", .debit = 500, .cod = "EUR", .devDebit = 100});
    add({.ndi = 3, .cont = "1012", .credit = 500});
    add({.ndi = 4, .cont = "5314", .credit = 500, .cod = "EUR", .devCredit = 80});
    add({.ndi = 4, .cont = "1012", .debit = 500});
    add({.ndi = 5, .cont = "5125", .debit = 100, .cod = "EUR"});
    add({.ndi = 5, .cont = "5125", .credit = 100});
    EXPECT_TRUE(reopen());
    EXPECT_EQ(messages(), QStringList{kSucces});
    EXPECT_EQ(note(),
              (QStringList{
                  "1 121 0.0/4900.0 0.0/0.0 LEI 0.0 - ", "2 5124 4900.0/0.0 980.0/0.0 EUR 0.0 - ",
                  "3 5314 0.0/0.0 20.0/0.0 EUR 0.0 - ", "4 4111 0.0/0.0 20.0/0.0 EUR 0.0 2 "}));
}

// A document paid in part in another currency reads the same after the reopening, both ways: P1,
// 1,000 USD at 4,40, paid 440 EUR at 5,00 (2,200 lei, 500 USD that day), owes 500 USD and 2,200
// lei.
TEST_F(YearReopening, AnItemPaidInAnotherCurrencyReadsTheSame) {
    db.execute(
        QStringLiteral("INSERT INTO vu_VAL2 VALUES ('USD', '2009-06-01', 4.4), "
                       "('EUR', '2009-06-01', 5)"));
    add({.ndi = 1,
         .cont = "401",
         .credit = 4400,
         .cod = "USD",
         .devCredit = 1000,
         .tert = 2,
         .marca = "P1"});
    add({.ndi = 1, .cont = "371", .debit = 4400});
    add({.ndi = 2,
         .cont = "401",
         .debit = 2200,
         .cod = "EUR",
         .devDebit = 440,
         .tert = 2,
         .marca = "P1"});
    add({.ndi = 2, .cont = "5124", .credit = 2200, .cod = "EUR", .devCredit = 440});
    const auto citeste = [&]() {
        const data::ValoareArticol v = data::valoareDeschisa(
            db, 2, QStringLiteral("401"), QStringLiteral("P1"), QStringLiteral("USD"));
        return QStringLiteral("%1 lei %2 USD").arg(v.lei).arg(v.valuta);
    };
    ASSERT_EQ(citeste(), QStringLiteral("-2200 lei -500 USD"));
    db.execute(QStringLiteral("CREATE TABLE anul AS SELECT * FROM Vu_LINII"));
    for (const bool componentaSold : {false, true}) {
        SCOPED_TRACE(componentaSold);
        ASSERT_TRUE(reopen(componentaSold));
        EXPECT_EQ(citeste(), QStringLiteral("-2200 lei -500 USD"));
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; INSERT INTO Vu_LINII SELECT * FROM anul"));
        years(QStringLiteral("2009-01-01"), QStringLiteral("2009-12-31"),
              QStringLiteral("2010-01-01"), QStringLiteral("2010-12-31"));
    }
}

// The currency the reopening stores is whole bani, both ways, while each item reads the same at
// the ban: F1, 3 USD for 13,20 lei, paid 0,02 lei three times (each settling 0,0045 USD, the three
// 0,0136), and F2, 100 USD for 440 lei, paid 100 lei (22,7273 USD).
TEST_F(YearReopening, CarriedCurrencyIsWholeBani) {
    db.execute(QStringLiteral("INSERT INTO vu_VAL2 VALUES ('USD', '2009-06-01', 4.4)"));
    const struct {
        const char* marca;
        double lei;
        double usd;
        std::vector<double> plati;
    } documente[] = {{"F1", 13.2, 3, {0.02, 0.02, 0.02}}, {"F2", 440, 100, {100}}};
    int ndi = 0;
    for (const auto& d : documente) {
        add({.ndi = ++ndi,
             .cont = "401",
             .credit = d.lei,
             .cod = "USD",
             .devCredit = d.usd,
             .tert = 2,
             .marca = d.marca});
        add({.ndi = ndi, .cont = "371", .debit = d.lei});
        for (const double p : d.plati) {
            add({.ndi = ++ndi, .cont = "401", .debit = p, .tert = 2, .marca = d.marca});
            add({.ndi = ndi, .cont = "5121", .credit = p});
        }
    }
    const auto citeste = [&]() {
        QStringList out;
        for (const auto& d : documente) {
            const data::ValoareArticol v = data::valoareDeschisa(
                db, 2, QStringLiteral("401"), QString::fromLatin1(d.marca), QStringLiteral("USD"));
            out << QStringLiteral("%1 %2 lei %3 USD")
                       .arg(QString::fromLatin1(d.marca))
                       .arg(platform::laBan(v.lei))
                       .arg(platform::laBan(v.valuta));
        }
        return out;
    };
    const QStringList inainte = citeste();
    ASSERT_EQ(inainte, (QStringList{"F1 -13.14 lei -2.99 USD", "F2 -340 lei -77.27 USD"}));
    db.execute(QStringLiteral("CREATE TABLE anul AS SELECT * FROM Vu_LINII"));
    for (const bool componentaSold : {false, true}) {
        SCOPED_TRACE(componentaSold);
        ASSERT_TRUE(reopen(componentaSold));
        EXPECT_EQ(rows(QStringLiteral("SELECT NRLINIE, DEVDEBIT, DEVCREDIT FROM Vu_LINII WHERE "
                                      "round(DEVDEBIT * 100) <> round(DEVDEBIT * 100, 6) OR "
                                      "round(DEVCREDIT * 100) <> round(DEVCREDIT * 100, 6)")),
                  QStringList());
        EXPECT_EQ(citeste(), inainte);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; INSERT INTO Vu_LINII SELECT * FROM anul"));
        years(QStringLiteral("2009-01-01"), QStringLiteral("2009-12-31"),
              QStringLiteral("2010-01-01"), QStringLiteral("2010-12-31"));
    }
}

// A treasury account holding two currencies carries each revaluation's lei with the currency its
// explanation names, as the revaluation tells them: 5314 holds 100 EUR (490 lei, revalued +10)
// and 100 USD (440 lei, revalued +5), and opens at 500 lei for its EUR and 445 for its USD.
TEST_F(YearReopening, RevaluationLeiOfATwoCurrencyAccountOpenWithTheirCurrency) {
    add({.ndi = 1, .cont = "5314", .debit = 490, .cod = "EUR", .devDebit = 100});
    add({.ndi = 1, .cont = "5314", .debit = 440, .cod = "USD", .devDebit = 100});
    add({.ndi = 1, .cont = "1012", .credit = 930});
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, EXPL, DEBIT, CREDIT, COD, DOC) VALUES "
        "(2, 1, '2009-12-31', '5314', 'EUR REEVALUARE 5', 10, 0, 'LEI', 'REEVALUARE'), "
        "(2, 2, '2009-12-31', '5314', 'USD REEVALUARE 4,45', 5, 0, 'LEI', 'REEVALUARE'), "
        "(2, 3, '2009-12-31', '1012', 'REEVALUARE', 0, 15, 'LEI', 'REEVALUARE')"));
    EXPECT_TRUE(reopen());
    EXPECT_EQ(messages(), QStringList{kSucces});
    EXPECT_EQ(note(), (QStringList{"1 1012 0.0/945.0 0.0/0.0 LEI 0.0 - ",
                                   "2 5314 500.0/0.0 100.0/0.0 EUR 0.0 - ",
                                   "3 5314 445.0/0.0 100.0/0.0 USD 0.0 - "}));
}

// Items whose lei no rate of their currency gives are carried as they stand and named after the
// success message, with what to do, in both options: B1 (1,000 EUR at 4,90) paid 4,950 lei, its
// difference not booked, and E1 and E2, carried at 0 lei for 1,000 EUR by an earlier revision,
// E2 paid 2,450 lei since (its 1,000 EUR carried beside the lei, not lost).
TEST_F(YearReopening, ItemsNoRateReadsAreCarriedAsTheyStandAndNamed) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (2, 'Beta', 'F'); "
                       "INSERT INTO vu_VAL2 VALUES ('EUR', '2009-06-01', 4.9)"));
    for (const bool componentaSold : {false, true}) {
        SCOPED_TRACE(componentaSold);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM Vu_RedeschidereDocumente"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        const auto beta = [](Linie l) {
            l.tert = 2;
            return l;
        };
        add(beta({.ndi = 1,
                  .data = "2009-01-01",
                  .cont = "401",
                  .cod = "EUR",
                  .devCredit = 1000,
                  .marca = QStringLiteral("E1"),
                  .doc = QStringLiteral("REDESCHIDERE")}));
        add(beta({.ndi = 1,
                  .data = "2009-01-01",
                  .cont = "401",
                  .cod = "EUR",
                  .devCredit = 1000,
                  .marca = QStringLiteral("E2"),
                  .doc = QStringLiteral("REDESCHIDERE")}));
        add({.ndi = 1, .data = "2009-01-01", .cont = "371"});
        add(beta({.ndi = 5,
                  .data = "2009-07-01",
                  .cont = "401",
                  .debit = 2450,
                  .marca = QStringLiteral("E2")}));
        add({.ndi = 5, .data = "2009-07-01", .cont = "5121", .credit = 2450});
        add(beta({.ndi = 2,
                  .cont = "401",
                  .credit = 4900,
                  .cod = "EUR",
                  .devCredit = 1000,
                  .marca = QStringLiteral("B1")}));
        add({.ndi = 2, .cont = "371", .debit = 4900});
        add(beta({.ndi = 3,
                  .data = "2009-07-01",
                  .cont = "401",
                  .debit = 4950,
                  .marca = QStringLiteral("B1")}));
        add({.ndi = 3, .data = "2009-07-01", .cont = "5121", .credit = 4950});
        add({.ndi = 4, .data = "2009-01-01", .cont = "5121", .debit = 4950});
        add({.ndi = 4, .data = "2009-01-01", .cont = "1012", .credit = 4950});
        EXPECT_TRUE(reopen(componentaSold));
        EXPECT_EQ(messages(),
                  (QStringList{kSucces,
                               "Documentele in valuta de mai jos au fost preluate in nota de "
                               "redeschidere cu sumele lor, dar valoarea lor in lei nu este suma "
                               "in valuta la niciun curs pe care l-a avut deviza.\n"
                               "401 Beta B1: 0,00 EUR, 50,00 lei\n"
                               "401 Beta E1: -1.000,00 EUR, 0,00 lei\n"
                               "401 Beta E2: -1.000,00 EUR, 2.450,00 lei\n"
                               "Inregistrati in Diverse diferenta de curs a fiecarui document (665 "
                               "sau 765) sau corectati-i valoarea in lei.|48|"}));
        EXPECT_EQ(
            rows(QStringLiteral(
                "SELECT MARCA, COD, total(DEBIT - CREDIT), total(DEVDEBIT - DEVCREDIT) FROM "
                "Vu_LINII WHERE CONT = '401' GROUP BY MARCA, COD ORDER BY MARCA, COD")),
            (QStringList{"B1 EUR 50 0", "E1 EUR 0 -1000", "E2 EUR 0 -1000", "E2 LEI 2450 0"}));
    }
}

// An item carried with lei beside its currency reads the same after the reopening, kept in lei
// or not as before, in both options: of Beta, each paid 100 lei before its invoice at 4,41, F1
// (628,52 USD) revalued by 18,86 lei and paid 555,47 EUR for 2.771,80 lei (628,5261 USD at
// 4,41), unread for its 0,01 USD beside 81,17 lei, and F2 (100 USD) paid 90 USD, owing 10 USD
// at 44,10 lei.
TEST_F(YearReopening, ItemsWithLeiBesideTheirCurrencyReadTheSameAfter) {
    db.execute(
        QStringLiteral("INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (3, 'Beta', 'F'); "
                       "INSERT INTO vu_VAL2 VALUES ('USD', '2009-06-01', 4.41), "
                       "('USD', '2009-07-01', 4.41), ('EUR', '2009-07-01', 4.99), "
                       "('USD', '2009-06-30', 4.44)"));
    const auto beta = [](Linie l) {
        l.tert = 3;
        return l;
    };
    int ndi = 0;
    for (const char* marca : {"F1", "F2"}) {
        add(beta(
            {.ndi = ++ndi, .data = "2009-05-01", .cont = "401", .debit = 100, .marca = marca}));
        add({.ndi = ndi, .data = "2009-05-01", .cont = "5121", .credit = 100});
    }
    add(beta({.ndi = ++ndi,
              .cont = "401",
              .credit = 2771.77,
              .cod = "USD",
              .devCredit = 628.52,
              .marca = "F1"}));
    add(beta(
        {.ndi = ndi, .cont = "401", .credit = 441, .cod = "USD", .devCredit = 100, .marca = "F2"}));
    add({.ndi = ndi, .cont = "371", .debit = 3212.77});
    add(beta({.ndi = ++ndi,
              .data = "2009-06-30",
              .cont = "401",
              .credit = 18.86,
              .marca = "F1",
              .doc = QStringLiteral("REEVALUARE")}));
    add({.ndi = ndi, .data = "2009-06-30", .cont = "1012", .debit = 18.86});
    add(beta({.ndi = ++ndi,
              .data = "2009-07-01",
              .cont = "401",
              .debit = 2771.8,
              .cod = "EUR",
              .devDebit = 555.47,
              .marca = "F1"}));
    add(beta({.ndi = ndi,
              .data = "2009-07-01",
              .cont = "401",
              .debit = 396.9,
              .cod = "USD",
              .devDebit = 90,
              .marca = "F2"}));
    add({.ndi = ndi,
         .data = "2009-07-01",
         .cont = "5124",
         .credit = 3168.7,
         .cod = "EUR",
         .devCredit = 555.47});
    // Lei, the currency owed (none by an item kept in lei), the lei it is revalued from.
    const auto citeste = [&]() {
        QStringList out;
        for (const char* marca : {"F1", "F2"}) {
            const data::ValoareArticol v = data::valoareDeschisa(
                db, 3, QStringLiteral("401"), QString::fromLatin1(marca), QStringLiteral("USD"));
            const data::ValoareContabila c = data::valoareContabila(v, 4.41, 4.44);
            out << QStringLiteral("%1 %2 lei %3 USD, %4")
                       .arg(QString::fromLatin1(marca))
                       .arg(platform::laBan(v.lei))
                       .arg(v.tinutInLei() ? 0.0 : platform::laBan(v.valuta))
                       .arg(data::articolNecitit(v, 4.41, 4.44) ? QStringLiteral("unread")
                            : c.citire == data::CitireArticol::TinutInLei
                                ? QStringLiteral("kept in lei")
                                : QString::number(c.lei));
        }
        return out;
    };
    const QStringList inainte{"F1 81.17 lei 0.01 USD, unread", "F2 55.9 lei -10 USD, -44.1"};
    ASSERT_EQ(citeste(), inainte);
    db.execute(QStringLiteral("CREATE TABLE anul AS SELECT * FROM Vu_LINII"));
    for (const bool componentaSold : {false, true}) {
        SCOPED_TRACE(componentaSold);
        ASSERT_TRUE(reopen(componentaSold));
        EXPECT_EQ(citeste(), inainte);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; INSERT INTO Vu_LINII SELECT * FROM anul"));
        years(QStringLiteral("2009-01-01"), QStringLiteral("2009-12-31"),
              QStringLiteral("2010-01-01"), QStringLiteral("2010-12-31"));
    }
}

// Balances are compared in bani: lines that cancel out but for a remainder far below the ban
// (0.1 + 0.2 - 0.3) carry neither an account nor a partner.
TEST_F(YearReopening, RemainderBelowTheBanNotCarried) {
    for (const char* cont : {"5121", "4111"}) {
        add({.cont = cont, .debit = 0.1, .tert = 5});
        add({.cont = cont, .debit = 0.2, .tert = 5});
        add({.cont = cont, .credit = 0.3, .tert = 5});
    }
    add({.cont = "1012", .credit = 0.1});
    add({.cont = "1012", .credit = 0.2});
    add({.cont = "1012", .debit = 0.3});
    add({.cont = "5311", .debit = 10});
    add({.cont = "1012", .credit = 10});
    EXPECT_TRUE(reopen());
    EXPECT_EQ(messages(), QStringList{kSucces});
    EXPECT_EQ(note(), (QStringList{"1 1012 0.0/10.0 0.0/0.0 LEI 0.0 - ",
                                   "2 5311 10.0/0.0 0.0/0.0 LEI 0.0 - "}));
}

// The note balances as the journal check counts it: a journal off by 0.04 reopens, one off by
// 0.06 writes nothing.
TEST_F(YearReopening, NoteBalancedAtOneDecimal) {
    const struct {
        double debit;
        bool reopens;
    } cases[] = {{100.04, true}, {100.06, false}};
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        add({.cont = "5121", .debit = c.debit});
        add({.cont = "1012", .credit = 100});
        const QStringList before = state();
        EXPECT_EQ(reopen(), c.reopens) << c.debit;
        const QStringList shown = messages();
        EXPECT_EQ(shown.size(), 1);
        if (!c.reopens) {
            EXPECT_EQ(shown.value(0),
                      QStringLiteral("Nota de redeschidere este dezechilibrata: Total Debit <> "
                                     "Total Credit! Redeschiderea nu se poate efectua !\n"
                                     "Total Debit 100,06, Total Credit 100,00.|16|"));
            EXPECT_EQ(state(), before);
        }
    }
}

// The partner accounts by option: as one balance per account, partner and currency, or as their
// open lines one by one with their references (a blank mark is open, settled lines stay out, a
// zero line leaves a gap). A treasury advance goes with them either way. An open line keeps its
// due date (its day without one); a balance falls due on the note's day.
TEST_F(YearReopening, PartnerAccountsByOption) {
    const QStringList accounts = {"1 1012 0.0/2000.0 0.0/0.0 LEI 0.0 - ",
                                  "2 371 1740.0/0.0 0.0/0.0 LEI 0.0 - ",
                                  "3 5121 1400.0/0.0 0.0/0.0 LEI 0.0 - "};
    const struct {
        bool componentaSold;
        QStringList partners;
        QString dueDates;
    } cases[] = {
        {false,
         {"4 401 0.0/1240.0 0.0/0.0 LEI 0.0 7 ", "5 542 100.0/0.0 0.0/0.0 LEI 0.0 3 "},
         "1 2010-01-01;2 2010-01-01;3 2010-01-01;4 2010-01-01;5 2010-01-01"},
        {true,
         {"4 401 0.0/1000.0 0.0/0.0 LEI - 7 F1", "5 401 0.0/500.0 0.0/0.0 LEI - 7 F2",
          "6 401 300.0/0.0 0.0/0.0 LEI - 7 F1", "7 401 0.0/40.0 0.0/0.0 LEI - 7 F3",
          "9 542 100.0/0.0 0.0/0.0 LEI - 3 A1"},
         "1 2010-01-01;2 2010-01-01;3 2010-01-01;4 2009-07-15;5 2009-06-01;6 2009-06-01;"
         "7 2009-05-20;9 2009-06-01"},
    };
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        add({.ndi = 1, .cont = "5121", .debit = 2000});
        add({.ndi = 1, .cont = "1012", .credit = 2000});
        add({.ndi = 2,
             .cont = "401",
             .credit = 1000,
             .tert = 7,
             .marca = "F1",
             .scadenta = "2009-07-15"});
        add({.ndi = 2, .cont = "371", .debit = 1000});
        add({.ndi = 3, .cont = "401", .credit = 500, .tert = 7, .marca = "F2", .litm = ""});
        add({.ndi = 3, .cont = "371", .debit = 500});
        add({.ndi = 4, .cont = "401", .debit = 300, .tert = 7, .marca = "F1"});
        add({.ndi = 4, .cont = "5121", .credit = 300});
        add({.ndi = 5, .cont = "401", .credit = 200, .tert = 7, .marca = "F0", .litm = "A"});
        add({.ndi = 5, .cont = "371", .debit = 200});
        add({.ndi = 6, .cont = "401", .debit = 200, .tert = 7, .marca = "F0", .litm = "A"});
        add({.ndi = 6, .cont = "5121", .credit = 200});
        add({.ndi = 7,
             .data = "2009-05-20",
             .cont = "401",
             .credit = 40,
             .tert = 7,
             .marca = "F3",
             .litm = " ",
             .scadenta = ""});
        add({.ndi = 7, .cont = "371", .debit = 40});
        add({.ndi = 8, .cont = "401", .tert = 7, .marca = "F4"});
        add({.ndi = 9, .cont = "542", .debit = 100, .tert = 3, .marca = "A1"});
        add({.ndi = 9, .cont = "5121", .credit = 100});
        EXPECT_TRUE(reopen(c.componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(note(), accounts + c.partners) << c.componentaSold;
        EXPECT_EQ(rows(QStringLiteral("SELECT NRLINIE, DATASCAD || '' FROM Vu_LINII "
                                      "WHERE DOC = 'REDESCHIDERE' ORDER BY NRLINIE"))
                      .join(QLatin1Char(';')),
                  c.dueDates)
            << c.componentaSold;
    }
}

// Every account whose lines must name a partner opens per partner in both options, as the
// partner accounts do: an advance paid out of the till to partner 152 stays his.
TEST_F(YearReopening, AccountsThatTakeAPartnerOpenPerPartner) {
    const struct {
        bool componentaSold;
        QString advance;
    } cases[] = {
        {false, "2 542 0.0/500.0 0.0/0.0 LEI 0.0 152 "},
        {true, "2 542 0.0/500.0 0.0/0.0 LEI - 152 D7"},
    };
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        add({.data = "2009-12-14", .cont = "5311", .debit = 500});
        add({.data = "2009-12-14", .cont = "542", .credit = 500, .tert = 152, .marca = "D7"});
        EXPECT_TRUE(reopen(c.componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(note(), (QStringList{"1 5311 500.0/0.0 0.0/0.0 LEI 0.0 - ", c.advance}))
            << c.componentaSold;
    }
}

// Each account opens at its own balance, whatever the settled marks say: a payment on the
// synthetic 401 marked settled with the invoice on the analytic 401.00003, and an invoice of the
// year marked settled by its payment in the new year, are carried as they stand at the year's end.
TEST_F(YearReopening, EachAccountOpensAtItsOwnBalanceWhateverTheMarks) {
    // F2's marks after the reopening: the payment of 2010 settles the line carried under F2;
    // against a balance carried without its reference it settles nothing.
    const struct {
        bool componentaSold;
        QStringList partners;
        QStringList marks;
    } cases[] = {
        {false,
         {"3 401 800.0/0.0 0.0/0.0 LEI 0.0 3 ", "4 401.00003 0.0/1000.0 0.0/0.0 LEI 0.0 3 "},
         {"D1 -"}},
        {true,
         {"3 401 0.0/200.0 0.0/0.0 LEI - 3 F2", "4 401 1000.0/0.0 0.0/0.0 LEI - 3 F1",
          "5 401.00003 0.0/1000.0 0.0/0.0 LEI - 3 F1"},
         {"D1 A", "REDESCHIDERE A"}},
    };
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        const auto settled = [](Linie l) {
            l.tert = 3;
            l.litm = QStringLiteral("A");
            return l;
        };
        add(settled({.ndi = 1, .cont = "401.00003", .credit = 1000, .marca = "F1"}));
        add({.ndi = 1, .cont = "371", .debit = 1200});
        add(settled({.ndi = 2, .cont = "401", .debit = 1000, .marca = "F1"}));
        add({.ndi = 2, .cont = "5121", .credit = 1000});
        add(settled({.ndi = 1, .cont = "401", .credit = 200, .marca = "F2"}));
        add(settled({.ndi = 3, .data = "2010-01-15", .cont = "401", .debit = 200, .marca = "F2"}));
        add({.ndi = 3, .data = "2010-01-15", .cont = "5121", .credit = 200});
        EXPECT_TRUE(reopen(c.componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(note(), (QStringList{"1 371 1200.0/0.0 0.0/0.0 LEI 0.0 - ",
                                       "2 5121 0.0/1000.0 0.0/0.0 LEI 0.0 - "} +
                           c.partners))
            << c.componentaSold;
        EXPECT_EQ(rows(QStringLiteral("SELECT DOC, ifnull(LITM, '-') FROM Vu_LINII WHERE "
                                      "MARCA = 'F2' ORDER BY DOC")),
                  c.marks)
            << c.componentaSold;
    }
}

// Open lines carried one by one keep their documents' dates beside the new note, in place of
// those of the earlier reopening: a line of the year its own day, a line the earlier reopening
// carried the date kept for it (not one kept for another partner), whatever the due dates.
// Balances per partner keep none.
TEST_F(YearReopening, CarriedDocumentsKeepTheirDates) {
    const struct {
        bool componentaSold;
        QStringList documents;
    } cases[] = {
        {false, {}},
        {true, {"5 2 7 2008-11-03", "5 3 7 2009-01-01", "5 4 7 2009-06-01"}},
    };
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM Vu_RedeschidereDocumente"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        const Variant carried = QStringLiteral("REDESCHIDERE");
        add({.ndi = 1,
             .data = "2009-01-01",
             .cont = "401",
             .credit = 100,
             .tert = 7,
             .marca = "F1",
             .doc = carried,
             .scadenta = "2009-01-01"});
        add({.ndi = 2,
             .data = "2009-01-01",
             .cont = "401",
             .credit = 50,
             .tert = 7,
             .marca = "F2",
             .doc = carried,
             .scadenta = "2009-01-01"});
        add({.ndi = 3,
             .cont = "401",
             .credit = 30,
             .tert = 7,
             .marca = "F3",
             .scadenta = "2009-07-15"});
        add({.ndi = 4, .cont = "371", .debit = 180});
        db.execute(
            QStringLiteral("INSERT INTO Vu_RedeschidereDocumente (NDI, NRLINIE, TERT, "
                           "DATADOC) VALUES (1, 1, 7, '2008-11-03'), (2, 1, 9, "
                           "'2008-12-01')"));
        EXPECT_TRUE(reopen(c.componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(rows(QStringLiteral("SELECT NDI, NRLINIE, TERT, DATADOC || '' FROM "
                                      "Vu_RedeschidereDocumente ORDER BY NRLINIE")),
                  c.documents)
            << c.componentaSold;
    }
}

// Open partner lines without a partner stop the reopening line by line in one message naming
// their notes (number, date, document) and accounts and what to do; nothing is written, the
// dates stay. By balances the same year reopens.
TEST_F(YearReopening, OpenPartnerLineWithoutPartnerWritesNothing) {
    add({.ndi = 1, .cont = "5121", .debit = 120});
    add({.ndi = 1, .cont = "401", .credit = 20, .tert = 7, .marca = "F1"});
    add({.ndi = 1, .cont = "4111", .credit = 100, .marca = "F2"});
    add({.ndi = 2, .data = "2009-11-05", .cont = "419", .debit = 30, .doc = "AV 12"});
    add({.ndi = 2, .data = "2009-11-05", .cont = "419", .debit = 10, .doc = "AV 12"});
    add({.ndi = 2, .data = "2009-11-05", .cont = "5121", .credit = 40, .doc = "AV 12"});
    add({.ndi = 3, .data = "2009-11-06", .cont = "419", .credit = 5, .tert = 7, .doc = "AV 13"});
    add({.ndi = 3, .data = "2009-11-06", .cont = "5121", .debit = 5, .doc = "AV 13"});
    const QStringList before = state();
    EXPECT_FALSE(reopen(true));
    EXPECT_EQ(messages(),
              QStringList{"Conturile 4111, 419 au inregistrari fara tert. Redeschiderea cu "
                          "preluare componenta solduri nu se poate efectua !\n"
                          "Note cu linii fara tert:\n"
                          "Nota 1 din 01.06.2009, document D1: contul 4111\n"
                          "Nota 2 din 05.11.2009, document AV 12: contul 419\n"
                          "Asociati tertul acestor linii in nota lor (in \"Inregistrari\": "
                          "\"Transfer\" al notei, completati tertul, salvati nota) sau debifati "
                          "\"Preluare componenta solduri\", apoi reluati redeschiderea.|0|"});
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(reopen(false));
    EXPECT_EQ(messages(), QStringList{kSucces});
}

// Off-balance-sheet accounts posted against management accounts (class 9): the checks pass, the
// class 8 balance opens alone and class 9 does not, and the new year, holding that balance
// alone, passes the checks again. A balance-sheet account posted against class 9 is refused by
// the checks naming its note.
TEST_F(YearReopening, OffBalanceSheetAgainstClassNine) {
    const closing::ResultClasses classes{6, 7};
    for (const bool componentaSold : {false, true}) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        years(QStringLiteral("2009-01-01"), QStringLiteral("2009-12-31"),
              QStringLiteral("2010-01-01"), QStringLiteral("2010-12-31"));
        add({.ndi = 1, .cont = "8035", .debit = 1000});
        add({.ndi = 1, .cont = "901", .credit = 1000});
        add({.ndi = 2, .cont = "5121", .debit = 500});
        add({.ndi = 2, .cont = "1012", .credit = 500});
        EXPECT_EQ(closing::refuzSolduri(db, kInchidere, classes), QString());
        EXPECT_TRUE(reopen(componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(note(), (QStringList{"1 1012 0.0/500.0 0.0/0.0 LEI 0.0 - ",
                                       "2 5121 500.0/0.0 0.0/0.0 LEI 0.0 - ",
                                       "3 8035 1000.0/0.0 0.0/0.0 LEI 0.0 - "}))
            << componentaSold;
        EXPECT_EQ(closing::refuzSolduri(db, kInchidere.addYears(1), classes), QString());
    }

    db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
    add({.ndi = 1, .cont = "8035", .debit = 1000});
    add({.ndi = 1, .cont = "901", .credit = 1000});
    add({.ndi = 3, .data = "2009-04-01", .cont = "901", .debit = 30});
    add({.ndi = 3, .data = "2009-04-01", .cont = "1012", .credit = 30});
    EXPECT_EQ(closing::refuzSolduri(db, kInchidere, classes),
              QStringLiteral("Total Debit <> Total Credit! Redeschiderea nu se poate efectua !\n"
                             "Diferenta (Debit - Credit): -30,00.\n"
                             "Note dezechilibrate (Debit - Credit):\n"
                             "Nota 3 din 01.04.2009: -30,00\n"
                             "Conturile din clasele 8 si 9 nu intra in nota de redeschidere: "
                             "inregistrati-le doar intre ele, nu in corespondenta cu alte "
                             "conturi.\n"
                             "Corectati inregistrarile dezechilibrate, apoi reluati "
                             "redeschiderea."));
}

// The work under the lock runs inside the transaction: the checks before the note is read, the
// copy once it balances. A stop shows its message and writes nothing, an error takes the error
// box; the copy's messages come once the transaction has ended, before the reopening's own; what
// the checks wrote goes when the reopening is refused, and a refused note makes no copy.
TEST_F(YearReopening, WorkUnderTheLock) {
    add({.cont = "5121", .debit = 100});
    add({.cont = "1012", .credit = 100});
    const QStringList before = state();
    const auto copy = [](platform::db::Connection& db) -> std::vector<ReopeningMessage> {
        if (db.transactionDepth() != 1) throw platform::Error(1, "outside");
        return {{"Salvare cu succes a bazei de date Tavelo01.mdb", platform::kMsgInformation,
                 QString()}};
    };
    const struct {
        closing::WorkUnderLock work;
        QStringList messages;
    } cases[] = {
        {{.checks =
              [](platform::db::Connection&) {
                  throw closing::ReopeningStopped{{"Oprit", platform::kMsgCritical, "Salvare"}};
              },
          .beforeWrites = copy},
         {"Oprit|16|Salvare"}},
        {{.checks = {},
          .beforeWrites = [](platform::db::Connection&) -> std::vector<ReopeningMessage> {
              throw platform::Error(platform::kErrFileAccess, "Path/File access error");
          }},
         {"Path/File access error880 2Cont 5121Cod tert |16|SalvareInDiverse"}},
        {{.checks =
              [](platform::db::Connection& db) {
                  db.execute(
                      QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT) "
                                     "VALUES (2, '2009-07-01', '5311', 1)"));
              },
          .beforeWrites = copy},
         {"Nota de redeschidere este dezechilibrata: Total Debit <> Total Credit! "
          "Redeschiderea nu se poate efectua !\nTotal Debit 101,00, Total Credit 100,00.|16|"}},
        {{.checks =
              [](platform::db::Connection& db) {
                  if (db.transactionDepth() != 1) throw platform::Error(1, "outside");
              },
          .beforeWrites = copy},
         {"Salvare cu succes a bazei de date Tavelo01.mdb|64|", kSucces}},
    };
    for (const auto& c : cases) {
        const bool reopens = c.messages.last() == kSucces;
        EXPECT_EQ(reopen(false, c.work), reopens);
        EXPECT_EQ(messages(), c.messages);
        if (!reopens) {
            EXPECT_EQ(state(), before);
        }
    }
    EXPECT_EQ(note().size(), 2);
}

// A failure at the deletion of the closed year rolls back the note and the dates with it.
TEST_F(YearReopening, FailureAtTheDeletionLeavesJournalAndDates) {
    add({.cont = "5121", .debit = 100});
    add({.cont = "1012", .credit = 100});
    const QStringList before = state();
    db.execute(
        QStringLiteral("CREATE TEMP TRIGGER fail BEFORE DELETE ON main.Vu_LINII "
                       "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    EXPECT_FALSE(reopen());
    EXPECT_EQ(messages(), QStringList{"injected1440 2Cont 5121Cod tert |16|SalvareInDiverse"});
    EXPECT_EQ(state(), before);
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
}

// An instance killed during the deletion, the note and the dates written, leaves the file as it
// was and sound; the reopening then runs.
TEST_F(YearReopening, AKilledReopeningLeavesEverythingAsItWas) {
    add({.cont = "5121", .debit = 100});
    add({.cont = "1012", .credit = 100});
    const QStringList before = state();
    db.close();
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    testsupport::Pipe reached;
    testsupport::Pipe never;
    const pid_t child = testsupport::otherInstance([&] {
        platform::db::Connection own(login.company.path());
        testsupport::stopInTrigger(own,
                                   QStringLiteral("CREATE TEMP TRIGGER stop AFTER DELETE ON "
                                                  "main.Vu_LINII BEGIN SELECT stopHere(); END"),
                                   reached, never);
        reopen();
    });
    reached.wait();
    kill(child, SIGKILL);
    EXPECT_EQ(testsupport::exitCode(child), -1);

    db.open(login.company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), QStringLiteral("ok"));
    EXPECT_EQ(state(), before);
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
    EXPECT_TRUE(reopen());
    EXPECT_EQ(note().size(), 2);
}

}  // namespace

// Off-balance-sheet accounts (class 8) open as the balance-sheet classes do, class 9 does not;
// every carried balance and open line keeps its cost centre, a balance per cost centre.
TEST_F(YearReopening, OffBalanceSheetAndCostCentresCarried) {
    const QStringList accounts = {"1 1012 0.0/500.0 -  ", "2 5121 300.0/0.0 -  CC1",
                                  "3 5121 400.0/0.0 -  CC2", "4 8035 1000.0/0.0 -  ",
                                  "5 8039 0.0/1000.0 -  "};
    const struct {
        bool componentaSold;
        QString supplier;
    } cases[] = {{false, "6 401 0.0/200.0 7  CC2"}, {true, "6 401 0.0/200.0 7 F1 CC2"}};
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        add({.ndi = 1, .cont = "8035", .debit = 1000});
        add({.ndi = 1, .cont = "8039", .credit = 1000});
        add({.ndi = 2, .cont = "901", .debit = 70});
        add({.ndi = 2, .cont = "902", .credit = 70});
        add({.ndi = 3, .cont = "5121", .debit = 500, .codbug = "CC1"});
        add({.ndi = 3, .cont = "1012", .credit = 500});
        add({.ndi = 4, .cont = "5121", .credit = 200, .codbug = "CC1"});
        add({.ndi = 4, .cont = "5121", .debit = 400, .codbug = "CC2"});
        add({.ndi = 4, .cont = "401", .credit = 200, .tert = 7, .marca = "F1", .codbug = "CC2"});
        EXPECT_TRUE(reopen(c.componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(rows(QStringLiteral("SELECT NRLINIE, CONT, DEBIT || '/' || CREDIT, TERT, MARCA, "
                                      "CODBUG FROM Vu_LINII WHERE DOC = 'REDESCHIDERE' "
                                      "ORDER BY NRLINIE")),
                  accounts + QStringList{c.supplier})
            << c.componentaSold;
    }
}

// A purchase and a sale under VAT on collection, open at the year's end (the purchase paid in
// part, its VAT made exigible by a transfer typed by hand), open in the new year under their
// references and dates, flagged, with the VAT still pending on each, in both options; January's
// collection journals list their payments with that VAT, and February's no longer list them.
TEST_F(YearReopening, DocumentsOnCollectionCarriedToTheCollectionJournals) {
    const QStringList accounts = {"1 1012 0.0/5000.0 -   0",
                                  "2 121 0.0/1000.0 -   0",
                                  "3 371 1000.0/0.0 -   0",
                                  "4 4426 95.0/0.0 -   0",
                                  "6 4428 95.0/0.0 7 F1 2009-12-10 1",
                                  "7 4428 0.0/190.0 8 S1 2009-12-12 1",
                                  "8 5121 4405.0/0.0 -   0"};
    const struct {
        bool componentaSold;
        QStringList partners;
    } cases[] = {
        {false, {"10 401 0.0/595.0 7 F1 2009-12-10 1", "12 4111 1190.0/0.0 8 S1 2009-12-12 1"}},
        {true,
         {"9 401 0.0/1190.0 7 F1 2009-12-10 1", "10 401 595.0/0.0 7 F1 2009-12-20 1",
          "11 4111 1190.0/0.0 8 S1 2009-12-12 1"}},
    };
    db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, TIP) VALUES ('B01', 'B01', 'B')"));
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM Vu_RedeschidereDocumente"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        add({.cont = "5121", .debit = 5000});
        add({.cont = "1012", .credit = 5000});
        add(purchase({.cont = "371", .debit = 1000}));
        add(purchase({.cont = "4428.19", .debit = 190}));
        add(purchase({.cont = "401", .credit = 1190, .tert = 7}));
        add({.ndi = 3,
             .data = "2009-12-12",
             .cont = "4111",
             .debit = 1190,
             .tert = 8,
             .doc = "S1"});
        add({.ndi = 3, .data = "2009-12-12", .cont = "707", .credit = 1000, .doc = "S1"});
        add({.ndi = 3, .data = "2009-12-12", .cont = "4428.19", .credit = 190, .doc = "S1"});
        add({.ndi = 4,
             .data = "2009-12-20",
             .cont = "401",
             .debit = 595,
             .tert = 7,
             .marca = "F1",
             .doc = "OP0"});
        add({.ndi = 4, .data = "2009-12-20", .cont = "5121", .credit = 595, .doc = "OP0"});
        add({.ndi = 5, .data = "2009-12-20", .cont = "4426", .debit = 95});
        add({.ndi = 5, .data = "2009-12-20", .cont = "4428.19", .credit = 95});
        add({.ndi = 6, .data = "2009-12-31", .cont = "707", .debit = 1000, .doc = "INCHIDERE"});
        add({.ndi = 6, .data = "2009-12-31", .cont = "121", .credit = 1000, .doc = "INCHIDERE"});
        add({.ndi = 7,
             .data = "2010-01-15",
             .cont = "401",
             .debit = 595,
             .tert = 7,
             .marca = "F1",
             .doc = "OP1",
             .jurnal = "B01"});
        add({.ndi = 7,
             .data = "2010-01-15",
             .cont = "5121",
             .credit = 595,
             .doc = "OP1",
             .jurnal = "B01"});
        add({.ndi = 8,
             .data = "2010-01-20",
             .cont = "5121",
             .debit = 1190,
             .doc = "INC1",
             .jurnal = "B01"});
        add({.ndi = 8,
             .data = "2010-01-20",
             .cont = "4111",
             .credit = 1190,
             .tert = 8,
             .marca = "S1",
             .doc = "INC1",
             .jurnal = "B01"});
        EXPECT_TRUE(reopen(c.componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        EXPECT_EQ(rows(QStringLiteral(
                      "SELECT l.NRLINIE, substr(l.CONT, 1, 4), l.DEBIT || '/' || l.CREDIT, l.TERT, "
                      "l.MARCA, coalesce(d.DATADOC, ''), l.TVAINC <> 0 FROM Vu_LINII l "
                      "LEFT JOIN Vu_RedeschidereDocumente d ON d.NDI = l.NDI "
                      "AND d.NRLINIE = l.NRLINIE WHERE l.DOC = 'REDESCHIDERE' "
                      "ORDER BY l.NRLINIE")),
                  accounts + c.partners)
            << c.componentaSold;

        for (const vat::Parte parte : {vat::Parte::Cumparari, vat::Parte::Vanzari}) {
            const bool purchases = parte == vat::Parte::Cumparari;
            EXPECT_EQ(
                collectionJournal(parte, 1),
                QStringList{purchases ? "10.12.2009 F1 595 500 95 595 500 95 0 0 0 OP1"
                                      : "12.12.2009 S1 1190 1000 190 1190 1000 190 0 0 0 INC1"})
                << c.componentaSold << purchases;
            EXPECT_EQ(collectionJournal(parte, 2), QStringList()) << c.componentaSold << purchases;
        }
    }
}

// A sale of 1,190 EUR (5,950 lei) under VAT on collection, 2,380 lei of it paid in lei under its
// reference before the year's end and the VAT of that part made exigible (apart, or in the
// payment's note): it opens, in both options, with all the lei of its reference (3,570) beside
// the 714 EUR it still owes (the lei paid settled 476 EUR at its 5,00), nothing of it left
// unflagged, and the VAT of the open part pending (570); in
// January the rest is paid and the collection journal gives that VAT.
TEST_F(YearReopening, DocumentOnCollectionInACurrencyOpensWithAllTheLeiOfItsReference) {
    db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, TIP) VALUES ('B01', 'B01', 'B')"));
    for (const bool componentaSold : {false, true})
        for (const int transferNote : {5, 4}) {
            db.execute(
                QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM Vu_RedeschidereDocumente"));
            years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
            const auto client = [](Linie l) {
                l.tert = 8;
                l.marca = QStringLiteral("S1");
                return l;
            };
            add(client({.ndi = 3,
                        .data = "2009-12-12",
                        .cont = "4111",
                        .debit = 5950,
                        .cod = "EUR",
                        .devDebit = 1190,
                        .doc = "S1",
                        .curs = 5}));
            add({.ndi = 3, .data = "2009-12-12", .cont = "707", .credit = 5000, .doc = "S1"});
            add({.ndi = 3, .data = "2009-12-12", .cont = "4428.19", .credit = 950, .doc = "S1"});
            add(client({.ndi = 4, .data = "2009-12-20", .cont = "4111", .credit = 2380}));
            add({.ndi = 4, .data = "2009-12-20", .cont = "5121", .debit = 2380});
            add({.ndi = transferNote, .data = "2009-12-20", .cont = "4428.19", .debit = 380});
            add({.ndi = transferNote, .data = "2009-12-20", .cont = "4427", .credit = 380});
            add({.ndi = 6, .data = "2009-12-31", .cont = "707", .debit = 5000, .doc = "INCHIDERE"});
            add({.ndi = 6,
                 .data = "2009-12-31",
                 .cont = "121",
                 .credit = 5000,
                 .doc = "INCHIDERE"});
            // The rest paid in January.
            const auto january = [](Linie l) {
                l.ndi = 8;
                l.data = QStringLiteral("2010-01-20");
                l.doc = QStringLiteral("INC1");
                l.jurnal = QStringLiteral("B01");
                return l;
            };
            add(client(january({.cont = "4111", .credit = 3570})));
            add(january({.cont = "5121", .debit = 3570}));
            EXPECT_TRUE(reopen(componentaSold));
            EXPECT_EQ(messages(), QStringList{kSucces});
            EXPECT_EQ(rows(QStringLiteral(
                          "SELECT substr(CONT, 1, 4), TVAINC <> 0, MARCA, sum(DEBIT - CREDIT), "
                          "sum(DEVDEBIT - DEVCREDIT) FROM Vu_LINII WHERE DOC = 'REDESCHIDERE' "
                          "AND CONT NOT IN ('121', '4427', '5121') GROUP BY 1, 2, 3 ORDER BY 1")),
                      (QStringList{"4111 1 S1 3570 714", "4428 1 S1 -570 0"}))
                << componentaSold << transferNote;
            EXPECT_EQ(collectionJournal(vat::Parte::Vanzari, 1),
                      QStringList{"12.12.2009 S1 3570 3000 570 3570 3000 570 0 0 0 INC1"})
                << componentaSold << transferNote;
        }
}

// Documents under VAT on collection open at the year's end and carried, both options: purchase
// F1 of 1,190 lei, whose supplier accepts a bill on its reference in January (401 = 403) that the
// bank pays in February; sale S1 of 1,190 EUR booked at 5.00 (5,950 lei), collected 595 EUR at
// 5.10 in January and 595 EUR at 5.20 in February, the client's line at the day's lei. The bill
// pays F1 in February, not in January; each half of S1 pays half of it and makes 475 of its 950
// of VAT exigible.
TEST_F(YearReopening, CarriedDocumentsPaidByABillAndInACurrency) {
    db.execute(QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, TIP) VALUES ('B01', 'B01', 'B')"));
    for (const bool componentaSold : {false, true}) {
        db.execute(QStringLiteral("DELETE FROM Vu_LINII; DELETE FROM Vu_RedeschidereDocumente"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        add(purchase({.cont = "371", .debit = 1000}));
        add(purchase({.cont = "4428.19", .debit = 190}));
        add(purchase({.cont = "401", .credit = 1190, .tert = 7}));
        const auto sale = [](Linie l) {
            l.ndi = 3;
            l.data = QStringLiteral("2009-12-12");
            l.doc = QStringLiteral("S1");
            return l;
        };
        add(sale({.cont = "4111",
                  .debit = 5950,
                  .cod = "EUR",
                  .devDebit = 1190,
                  .tert = 8,
                  .marca = "S1",
                  .curs = 5}));
        add(sale({.cont = "707", .credit = 5000}));
        add(sale({.cont = "4428.19", .credit = 950}));
        add({.ndi = 6, .data = "2009-12-31", .cont = "707", .debit = 5000, .doc = "INCHIDERE"});
        add({.ndi = 6, .data = "2009-12-31", .cont = "121", .credit = 5000, .doc = "INCHIDERE"});
        // A note of the new year on F1 or S1, the partner's line first.
        const auto note = [this](int ndi, const char* data, const char* doc, Linie partner,
                                 Linie other) {
            for (Linie* l : {&partner, &other}) {
                l->ndi = ndi;
                l->data = QLatin1String(data);
                l->doc = QString::fromLatin1(doc);
                l->jurnal = QStringLiteral("B01");
                add(*l);
            }
        };
        const Variant f1 = QStringLiteral("F1");
        const Variant s1 = QStringLiteral("S1");
        note(7, "2010-01-15", "BO1", {.cont = "401", .debit = 1190, .tert = 7, .marca = f1},
             {.cont = "403", .credit = 1190, .tert = 7, .marca = f1});
        note(8, "2010-02-10", "OP1", {.cont = "403", .debit = 1190, .tert = 7, .marca = f1},
             {.cont = "5121", .credit = 1190});
        // 595 EUR of S1 collected at the day's rate.
        const auto collection = [&](int ndi, const char* data, const char* doc, double rate) {
            note(ndi, data, doc,
                 {.cont = "4111",
                  .credit = 595 * rate,
                  .cod = "EUR",
                  .devCredit = 595,
                  .tert = 8,
                  .marca = s1,
                  .curs = rate},
                 {.cont = "5121", .debit = 595 * rate});
        };
        collection(9, "2010-01-20", "INC1", 5.1);
        collection(10, "2010-02-20", "INC2", 5.2);
        EXPECT_TRUE(reopen(componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});
        const struct {
            vat::Parte parte;
            int month;
            const char* row;
        } months[] = {
            {vat::Parte::Cumparari, 1, "10.12.2009 F1 1190 1000 190 0 0 0 1000 190 0 -"},
            {vat::Parte::Cumparari, 2, "10.12.2009 F1 1190 1000 190 1190 1000 190 0 0 0 OP1"},
            {vat::Parte::Vanzari, 1, "12.12.2009 S1 5950 5000 950 2975 2500 475 2500 475 0 INC1"},
            {vat::Parte::Vanzari, 2, "12.12.2009 S1 5950 5000 950 2975 2500 475 0 0 2975 INC2"},
        };
        for (const auto& m : months)
            EXPECT_EQ(collectionJournal(m.parte, m.month), QStringList{m.row})
                << componentaSold << m.month;
    }
}

// December's VAT left unclosed is carried in the opening note, with customs duties: January's
// return, by either option, holds January's sale alone and names no document.
TEST_F(YearReopening, JanuarysReturnLeavesTheOpeningNoteOut) {
    for (const bool componentaSold : {false, true}) {
        SCOPED_TRACE(componentaSold);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        years("2009-01-01", "2009-12-31", "2010-01-01", "2010-12-31");
        const auto nota = [this](int ndi, const char* data, const char* doc,
                                 std::vector<std::tuple<const char*, double, double, int>> linii) {
            for (const auto& [cont, debit, credit, tert] : linii)
                add({.ndi = ndi,
                     .data = QString::fromLatin1(data),
                     .cont = QString::fromLatin1(cont),
                     .debit = debit,
                     .credit = credit,
                     .tert = tert ? Variant(tert) : Variant::null(),
                     .marca = tert ? Variant(QString::fromLatin1(doc)) : Variant::null(),
                     .doc = QString::fromLatin1(doc)});
        };
        nota(1, "2009-12-05", "SD12",
             {{"4111", 1210, 0, 2}, {"707", 0, 1000, 0}, {"4427.21", 0, 210, 0}});
        nota(2, "2009-12-06", "PD12",
             {{"6022", 500, 0, 0}, {"4426.21", 105, 0, 0}, {"401", 0, 605, 1}});
        nota(3, "2009-12-07", "DV12", {{"4426.21", 42, 0, 0}, {"446", 0, 42, 0}});
        nota(5, "2009-12-31", "NI12",
             {{"121", 500, 0, 0}, {"6022", 0, 500, 0}, {"707", 1000, 0, 0}, {"121", 0, 1000, 0}});
        nota(6, "2010-01-15", "SI1",
             {{"4111", 121, 0, 2}, {"707", 0, 100, 0}, {"4427.21", 0, 21, 0}});
        db.execute(
            QStringLiteral("INSERT OR IGNORE INTO Vu_JUR (COD, TITLU, TIP, FEL) VALUES "
                           "('JV', 'VANZARI', 'V', 12); UPDATE Vu_LINII SET JURNAL = 'JV' "
                           "WHERE NDI = 6"));
        EXPECT_TRUE(reopen(componentaSold));
        EXPECT_EQ(messages(), QStringList{kSucces});

        const vat::declarations::CerereDecont c{QStringLiteral("ana"),
                                                1,
                                                2010,
                                                false,
                                                QStringLiteral("100"),
                                                QDate(2010, 1, 1),
                                                QStringLiteral("4427"),
                                                QStringLiteral("4426")};
        const vat::declarations::RezultatDecont r = vat::declarations::calculeazaDecont(db, c);
        ASSERT_FALSE(r.eroareRulare || r.eroareCalcul || r.actualizare.eroare);
        EXPECT_EQ(rows(QStringLiteral("SELECT NRow || ' ' || VAL || '/' || TVA FROM VU_LTVA "
                                      "WHERE USERNAME = 'ana' AND NRow < 31 AND (VAL > 0 OR "
                                      "TVA > 0) ORDER BY NRow")),
                  (QStringList{"6 100.0/21.0", "10 100.0/21.0", "12 100.0/21.0"}));
        EXPECT_EQ(rows(QStringLiteral("SELECT TVA FROM VU_LTVA WHERE USERNAME = 'ana' AND "
                                      "NRow = 31")),
                  QStringList{QStringLiteral("21")});
        EXPECT_EQ(vat::declarations::avertismentNecitite(
                      vat::declarations::neincadrate(db, c),
                      vat::declarations::documenteFaraJurnalTva(db, c)),
                  QString());
    }
}
