#include "closing/Revaluation.h"

#include <gtest/gtest.h>

#include "closing/YearReopening.h"
#include "platform/Dialogs.h"
#include "platform/db/Connection.h"
#include "support/LoggedInCompany.h"
#include "support/QStringPrint.h"
#include "support/TableRows.h"
#include "vouchers/Posting.h"
#include "vouchers/Validation.h"

namespace {

using closing::RevaluationRate;

const QDate kFirst(2026, 1, 1);
const QDate kLast(2026, 12, 31);

// A journal line of the revaluation's interest; the currency EUR and the date inside the
// fiscal year unless a case says otherwise.
struct RevaluationLine {
    const char* cont;
    platform::Variant tert;
    platform::Variant marca;
    double devDebit;
    double devCredit;
    double debit;
    double credit;
    platform::Variant litm = platform::Variant::null();
    const char* cod = "EUR";
    const char* date = "2026-06-30";
    const char* doc = "F";
    const char* expl = "";
};

// A company of the fiscal year 2026 with the partners Alfa (1) and Beta (2) and the EUR rates
// 4,90 (30.06.2026), 5 (31.12.2026) and 5,10 (31.12.2027), logged in as ana.
class Revaluation : public ::testing::Test {
protected:
    Revaluation() : db(login.company.path()) {
        db.execute(QStringLiteral(
            "INSERT INTO Vu_TER (COD, NUME, TIP) VALUES (1, 'Alfa', 'C'), (2, 'Beta', 'F'); "
            "INSERT INTO vu_VAL2 VALUES ('EUR', '2026-06-30', 4.9), ('EUR', '2026-12-31', 5), "
            "('EUR', '2027-12-31', 5.1)"));
    }

    void post(const RevaluationLine& l) {
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, "
                                  "EXPL, DEBIT, CREDIT, DOC, MARCA, LITM, COD, DEVDEBIT, "
                                  "DEVCREDIT, TERT) VALUES (1, 1, 'OD', ?, ?, ?, ?, ?, ?, ?, ?, "
                                  "?, ?, ?, ?)"),
                   {QString::fromLatin1(l.date), QString::fromLatin1(l.cont),
                    QString::fromLatin1(l.expl), l.debit, l.credit, QString::fromLatin1(l.doc),
                    l.marca, l.litm, QString::fromLatin1(l.cod), l.devDebit, l.devCredit, l.tert});
    }

    // The staged lines, "NRLINIE|CONT|EXPL|PLATA|INCASARE|TERT|NUMETERT|MARCA|UserName".
    QStringList staged() {
        return rows(QStringLiteral(
            "SELECT NRLINIE, CONT, EXPL, PLATA, INCASARE, TERT, NUMETERT, MARCA, UserName "
            "FROM vu_Div ORDER BY NRLINIE"));
    }

    QStringList rows(const QString& sql) { return testsupport::tableRows(db, sql); }

    // Posts the staged note as the voucher window does.
    void postStaged(const QDate& day) {
        vouchers::AntetSalvare antet;
        antet.dataInr = antet.dataScadenta = day;
        antet.jurnal = QStringLiteral("OD");
        antet.doc = QStringLiteral("REEVALUARE");
        antet.curs = QStringLiteral("0");
        vouchers::SalvareDateInInregistrari(db, QStringLiteral("ana"), antet,
                                            vouchers::OrdineLinii::Scriere);
    }

    // The lines the revaluation of currency `cod` at `curs` stages over 2026, staged afresh.
    QStringList stageIn(const char* cod, double curs) {
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        EXPECT_EQ(
            closing::SoldPeMarca(db, QStringLiteral("ana"),
                                 RevaluationRate{QString::fromLatin1(cod), curs,
                                                 QStringLiteral("665"), QStringLiteral("765")},
                                 radacini, kFirst, kLast),
            QString());
        return staged();
    }

    QString stage(double curs, int year = 2026, QString* omise = nullptr) {
        return closing::SoldPeMarca(db, QStringLiteral("ana"),
                                    RevaluationRate{QStringLiteral("EUR"), curs,
                                                    QStringLiteral("665"), QStringLiteral("765")},
                                    radacini, QDate(year, 1, 1), QDate(year, 12, 31), omise);
    }

    testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db;
    // clients, suppliers, fixed-asset suppliers, sundry debtors and creditors, advances
    data::RadaciniConturi radacini{QStringLiteral("4111"), QStringLiteral("401"),
                                   QStringLiteral("404"),  QStringLiteral("461"),
                                   QStringLiteral("462"),  QStringLiteral("542")};
};

// Each balance revalued at 5 lei: D = B x 5 - L debits its account and credits 765 when above
// 0, credits it and debits 665 below 0, no pair at 0. Receivables and payables
// with the rate up and down, advances of clients and to suppliers, an item booked at two
// rates and the treasury accounts, numbered in turn.
TEST_F(Revaluation, EachBalanceTakesTheSideOfItsDifference) {
    const struct {
        const char* name;
        RevaluationLine line;
        const char* own;      // CONT|PLATA|INCASARE of the balance's line; none without one
        const char* counter;  // of the counter line
    } cases[] = {
        {"receivable, rate up", {"4111", 1, "F1", 1000, 0, 4900, 0}, "4111|100|0", "765|0|100"},
        {"receivable, rate down", {"4111", 1, "F2", 1000, 0, 5100, 0}, "4111|0|100", "665|100|0"},
        {"client advance, rate up", {"4111", 1, "F3", 0, 200, 0, 980}, "4111|0|20", "665|20|0"},
        {"client advance, rate down", {"4111", 1, "F4", 0, 200, 0, 1020}, "4111|20|0", "765|0|20"},
        {"two rates, booked at the new rate", {"4111", 1, "F5", 500, 0, 2400, 0}, nullptr, nullptr},
        {"payable, rate up", {"401", 2, "P1", 0, 1000, 0, 4900}, "401|0|100", "665|100|0"},
        {"payable, rate down", {"401", 2, "P2", 0, 1000, 0, 5100}, "401|100|0", "765|0|100"},
        {"supplier advance, rate up", {"401", 2, "P3", 200, 0, 980, 0}, "401|20|0", "765|0|20"},
        {"supplier advance, rate down", {"401", 2, "P4", 200, 0, 1020, 0}, "401|0|20", "665|20|0"},
        {"treasury, value up", {"5124", {}, {}, 1000, 0, 4900, 0}, "5124|100|0", "765|0|100"},
        {"treasury, value down", {"5314", {}, {}, 1000, 0, 5100, 0}, "5314|0|100", "665|100|0"},
    };
    for (const auto& c : cases) post(c.line);
    post({"4111", 1, "F5", 500, 0, 2600, 0});  // the item's second rate

    ASSERT_EQ(stage(5), QString());
    const QStringList lines = staged();
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(2 * (std::size(cases) - 1)));
    int n = 0;
    for (const auto& c : cases) {
        if (!c.own) continue;
        const auto amounts = [&](int i) {
            return lines[i].section(QLatin1Char('|'), 1, 1) + QLatin1Char('|') +
                   lines[i].section(QLatin1Char('|'), 3, 4);
        };
        EXPECT_EQ(amounts(n), QString::fromLatin1(c.own)) << c.name;
        EXPECT_EQ(amounts(n + 1), QString::fromLatin1(c.counter)) << c.name;
        EXPECT_EQ(lines[n].section(QLatin1Char('|'), 0, 0).toInt(), n + 1) << c.name;
        n += 2;
    }
}

// Only monetary balances are revalued: the items on the partner accounts (the suppliers',
// fixed-asset suppliers' and clients' roots by their first two characters, the sundry debtors'
// and creditors' whole) and the treasury accounts; stocks, expenses, revenues and accounts under
// no partner root stay at their book value, partner and reference notwithstanding.
TEST_F(Revaluation, OnlyMonetaryBalancesAreRevalued) {
    const struct {
        RevaluationLine line;
        bool revalued;
    } cases[] = {
        // in the note's order: by partner, then account
        {{"371", 2, "P1", 1000, 0, 4900, 0}, false},  // stocks
        {{"607", 1, "F1", 1000, 0, 4900, 0}, false},  // expenses
        {{"707", 1, "F1", 0, 1000, 0, 4900}, false},  // revenues
        {{"4582", 2, "P5", 0, 10, 0, 48}, false},     // under no partner root
        {{"4690", 1, "D1", 100, 0, 490, 0}, false},   // the sundry roots' first two only
        {{"4111", 1, "F1", 1000, 0, 4900, 0}, true},  // clients
        {{"418", 1, "F2", 100, 0, 490, 0}, true},     // the clients' first two
        {{"461", 1, "D1", 100, 0, 490, 0}, true},     // sundry debtors
        {{"401", 2, "P1", 0, 1000, 0, 4900}, true},   // suppliers
        {{"4041", 2, "P2", 0, 100, 0, 490}, true},    // fixed-asset suppliers
        {{"4621", 2, "C1", 0, 100, 0, 490}, true},    // sundry creditors
        {{"5124", {}, {}, 2000, 0, 9900, 0}, true},   // treasury
    };
    QStringList expected;
    for (const auto& c : cases) {
        post(c.line);
        if (c.revalued) expected << QString::fromLatin1(c.line.cont);
    }

    ASSERT_EQ(stage(5), QString());
    QStringList revalued;
    const QStringList lines = staged();
    for (qsizetype i = 0; i < lines.size(); i += 2)
        revalued << lines[i].section(QLatin1Char('|'), 1, 1);
    EXPECT_EQ(revalued, expected);

    radacini = {};  // no roots: the treasury accounts alone
    db.execute(QStringLiteral("DELETE FROM vu_Div; DELETE FROM vu_Div2"));
    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged().size(), 2);
}

// Which lines count: the open lines of the currency (LITM Null, empty or a blank; the code in
// any letter case) with a known partner and a reference, dated in the fiscal year (a time of
// day counting on its day); every line, two identical ones twice, and "twice " with them: a
// reference is one without surrounding blanks and letter case. The items come by partner,
// account and reference.
TEST_F(Revaluation, PartnerItemsTakeEveryOpenLineOfTheCurrencyAndYear) {
    const struct {
        RevaluationLine line;
        bool counts;
    } cases[] = {
        {{"4111", 1, "AFTER", 100, 0, 490, 0, {}, "EUR", "2027-01-01"}, false},
        {{"4111", 1, "BEFORE", 100, 0, 490, 0, {}, "EUR", "2025-12-31 23:00:00"}, false},
        {{"4111", 1, "BLANK", 100, 0, 490, 0, " "}, true},
        {{"4111", 1, "EMPTY", 100, 0, 490, 0, ""}, true},
        {{"4111", 1, "LASTDAY", 100, 0, 490, 0, {}, "EUR", "2026-12-31 10:00:00"}, true},
        {{"4111", 1, "LOWER", 100, 0, 490, 0, {}, "eur"}, true},
        {{"4111", 1, "MARKED", 100, 0, 490, 0, "A"}, false},
        {{"4111", 1, "NULL", 100, 0, 490, 0}, true},
        {{"4111", 1, "USD", 100, 0, 490, 0, {}, "USD"}, false},
        {{"4111", 1, platform::Variant::null(), 100, 0, 490, 0}, false},
        {{"4111", 7, "UNKNOWN", 100, 0, 490, 0}, false},
        {{"4111", platform::Variant::null(), "NOPARTNER", 100, 0, 490, 0}, false},
    };
    QStringList expected;
    for (const auto& c : cases) {
        post(c.line);
        if (c.counts)
            expected << QStringLiteral("4111|10|0|1|Alfa|") + c.line.marca.toText()
                     << QStringLiteral("765|0|10|||");
    }
    post({"4111", 2, "TWICE", 100, 0, 490, 0});
    post({"4111", 2, "TWICE", 100, 0, 490, 0});
    post({"4111", 2, "twice ", 100, 0, 490, 0});
    expected << QStringLiteral("4111|30|0|2|Beta|TWICE") << QStringLiteral("765|0|30|||");

    ASSERT_EQ(stage(5), QString());
    QStringList shown;
    for (const QString& line : staged())
        shown << line.section(QLatin1Char('|'), 1, 1) + QLatin1Char('|') +
                     line.section(QLatin1Char('|'), 3, 7);
    EXPECT_EQ(shown, expected);
}

// An item's lines are those of its reference however it is spelt, letters beyond ASCII and
// blanks before it included: the revaluation's line in lei of " ţ1" is part of the book value of
// "Ţ1" (100 EUR at 4,90 and 5 lei make 495 lei), "ţ2" an item of its own.
TEST_F(Revaluation, AnItemsLinesAreReadUnderEachSpellingOfItsReference) {
    post({"4111", 1, QStringLiteral("\u01621"), 100, 0, 490, 0});
    post(
        {"4111", 1, QStringLiteral(" \u01631"), 0, 0, 5, 0, {}, "LEI", "2026-12-31", "REEVALUARE"});
    post({"4111", 1, QStringLiteral("\u01632"), 100, 0, 490, 0});

    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|4111|EUR REEVALUARE 5|5|0|1|Alfa|\u01621|ana"),
                            QStringLiteral("2|765|REEVALUARE|0|5||||ana"),
                            QStringLiteral("3|4111|EUR REEVALUARE 5|10|0|1|Alfa|\u01632|ana"),
                            QStringLiteral("4|765|REEVALUARE|0|10||||ana"),
                        }));
}

// Class 5 only in its own pass, marked lines included: a treasury line with a partner and a
// reference is revalued once, carrying its partner; the rows of one account are summed and take
// the partner of the first, here none.
TEST_F(Revaluation, TreasuryAccountsAreRevaluedOnceWholeInTheirOwnPass) {
    post({"5124", 1, "F9", 100, 0, 490, 0});
    post({"5314", platform::Variant::null(), {}, 100, 0, 500, 0, "A"});
    post({"5314", 2, "X", 100, 0, 480, 0});

    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|5124|EUR REEVALUARE 5|10|0|1|Alfa||ana"),
                            QStringLiteral("2|765|REEVALUARE|0|10||||ana"),
                            QStringLiteral("3|5314|EUR REEVALUARE 5|20|0||||ana"),
                            QStringLiteral("4|765|REEVALUARE|0|20||||ana"),
                        }));
}

// A treasury account holding two currencies is an item in each: its lines of the currency and
// the revaluation lines of that currency. 5314 holds 100 EUR at 4,90 (revalued at 5,00) and
// 100 USD at 4,40: USD at 4,50 stages D 10; EUR again at 5,00 stages nothing.
TEST_F(Revaluation, EachCurrencyOfATreasuryAccountIsItsOwnItem) {
    db.execute(
        QStringLiteral("INSERT INTO vu_VAL2 VALUES ('USD', '2026-06-30', 4.4), "
                       "('USD', '2026-12-31', 4.5)"));
    post({"5314", {}, {}, 100, 0, 490, 0});
    post({"5314", {}, {}, 100, 0, 440, 0, {}, "USD"});
    post({"5314", {}, {}, 0, 0, 10, 0, {}, "LEI", "2026-12-30", "REEVALUARE", "EUR REEVALUARE 5"});
    EXPECT_EQ(stageIn("USD", 4.5), (QStringList{
                                       QStringLiteral("1|5314|USD REEVALUARE 4,5|10|0||||ana"),
                                       QStringLiteral("2|765|REEVALUARE|0|10||||ana"),
                                   }));
    EXPECT_EQ(stageIn("EUR", 5), QStringList());
}

// A line in lei typed by hand under its own explanation on 5314, which holds 100 EUR at 4,90 and
// 100 USD at 4,40, revalues one currency or the other: which cannot be told, so neither
// currency revalues 5314 (counted with both, its 10 lei would be counted twice) and each names
// it, with what to do. 5124, holding EUR alone, reads such a line as a revaluation's.
TEST_F(Revaluation, HandTypedLeiOnATwoCurrencyTreasuryAccountAreNamedNotCountedTwice) {
    db.execute(QStringLiteral("INSERT INTO vu_VAL2 VALUES ('USD', '2026-06-30', 4.4)"));
    post({"5314", {}, {}, 100, 0, 490, 0});
    post({"5314", {}, {}, 100, 0, 440, 0, {}, "USD"});
    post({"5314", {}, {}, 0, 0, 10, 0, {}, "LEI", "2026-12-30", "NC1", "diferenta de curs"});
    post({"5124", {}, {}, 100, 0, 490, 0});
    post({"5124", {}, {}, 0, 0, 10, 0, {}, "LEI", "2026-12-30", "NC1", "diferenta de curs"});
    for (const auto& [cod, curs] : {std::pair{"EUR", 5.0}, std::pair{"USD", 4.5}}) {
        SCOPED_TRACE(cod);
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        QString omise;
        ASSERT_EQ(
            closing::SoldPeMarca(db, QStringLiteral("ana"),
                                 RevaluationRate{QString::fromLatin1(cod), curs,
                                                 QStringLiteral("665"), QStringLiteral("765")},
                                 radacini, kFirst, kLast, &omise),
            QString());
        EXPECT_EQ(staged(), QStringList());
        EXPECT_EQ(omise,
                  QStringLiteral("Nu s-au reevaluat in %1 conturile de mai jos: tin si alte "
                                 "valute, iar liniile lor in lei nu spun pe care o "
                                 "reevalueaza.\n5314: 100,00 %1, %2 lei\nDati fiecarei "
                                 "linii in lei a acestor conturi documentul REEVALUARE si "
                                 "explicatia \"<valuta> REEVALUARE <curs>\" a valutei pe "
                                 "care o reevalueaza, apoi stergeti nota de reevaluare si "
                                 "rulati din nou reevaluarea.")
                      .arg(QString::fromLatin1(cod),
                           QString::fromLatin1(cod == std::string("EUR") ? "500,00" : "450,00")));
    }
}

// The message naming the EUR items no rate reads, `rows` one a line.
QString unreadEur(const QString& rows) {
    return QStringLiteral(
               "Nu s-au reevaluat documentele in EUR de mai jos: valoarea lor in lei nu este suma "
               "in EUR la niciun curs pe care l-a avut deviza.\n%1Inregistrati in Diverse "
               "diferenta de curs a fiecarui document (665 sau 765) sau corectati-i valoarea in "
               "lei, apoi stergeti nota de reevaluare si rulati din nou reevaluarea.")
        .arg(rows);
}

// An item whose lei are what it owes at no rate the currency has had (1,000 EUR carried at 0 lei
// by an earlier revision) is not revalued: it is named after the note, with what to do.
TEST_F(Revaluation, ItemsWhoseLeiAreNoRateOfTheirCurrencyAreNamedNotRevalued) {
    post({"401", 2, "F1", 0, 1000, 0, 0, {}, "EUR", "2026-01-01", "REDESCHIDERE"});
    post({"401", 2, "F2", 0, 1000, 0, 4900});
    QString omise;
    ASSERT_EQ(stage(4.9, 2026, &omise), QString());
    EXPECT_EQ(staged(), QStringList());
    EXPECT_EQ(omise, unreadEur(QStringLiteral("401 Beta F1: -1.000,00 EUR, 0,00 lei\n")));
}

// An item that owes no currency but is left with lei of its currency was paid at another value
// than its book value, the difference not booked: F1 (1,000 EUR at 4,90) paid 4,950 lei, F3 paid
// 1,000 EUR at 5,00 (5,000 lei). Neither is revalued into 665 or 765 unasked; both are named.
TEST_F(Revaluation, ItemsOwingNoCurrencyWithLeiLeftAreNamedNotRevalued) {
    post({"401", 2, "F1", 0, 1000, 0, 4900});
    post({"401", 2, "F1", 0, 0, 4950, 0, {}, "LEI", "2026-07-01", "OP1"});
    post({"401", 2, "F3", 0, 1000, 0, 4900});
    post({"401", 2, "F3", 1000, 0, 5000, 0, {}, "EUR", "2026-07-01", "OP2"});
    QString omise;
    ASSERT_EQ(stage(5, 2026, &omise), QString());
    EXPECT_EQ(staged(), QStringList());
    EXPECT_EQ(omise, unreadEur(QStringLiteral("401 Beta F1: 0,00 EUR, 50,00 lei\n"
                                              "401 Beta F3: 0,00 EUR, 100,00 lei\n")));
}

// The difference is staged rounded to the ban: 0.1 + 0.2 EUR held at 1 lei, at 5,00, stage 0,50.
TEST_F(Revaluation, TheDifferenceIsStagedAtTheBan) {
    post({"5124", {}, {}, 0.1, 0, 0.5, 0});
    post({"5124", {}, {}, 0.2, 0, 0.5, 0});
    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_Div WHERE PLATA + INCASARE = 0.5"))
                  .toInt(),
              2);
}

// An item is revalued for the currency it owes to the ban, as paying it settles it and as the
// reopening carries it: F1, 100 EUR at 4,90, paid 100 lei, owes 79,5918 EUR and 390 lei; at 5,00,
// 79,59 EUR make 397,95 lei, a difference of 7,95.
TEST_F(Revaluation, AnItemsCurrencyIsRevaluedToTheBan) {
    post({"401", 2, "F1", 0, 100, 0, 490});
    post({"401", 2, "F1", 0, 0, 100, 0, {}, "LEI", "2026-07-01"});
    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(rows(QStringLiteral("SELECT CONT, PLATA, INCASARE FROM vu_Div ORDER BY NRLINIE")),
              (QStringList{"401|0|7,95", "665|7,95|0"}));
}

// A balance without a difference at the ban stages no pair: a cash account emptied at its book
// value, one left with a remainder far below the ban (0.1 + 0.2 - 0.3 EUR), an item whose lines
// cancel out and one booked at the new rate. The note then passes the voucher's checks as staged.
TEST_F(Revaluation, BalancesWithoutADifferenceStageNothing) {
    post({"5314", {}, {}, 100, 0, 490, 0});
    post({"5314", {}, {}, 0, 100, 0, 490});
    post({"5124", {}, {}, 0.1, 0, 0.5, 0});
    post({"5124", {}, {}, 0.2, 0, 1, 0});
    post({"5124", {}, {}, 0, 0.3, 0, 1.5});
    post({"4111", 1, "F7", 100, 0, 490, 0});
    post({"4111", 1, "F7", 0, 100, 0, 490});
    post({"4111", 1, "F8", 100, 0, 500, 0});
    post({"401", 2, "P1", 0, 100, 0, 490});

    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|401|EUR REEVALUARE 5|0|10|2|Beta|P1|ana"),
                            QStringLiteral("2|665|REEVALUARE|10|0||||ana"),
                        }));
    vouchers::AntetSalvare antet;
    antet.dataInr = antet.dataScadenta = kLast;
    antet.jurnal = QStringLiteral("OD");
    antet.doc = QStringLiteral("REEVALUARE");
    antet.curs = QStringLiteral("0");
    const vouchers::Validare validare = vouchers::EsteInregistrareaValida(
        db, QStringLiteral("ana"), antet, vouchers::OrdineLinii::Scriere, radacini);
    EXPECT_EQ(validare.mesaj, QString());
}

// The difference is the currency at the rate to the ban less the book value: P1, 562,50 USD at
// 4,46 (2.508,75 lei), at 4,47 is worth 2.514,38 lei (2.514,375 to the even ban): 665 D 5,63, and
// once posted (here on 30.11) the same rate stages nothing more.
TEST_F(Revaluation, AHalfBanIsRoundedOnceSoTheSameRateStagesNothingMore) {
    db.execute(QStringLiteral("INSERT INTO vu_VAL2 VALUES ('USD', '2026-06-30', 4.46)"));
    post({"401", 2, "P1", 0, 562.5, 0, 2508.75, {}, "USD"});
    EXPECT_EQ(stageIn("USD", 4.47),
              (QStringList{
                  QStringLiteral("1|401|USD REEVALUARE 4,47|0|5,63|2|Beta|P1|ana"),
                  QStringLiteral("2|665|REEVALUARE|5,63|0||||ana"),
              }));
    postStaged(QDate(2026, 11, 30));
    EXPECT_EQ(stageIn("USD", 4.47), QStringList());
}

// An item paid in another currency is one item of its own currency, the payment's line taken at
// that currency's rate on its day: P1, 1,000 USD at 4,40 (4,400 lei), paid 880 EUR at 5,00
// (4,400 lei, USD 4,40 that day) by a voucher that typed no difference, owes no USD; revalued in
// USD at 4,50 nothing is staged, nor in EUR, whose revaluation leaves the USD item alone.
TEST_F(Revaluation, AnItemPaidInAnotherCurrencyIsAnItemOfItsOwn) {
    db.execute(QStringLiteral("INSERT INTO vu_VAL2 VALUES ('USD', '2026-06-30', 4.4)"));
    post({"401", 2, "P1", 0, 1000, 0, 4400, {}, "USD"});
    post({"401", 2, "P1", 880, 0, 4400, 0, {}, "EUR"});
    EXPECT_EQ(stageIn("USD", 4.5), QStringList());
    EXPECT_EQ(stageIn("EUR", 5.1), QStringList());
}

// A treasury account's revaluation lines are its currency's lei: 5314 revalued at 5,00 (10,10 lei)
// when it held 101 EUR, left with 1 EUR at 4,90 once the receipt of 100 EUR was paid out (here at
// 4,90: the payment deleted after the revaluation leaves the same), holds 15 lei for 1 EUR. At
// 5,00 it stages 665 D 10, once: a second revaluation at 5,00 stages nothing.
TEST_F(Revaluation, ATreasuryAccountsRevaluationLinesAreItsCurrencys) {
    post({"5314", {}, {}, 1, 0, 4.9, 0});
    post({"5314", {}, {}, 100, 0, 490, 0});
    post({"5314", {}, {}, 0, 100, 0, 490});
    post(
        {"5314", {}, {}, 0, 0, 10.1, 0, {}, "LEI", "2026-11-30", "REEVALUARE", "EUR REEVALUARE 5"});
    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|5314|EUR REEVALUARE 5|0|10||||ana"),
                            QStringLiteral("2|665|REEVALUARE|10|0||||ana"),
                        }));
    db.execute(QStringLiteral("DELETE FROM vu_Div"));
    post({"5314", {}, {}, 0, 0, 0, 10, {}, "LEI", "2026-12-30", "REEVALUARE", "EUR REEVALUARE 5"});
    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), QStringList());
}

// A revaluation typed by hand in lei on the item (its own document, not the program's text) is
// part of its book value: 1,000 EUR owed at 4,90 and 100 lei more make 5,000 lei, nothing left
// to revalue at 5,00. So is the lei line of a treasury account in the currency.
TEST_F(Revaluation, LeiLinesTypedByHandArePartOfTheBookValue) {
    post({"401", 2, "P1", 0, 1000, 0, 4900});
    post({"401", 2, "P1", 0, 0, 0, 100, {}, "LEI", "2026-12-31", "NC7", "diferenta curs"});
    post({"5124", {}, {}, 20, 0, 98, 0});
    post({"5124", {}, {}, 0, 0, 1, 0, {}, ""});

    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|5124|EUR REEVALUARE 5|1|0||||ana"),
                            QStringLiteral("2|765|REEVALUARE|0|1||||ana"),
                        }));
}

// Lei that are not the currency's stay out. What is kept in lei is not revalued for a line of
// the currency it received: a lei account credited from a currency account, a transfer account
// whose currency and lei legs cancel out, a lei invoice paid in part from a currency account (an
// item or account is kept in the currency when its lines of the currency move more lei than its
// lines in lei). A partner's lei debt under the reference of his currency invoice (2,000 lei
// beside 1,000 EUR at 4,90 and 100 lei of revaluation) is no value of 1,000 EUR at any rate the
// currency had: the currency's lines alone are revalued.
TEST_F(Revaluation, LeiThatAreNotTheCurrencysStayOut) {
    post({"5121", {}, {}, 0, 0, 10000, 0, {}, "LEI"});
    post({"5121", {}, {}, 1000, 0, 4900, 0});
    post({"581", {}, {}, 0, 1000, 0, 4900});
    post({"581", {}, {}, 0, 0, 4900, 0, {}, "LEI"});
    post({"401", 2, "L1", 0, 0, 0, 6000, {}, "LEI"});
    post({"401", 2, "L1", 1000, 0, 4900, 0});
    post({"401", 2, "P1", 0, 1000, 0, 4900, {}, "EUR", "2026-01-01"});
    post({"401", 2, "P1", 0, 0, 0, 2100, {}, "LEI", "2026-02-01"});

    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|401|EUR REEVALUARE 5|0|100|2|Beta|P1|ana"),
                            QStringLiteral("2|665|REEVALUARE|100|0||||ana"),
                        }));
}

// A file reopened by balances before currency items were carried under their own holds each
// partner's currency in one line without a reference (Beta: 1,000 EUR at 4,90 with 2,100 lei of
// his lei invoices), paid in the new year under the documents' references: no value of those
// documents can be read, so none of Beta's items is revalued, at any rate, and the revaluation
// names them and what to do; Alfa's invoice of the year is revalued.
TEST_F(Revaluation, ItemsCarriedInOneLineWithoutReferencesAreNamedNotRevalued) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
        "MARCA, COD, DEVDEBIT, DEVCREDIT, TERT) VALUES "
        "(5, 1, 'OD', '2026-01-01', '401', 'REDESCHIDERE', 0, 4900, 'REDESCHIDERE', '', 'EUR', "
        "0, 1000, 2), "
        "(5, 2, 'OD', '2026-01-01', '401', 'REDESCHIDERE', 0, 2100, 'REDESCHIDERE', '', 'LEI', "
        "0, 0, 2)"));
    post({"401", 2, "F1", 500, 0, 2475, 0, {}, "EUR", "2026-06-30", "OP1"});
    post({"4111", 1, "S1", 100, 0, 490, 0});
    for (const double curs : {4.9, 5.0}) {
        SCOPED_TRACE(curs);
        db.execute(QStringLiteral("DELETE FROM vu_Div"));
        QString omise;
        ASSERT_EQ(
            closing::SoldPeMarca(db, QStringLiteral("ana"),
                                 RevaluationRate{QStringLiteral("EUR"), curs, QStringLiteral("665"),
                                                 QStringLiteral("765")},
                                 radacini, kFirst, kLast, &omise),
            QString());
        const QStringList lines = staged();
        for (const QString& line : lines) EXPECT_FALSE(line.contains(QStringLiteral("Beta")));
        EXPECT_EQ(lines.size(), curs == 5.0 ? 2 : 0);
        EXPECT_EQ(omise,
                  QStringLiteral(
                      "Nu s-au reevaluat documentele in EUR ale tertilor de mai jos: o "
                      "redeschidere anterioara le-a preluat soldul intr-o singura linie, fara "
                      "referinte, si valoarea fiecarui document nu se mai poate citi.\n"
                      "401 Beta: -1.000,00 EUR, -7.000,00 lei\nImpartiti linia de redeschidere "
                      "a fiecaruia pe documentele ei in Diverse (referinta, suma in EUR si "
                      "valoarea in lei a fiecaruia), apoi stergeti nota de reevaluare si rulati "
                      "din nou reevaluarea."));
    }
}

// The program's revaluation posted at 31.12.2026, the year closed and reopened (by balances
// or by open lines), then revalued at 31.12.2027: each year books only its own difference, the
// supplier's lei invoices beside his EUR invoice being none of it, whether they are paid in the
// new year (against the balance carried) or not, nor the lei that a revaluation typed in the year
// left on a bank account whose EUR went out at the new rate.
class RevaluationNextYear : public Revaluation, public ::testing::WithParamInterface<bool> {
protected:
    // "account|lei balance" of the accounts revalued.
    QStringList balances() {
        return rows(QStringLiteral(
            "SELECT CONT, round(total(DEBIT - CREDIT), 2) FROM Vu_LINII WHERE CONT IN ('5124', "
            "'5125', '401', '665', '765') GROUP BY CONT ORDER BY CONT"));
    }

    platform::ScriptedResponder responder;
};

TEST_P(RevaluationNextYear, BooksOnlyItsOwnYear) {
    post({"5124", {}, {}, 20, 0, 98, 0});
    post({"1012", {}, {}, 0, 0, 0, 98, {}, "LEI"});
    post({"401", 2, "P1", 0, 1000, 0, 4900});
    post({"371", {}, {}, 0, 0, 4900, 0, {}, "LEI"});
    post({"401", 2, "F1", 0, 0, 0, 7000, {}, "LEI"});
    post({"371", {}, {}, 0, 0, 7000, 0, {}, "LEI"});
    post({"5125", {}, {}, 1000, 0, 4900, 0});
    post({"1012", {}, {}, 0, 0, 0, 4900, {}, "LEI"});
    post({"5125", {}, {}, 0, 0, 100, 0, {}, "LEI", "2026-09-30"});
    post({"765", {}, {}, 0, 0, 0, 100, {}, "LEI", "2026-09-30"});
    post({"5125", {}, {}, 0, 980, 0, 4900, {}, "EUR", "2026-10-15"});
    post({"1012", {}, {}, 0, 0, 4900, 0, {}, "LEI", "2026-10-15"});
    ASSERT_EQ(stage(5), QString());
    postStaged(kLast);
    EXPECT_EQ(balances(), (QStringList{QStringLiteral("401|-12000"), QStringLiteral("5124|100"),
                                       QStringLiteral("5125|100"), QStringLiteral("665|100"),
                                       QStringLiteral("765|-102")}));
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, DEBIT, CREDIT, DOC, EXPL, "
        "MARCA, COD) VALUES (90, 1, 'OD', '2026-12-31', '121', 98, 0, 'INCHIDERE', 'INCHIDERE', "
        "'INCHIDERE', 'LEI'), (90, 2, 'OD', '2026-12-31', '765', 2, 0, 'INCHIDERE', 'INCHIDERE', "
        "'INCHIDERE', 'LEI'), (90, 3, 'OD', '2026-12-31', '665', 0, 100, 'INCHIDERE', "
        "'INCHIDERE', 'INCHIDERE', 'LEI'), (90, 4, 'OD', '2026-12-31', '765', 100, 0, "
        "'INCHIDERE', 'INCHIDERE', 'INCHIDERE', 'LEI'), (90, 5, 'OD', '2026-12-31', '121', 0, "
        "100, 'INCHIDERE', 'INCHIDERE', 'INCHIDERE', 'LEI')"));
    closing::ReopeningRequest request;
    request.closingDate = kLast;
    request.componentaSold = GetParam();
    request.roots = radacini;
    ASSERT_TRUE(closing::SalvareInDiverse(request, {}));
    post({"401", 2, "", 0, 0, 7000, 0, {}, "LEI", "2027-03-01"});
    post({"5121", {}, {}, 0, 0, 0, 7000, {}, "LEI", "2027-03-01"});

    ASSERT_EQ(stage(5.1, 2027), QString());
    postStaged(QDate(2027, 12, 31));
    EXPECT_EQ(balances(), (QStringList{QStringLiteral("401|-5100"), QStringLiteral("5124|102"),
                                       QStringLiteral("5125|102"), QStringLiteral("665|100"),
                                       QStringLiteral("765|-4")}));
}

// Supplier Beta's EUR invoices of 1,000 EUR at 4,90 and what paid them in lei under their
// reference: A1 4,950 lei with its 50 lei of difference typed beside, marked settled; B1 4,950
// lei alone; C1 2,450 lei, half of it; D1 nothing, beside a lei invoice "d1" of 3,000. Revalued
// at 5,00 at the year's end, only what is still owed in EUR moves: C1's 500 EUR and D1's 1,000
// EUR, the lei invoice none of it; B1, its 50 lei no value of its 0 EUR, stays in EUR as it is.
// After the reopening, at the unchanged 5,00 nothing is staged; at 5,10 the same EUR move again,
// and only them.
TEST_P(RevaluationNextYear, ItemsPaidInLeiAreCarriedAsTheRevaluationReadsThem) {
    const platform::Variant marcat(QStringLiteral("A"));
    for (const char* f : {"A1", "B1", "C1", "D1"}) {
        post({"401", 2, f, 0, 1000, 0, 4900});
        post({"371", {}, {}, 0, 0, 4900, 0, {}, "LEI"});
    }
    db.execute(QStringLiteral("UPDATE Vu_LINII SET LITM = 'A' WHERE MARCA = 'A1'"));
    post({"401", 2, "A1", 0, 0, 4950, 0, marcat, "LEI", "2026-09-30", "OP1"});
    post({"401", 2, "A1", 0, 0, 0, 50, marcat, "LEI", "2026-09-30", "NC1"});
    post({"121", {}, {}, 0, 0, 50, 0, {}, "LEI", "2026-09-30"});
    post({"401", 2, "B1", 0, 0, 4950, 0, {}, "LEI", "2026-09-30", "OP2"});
    post({"401", 2, "C1", 0, 0, 2450, 0, {}, "LEI", "2026-09-30", "OP3"});
    post({"5121", {}, {}, 0, 0, 0, 12350, {}, "LEI", "2026-09-30"});
    post({"401", 2, "d1", 0, 0, 0, 3000, {}, "LEI", "2026-09-30"});
    post({"371", {}, {}, 0, 0, 3000, 0, {}, "LEI", "2026-09-30"});

    ASSERT_EQ(stage(5), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|401|EUR REEVALUARE 5|0|50|2|Beta|C1|ana"),
                            QStringLiteral("2|665|REEVALUARE|50|0||||ana"),
                            QStringLiteral("3|401|EUR REEVALUARE 5|0|100|2|Beta|D1|ana"),
                            QStringLiteral("4|665|REEVALUARE|100|0||||ana"),
                        }));
    postStaged(kLast);
    post({"665", {}, {}, 0, 0, 0, 150, {}, "LEI", "2026-12-31", "INCHIDERE"});
    post({"121", {}, {}, 0, 0, 150, 0, {}, "LEI", "2026-12-31", "INCHIDERE"});
    closing::ReopeningRequest request;
    request.closingDate = kLast;
    request.componentaSold = GetParam();
    request.roots = radacini;
    ASSERT_TRUE(closing::SalvareInDiverse(request, {}));
    if (!GetParam()) {
        EXPECT_EQ(
            rows(QStringLiteral("SELECT MARCA, COD, DEBIT - CREDIT, DEVDEBIT - DEVCREDIT "
                                "FROM Vu_LINII WHERE CONT = '401' ORDER BY NRLINIE")),
            (QStringList{QStringLiteral("B1|EUR|50|0"), QStringLiteral("C1|EUR|-2500|-500"),
                         QStringLiteral("D1|EUR|-5000|-1000"), QStringLiteral("D1|LEI|-3000|0")}));
    }

    ASSERT_EQ(stage(5, 2027), QString());
    EXPECT_EQ(staged(), QStringList());
    ASSERT_EQ(stage(5.1, 2027), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|401|EUR REEVALUARE 5,1|0|50|2|Beta|C1|ana"),
                            QStringLiteral("2|665|REEVALUARE|50|0||||ana"),
                            QStringLiteral("3|401|EUR REEVALUARE 5,1|0|100|2|Beta|D1|ana"),
                            QStringLiteral("4|665|REEVALUARE|100|0||||ana"),
                        }));
}

INSTANTIATE_TEST_SUITE_P(BothReopenings, RevaluationNextYear, ::testing::Bool());

// The note is staged with its header, the rate written as a Romanian number; the earlier-note
// and the voucher-lines tests are read again in its transaction, and a refusal there writes
// nothing.
TEST_F(Revaluation, StagingReadsItsRefusalsAgain) {
    post({"5124", {}, {}, 80, 0, 390, 0});
    ASSERT_EQ(stage(4.9875), QString());
    EXPECT_EQ(staged(), (QStringList{
                            QStringLiteral("1|5124|EUR REEVALUARE 4,9875|9|0||||ana"),
                            QStringLiteral("2|765|REEVALUARE|0|9||||ana"),
                        }));
    EXPECT_EQ(rows(QStringLiteral("SELECT JURNAL, DOC, CODVAL, CURS, DATADOC, UserName "
                                  "FROM vu_Div2")),
              QStringList{QStringLiteral("OD|REEVALUARE|LEI|0|31.12.2026|ana")});

    EXPECT_EQ(stage(5),
              QStringLiteral(
                  "Va rugam stergeti inregistrarile din grila de preluare documente diverse !"));
    db.execute(QStringLiteral("DELETE FROM vu_Div; DELETE FROM vu_Div2"));
    post({"5124", {}, {}, 0, 0, 0, 0, {}, "LEI", "2026-12-31", "Reevaluare", "eur REEVALUARE 5"});
    EXPECT_TRUE(stage(5).startsWith(QStringLiteral("Exista nota de reevaluare pentru deviza EUR")));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM vu_Div UNION ALL "
                                  "SELECT count(*) FROM vu_Div2")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0")}));
}

// A second note of the currency is refused naming the posted one and how to make it again:
// delete it in "Inregistrari", its month opened first when closed, and mark again what the
// deletion unmarks.
TEST_F(Revaluation, ASecondNoteIsRefusedNamingTheFirstAndHowToRedoIt) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, NRLINIE, JURNAL, DATAINR, CONT, EXPL, DEBIT, CREDIT, DOC, "
        "MARCA, TERT) VALUES (6435, 1, 'OD', '2026-12-31', '4111', 'EUR REEVALUARE 5', 10, 0, "
        "'REEVALUARE', 'F1', 1), (6435, 2, 'OD', '2026-12-31', '765', 'REEVALUARE', 0, 10, "
        "'REEVALUARE', NULL, NULL)"));
    const QString refused = QStringLiteral(
        "Exista nota de reevaluare pentru deviza EUR: nota 6435 din 31.12.2026.\n"
        "Pentru a reface reevaluarea, ");
    EXPECT_EQ(stage(5), refused + QStringLiteral("stergeti nota 6435 in Inregistrari (Stergere) "
                                                 "si rulati din nou reevaluarea."));

    db.execute(
        QStringLiteral("INSERT INTO VU_INCHIDERI VALUES (2026, 12); "
                       "UPDATE Vu_LINII SET LITM = 'A' WHERE NRLINIE = 1"));
    EXPECT_EQ(stage(5),
              refused + QStringLiteral("deschideti luna 12.2026 in Inchidere luna, stergeti nota "
                                       "6435 in Inregistrari (Stergere) si rulati din nou "
                                       "reevaluarea.\nStergerea notei anuleaza marcarea "
                                       "documentelor ei: marcati-le din nou."));
}

// Before a note of 31.12.2026 valued at the EUR rate of 30.11.2026 the two days and the rate are
// told; a stored rate of a later day up to the note's (a time of day counting on its day) turns
// the text into a question naming the latest.
TEST_F(Revaluation, TheDaysAreToldAndALaterRateAsked) {
    const struct {
        const char* name;
        const char* rates;  // rows of vu_VAL2 besides the chosen day's
        const char* later;  // the rate named, none without a question
    } cases[] = {
        {"none later", "('EUR', '2026-10-31', 4.97)", nullptr},
        {"after the note's day", "('EUR', '2027-01-04', 5.1)", nullptr},
        {"another currency's", "('USD', '2026-12-31', 4.3)", nullptr},
        {"a rate of 0", "('EUR', '2026-12-31', 0)", nullptr},
        {"the latest of two", "('eur', '2026-12-31 00:00:00', 5.0454), ('EUR', '2026-12-15', 5.02)",
         "31.12.2026: 5,0454"},
    };
    const QString told = QStringLiteral(
        "Nota de reevaluare EUR va fi datata 31.12.2026 si va cuprinde soldurile pana la aceasta "
        "data, la cursul din 30.11.2026: 5,006.");
    for (const auto& c : cases) {
        db.execute(QStringLiteral("DELETE FROM vu_VAL2; INSERT INTO vu_VAL2 VALUES ('EUR', "
                                  "'2026-11-30', 5.006), ") +
                   QString::fromLatin1(c.rates));
        const closing::RevaluationDays days =
            closing::revaluationDays(db, QStringLiteral("EUR"), 5.006, QDate(2026, 11, 30), kLast);
        EXPECT_EQ(days.question, c.later != nullptr) << c.name;
        EXPECT_EQ(days.text,
                  c.later ? told + QStringLiteral("\nIn tabela Valute exista si cursul din ") +
                                QString::fromLatin1(c.later) +
                                QStringLiteral(".\nContinuati cu cursul din 30.11.2026 ?")
                          : told)
            << c.name;
    }
}

// The checks of "Ok" on 31.12.2026, in order, each over a company with the day's EUR rate,
// two balanced marked lines and no voucher lines, changed as the case says.
TEST(RevaluationChecks, RefuseInOrderOrGiveTheCodeAndRate) {
    const struct {
        const char* name;
        const char* deviza;
        const char* change;  // SQL run over the company
        const char* shown;   // "notice|refusal|buttons" or "notice|code|rate"
    } cases[] = {
        {"passes", "EUR-EURO", "", "|EUR|4,9875"},
        {"a code alone", "EUR", "", "|EUR|4,9875"},
        {"closed month", "EUR-EURO", "INSERT INTO VU_INCHIDERI VALUES (2026, 12)",
         "|Inregistrarea este efectuata intr-o perioada care este inchisa|64"},
        {"no currency", "", "", "|Va rugam selectati o deviza !|16"},
        {"a rate of the day before only", "EUR-EURO", "UPDATE vu_VAL2 SET DATA = '2026-12-30'",
         "|Va rugam introduceti cursul in tabela Valute ! Lipseste cursul EUR din "
         "31.12.2026.|16"},
        {"a revaluation posted for the day", "EUR-EURO",
         "INSERT INTO Vu_LINII (NDI, DATAINR, DOC, EXPL) "
         "VALUES (9, '2026-12-31 10:00:00', 'reevaluare', 'eur REEVALUARE 4,8')",
         "|Exista nota de reevaluare pentru deviza EUR: nota 9 din 31.12.2026.\nPentru a "
         "reface reevaluarea, stergeti nota 9 in Inregistrari (Stergere) si rulati din nou "
         "reevaluarea.|16"},
        {"the year before's revaluation", "EUR-EURO",
         "INSERT INTO Vu_LINII (NDI, DATAINR, DOC, EXPL) "
         "VALUES (9, '2025-12-31', 'REEVALUARE', 'EUR REEVALUARE 4,8')",
         "|EUR|4,9875"},
        {"another currency's revaluation", "EUR-EURO",
         "INSERT INTO Vu_LINII (NDI, DATAINR, DOC, EXPL) "
         "VALUES (9, '2026-12-31', 'REEVALUARE', 'USD REEVALUARE 4,1')",
         "|EUR|4,9875"},
        {"a code with a wildcard", "E_R-Test",
         "INSERT INTO vu_VAL2 VALUES ('E_R', '2026-12-31', 2); "
         "INSERT INTO Vu_LINII (NDI, DATAINR, DOC, EXPL) "
         "VALUES (9, '2026-12-31', 'REEVALUARE', 'EUR REEVALUARE 4,8')",
         "|E_R|2"},
        {"marks off by 0,004", "EUR-EURO", "UPDATE Vu_LINII SET DEBIT = 100.004 WHERE DEBIT > 0",
         "|EUR|4,9875"},
        {"marks off by 0,006", "EUR-EURO", "UPDATE Vu_LINII SET DEBIT = 100.006 WHERE DEBIT > 0",
         "|Deoarece inregistrarile marcate sunt dezechilibrate, reevaluarea nu se poate "
         "efectua. \nDocumente marcate care nu se sting (Debit - Credit):\n4111, tert 1, "
         "referinta F1: 0,01\nVerificati marcarea acestor documente, apoi reluati "
         "reevaluarea.|16"},
        {"a line marked in lower case is open", "EUR-EURO",
         "UPDATE Vu_LINII SET LITM = 'a' WHERE DEBIT > 0",
         "|Deoarece inregistrarile marcate sunt dezechilibrate, reevaluarea nu se poate "
         "efectua. \nDocumente marcate care nu se sting (Debit - Credit):\n4111, tert 1, "
         "referinta F1: -100,00\nVerificati marcarea acestor documente, apoi reluati "
         "reevaluarea.|16"},
        {"nothing marked", "EUR-EURO", "UPDATE Vu_LINII SET LITM = ' '",
         "Nu exista inregistrari marcate|EUR|4,9875"},
        {"another user's voucher line", "EUR-EURO",
         "UPDATE Vu_LINII SET LITM = NULL; "
         "INSERT INTO vu_Div (NRLINIE, CONT, UserName) VALUES (1, '5311', 'bogdan')",
         "Nu exista inregistrari marcate|Va rugam stergeti inregistrarile din grila de preluare "
         "documente diverse !|16"},
    };
    for (const auto& c : cases) {
        const testsupport::LoggedInCompany login{QStringLiteral("ana")};
        platform::db::Connection db(login.company.path());
        db.execute(QStringLiteral(
            "INSERT INTO vu_VAL2 VALUES ('EUR', '2026-12-31', 4.9875); "
            "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, CREDIT, LITM, TERT, MARCA) "
            "VALUES (1, '2026-03-01', '4111', 100, 0, 'A', 1, 'F1'), "
            "(2, '2026-04-01', '4111', 0, 100, 'A', 1, 'F1')"));
        if (*c.change) db.execute(QString::fromLatin1(c.change));
        const closing::RevaluationCheck check =
            closing::checkRevaluation(db, QString::fromLatin1(c.deviza), kLast, kLast);
        const QString shown =
            check.anunt + QLatin1Char('|') +
            (check.refuz.isEmpty()
                 ? check.cod + QLatin1Char('|') + platform::Variant(check.curs).toText()
                 : check.refuz + QLatin1Char('|') + QString::number(check.butoane));
        EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.name;
    }
}

// The refusal names the groups whose marked lines do not cancel out, a line without partner or
// reference under its account alone, the first twenty of them and then how many more.
TEST(RevaluationChecks, TheUnbalancedMarksAreNamedTwentyAtMost) {
    const testsupport::LoggedInCompany login{QStringLiteral("ana")};
    platform::db::Connection db(login.company.path());
    db.execute(QStringLiteral(
        "INSERT INTO vu_VAL2 VALUES ('EUR', '2026-12-31', 4.9875); "
        "INSERT INTO Vu_TER (COD, NUME) VALUES (1, 'ALFA SRL'); "
        "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, CREDIT, LITM) "
        "VALUES (1, '2026-05-01', '167', 5, 'A'); "
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 22) "
        "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, LITM, TERT, MARCA) "
        "SELECT 1 + i, '2026-05-01', '401', i, 'A', 1, printf('G%02d', i) FROM n"));
    const QStringList lines =
        closing::checkRevaluation(db, QStringLiteral("EUR"), kLast, kLast).refuz.split('\n');
    ASSERT_EQ(lines.size(), 24);
    EXPECT_EQ(lines[2], QStringLiteral("167: -5,00"));
    EXPECT_EQ(lines[3], QStringLiteral("401, tert 1 ALFA SRL, referinta G01: 1,00"));
    EXPECT_EQ(lines[21], QStringLiteral("401, tert 1 ALFA SRL, referinta G19: 19,00"));
    EXPECT_EQ(lines[22], QStringLiteral("... si alte 3 documente"));
}

}  // namespace
