/*
 * Checks document numbering, exchange rates and differences, partner document lines and journal
 * balances against a temporary company file. The tests write posted lines through the fixture's
 * own connection, call the data functions and compare amounts worked out by hand from those lines.
 * Some functions take that connection as an argument and others find the logged-in company
 * themselves, so the login has to exist first. Sums of fractional amounts are rounded to two
 * decimals before comparing, because binary fractions seldom add up exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/DatabaseAccess.h"
#include "data/ExchangeRates.h"
#include "data/JournalBalance.h"
#include "data/LoginState.h"
#include "data/Numbering.h"
#include "data/ParametriSocietate.h"
#include "data/PartnerDocuments.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "support/LoggedInCompany.h"

using namespace data;
using platform::Variant;

namespace {

// One posted line with the columns these tests need. Tests fill it by position, so a field moved
// or added here silently shifts values in the lists below. Partner, reference, rate and mark are
// Variants because they may be Null.
struct Line {
    int ndi;
    QString cont;
    double debit, credit, devDebit, devCredit;
    QDate date;
    Variant tert;
    Variant marca;
    QString cod;
    Variant curs;
    Variant litm;
};

// Gives each test a fresh login, a second way into the same file through db, and a responder that
// records dialogs.
class NumberingRates : public ::testing::Test {
protected:
    void execute(const QString& sql, const platform::db::Params& params = {}) {
        db.execute(sql, params);
    }

    // The values are bound by position and must stay in the order of the column list. Rows are
    // stored in the order of the vector, which the tests reading by rowid rely on.
    void insert(const std::vector<Line>& lines) {
        for (const Line& l : lines)
            execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, CONT, DEBIT, CREDIT, DEVDEBIT, "
                                   "DEVCREDIT, DATAINR, TERT, MARCA, COD, CURS, LITM) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {l.ndi, l.cont, l.debit, l.credit, l.devDebit, l.devCredit, l.date, l.tert,
                     l.marca, l.cod, l.curs, l.litm});
    }

    testsupport::LoggedInCompany login;
    testsupport::TempCompany& company = login.company;
    // Opened from the company's path, so it has to be declared after login and company.
    platform::db::Connection db{company.path()};
    platform::ScriptedResponder responder;
};

const Variant kNull = Variant::null();

}  // namespace

// The next number is the highest stored one plus 1, and 1 for an empty table. The rates are
// deleted first so that their table can show the empty case.
TEST_F(NumberingRates, NextNumbers) {
    execute(QStringLiteral("DELETE FROM vu_COTE"));
    EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_linii")), 1);
    EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_cote")), 1);
    EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_Div")), 1);

    // The gap is deliberate: three notes numbered 1, 2 and 7 must give 8, where counting rows
    // would give 4.
    for (int ndi : {1, 2, 7})
        insert({{ndi, "4111", 1, 0, 0, 0, QDate(2026, 3, 1), kNull, kNull, "LEI", kNull, kNull}});
    execute(QStringLiteral("INSERT INTO Vu_TER (COD, NUME) VALUES (3, 'UNU'), (12, 'DOI')"));
    execute(
        QStringLiteral("INSERT INTO vu_Div (NRLINIE, UserName) VALUES (4, 'alt'), (2, 'admin')"));
    // The partners give 12 + 1 = 13. In vu_Div the highest row, 4, belongs to another user;
    // looking at admin's row alone would give 3 and not 5.
    EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_linii")), 8);
    EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_ter")), 13);
    EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_Div")), 5) << "rows of every user";

    // SQL cannot bind a table name as a parameter, so names other than known tables have to be
    // refused. The last two carry extra SQL text.
    for (const char* name : {"vu_nimic", "vu_linii; DELETE FROM vu_PAR", "vu_linii\" --"})
        EXPECT_THROW(GetUrmatorulNumar(QLatin1String(name)), platform::Error) << name;
    // The single row is still there, so the DELETE carried in the name above was not run.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_PAR")).toInt(), 1);
}

// The number is not reserved anywhere: it follows from the rows visible at the moment of the call,
// including those not yet committed.
TEST_F(NumberingRates, NextNumberInsideTheCallersTransaction) {
    insert({{7, "4111", 1, 0, 0, 0, QDate(2026, 3, 1), kNull, kNull, "LEI", kNull, kNull}});
    {
        // The block never commits, so leaving it rolls back note 8 and the next number falls from
        // 9 to 8 again.
        platform::db::Transaction transaction(db);
        const long ndi = GetUrmatorulNumar(QStringLiteral("vu_linii"));
        EXPECT_EQ(ndi, 8);
        insert({{static_cast<int>(ndi), "401", 0, 1, 0, 0, QDate(2026, 3, 1), kNull, kNull, "LEI",
                 kNull, kNull}});
        EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_linii")), 9) << "sees the uncommitted note";
    }
    EXPECT_EQ(GetUrmatorulNumar(QStringLiteral("vu_linii")), 8);
}

TEST_F(NumberingRates, RateOfTheExactDayOnly) {
    // An older file without the one-rate-a-day index may hold two: the first stored is taken.
    execute(QStringLiteral("DROP INDEX vu_VAL2_COD_DATA"));
    // Two HUF rates on one day are possible only because the unique index is gone. The larger,
    // 0.013, is stored first.
    execute(
        QStringLiteral("INSERT INTO vu_VAL2 (COD, DATA, CURS) VALUES "
                       "('EUR', '2026-03-04', 4.97), ('EUR', '2026-03-05', 4.98), "
                       "('USD', '2026-03-05', 4.5), ('GBP', '2026-03-05', NULL), "
                       "('HUF', '2026-03-05', 0.013), ('HUF', '2026-03-05', 0.012)"));
    // This index orders equal days by rate, so a query without an explicit order could meet 0.012
    // first. It makes the test fail if the function relies on the order in which SQLite happens to
    // read.
    execute(QStringLiteral("CREATE INDEX rates_by_value ON vu_VAL2 (COD, DATA, CURS)"));
    struct Case {
        const char* code;
        QDate date;
        double rate;
    };
    // A rate of 0 means that none is stored for that day. Codes match in any letter case, and a
    // quote inside a code is plain data.
    const Case cases[] = {
        {"EUR", QDate(2026, 3, 5), 4.98},  {"eur", QDate(2026, 3, 4), 4.97},
        {"EUR", QDate(2026, 3, 6), 0},  // the day before has a rate: not taken
        {"HUF", QDate(2026, 3, 5), 0.013}, {"USD", QDate(2026, 3, 4), 0},
        {"CHF", QDate(2026, 3, 5), 0},     {"EUR' OR '1'='1", QDate(2026, 3, 5), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetCursValutar(QLatin1String(c.code), c.date), c.rate) << c.code;
    // A rate row that exists but holds Null is an error, not the 0 of a missing rate.
    EXPECT_THROW(GetCursValutar(QStringLiteral("GBP"), QDate(2026, 3, 5)), platform::Error);
}

// The later note, 9 with rate 4.3, is inserted first. Expecting 4.0 from note 5 shows that the
// document's earliest booking counts, not the first row stored.
TEST_F(NumberingRates, BookedRateOfADocument) {
    insert({
        {9, "401", 0, 430, 0, 100, QDate(2026, 3, 9), 10, "F1", "EUR", 4.3, kNull},
        {5, "401", 0, 400, 0, 100, QDate(2026, 3, 1), 10, "F1", "EUR", 4.0, kNull},
        {5, "4426", 76, 0, 0, 0, QDate(2026, 3, 1), kNull, kNull, "LEI", 1.0, kNull},
    });
    EXPECT_EQ(GetCursDocument(db, "EUR", 10, "F1"), 4.0);
    // The partner may come as text or number, and the reference matches in any letter case. No
    // match, or a Null partner or reference, gives 0.
    EXPECT_EQ(GetCursDocument(db, "EUR", "10", "f1"), 4.0);
    EXPECT_EQ(GetCursDocument(db, "USD", 10, "F1"), 0.0);
    EXPECT_EQ(GetCursDocument(db, "EUR", kNull, "F1"), 0.0);
    EXPECT_EQ(GetCursDocument(db, "EUR", 10, kNull), 0.0);
}

// A payment of 100 booked at 4.0 and settled at 4.2 costs 100 x 0.2 = 20 more. A receipt of 50
// booked at 4.5 and settled at 4.2 brings 50 x 0.3 = 15 less. Both count as positive differences,
// together 35.
TEST_F(NumberingRates, ExchangeDifferenceOfPaymentsAndReceipts) {
    insert({
        {5, "401", 0, 400, 0, 100, QDate(2026, 3, 1), 10, "F1", "EUR", 4.0, kNull},
        {6, "4111", 225, 0, 50, 0, QDate(2026, 3, 2), 11, "F2", "EUR", 4.5, kNull},
    });
    execute(
        QStringLiteral("CREATE TABLE PLATI (MARCA TEXT, TERT INTEGER, PLATA REAL, INCASARE REAL)"));
    struct Row {
        Variant marca, tert, plata, incasare;
    };
    const Row pay{"F1", 10, 100.0, 0.0};
    const Row receive{"F2", 11, 0.0, 50.0};
    // Rows to be skipped: nothing paid or received, an empty or Null reference, a document with no
    // booking.
    const Row nothing{"F1", 10, 0.0, kNull};
    const Row noReference{"", 10, 100.0, 0.0};
    const Row nullReference{kNull, 11, 0.0, 50.0};
    // The booked rate of this document is 0. Used as a real rate it would add 100 x 4.2 = 420 to
    // the result, so it has to be passed over.
    const Row unbooked{"F9", 10, 100.0, 0.0};
    struct Case {
        const char* name;
        std::vector<Row> rows;
        double difference;
    };
    // The skipped rows stand first, between and last, so that a loop which stops at one, or fails
    // to move past it, gives a total other than 35 or never ends.
    const Case cases[] = {
        {"pay and receive", {pay, receive}, 35},
        {"nothing first", {nothing, pay, receive}, 35},
        {"nothing between", {pay, nothing, receive}, 35},
        {"nothing last", {pay, receive, nothing}, 35},
        {"no reference", {noReference, pay, nullReference, receive}, 35},
        {"document never booked", {pay, unbooked, receive}, 35},
        {"no rows", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM PLATI"));
        for (const Row& r : c.rows)
            execute(QStringLiteral("INSERT INTO PLATI VALUES (?, ?, ?, ?)"),
                    {r.marca, r.tert, r.plata, r.incasare});
        // Ordering by rowid keeps the rows in the positions the case gives them.
        RecordsetPtr rows =
            getDisconectedRecordset(QStringLiteral("SELECT * FROM PLATI ORDER BY rowid"));
        ASSERT_TRUE(rows);
        const double difference = CalculDiferenteCurs(db, rows, QStringLiteral("EUR"), 4.2);
        EXPECT_EQ(platform::roundHalfEven(difference, 2), c.difference);
        // The recordset variable is taken by reference and is null after the call, so a caller
        // cannot read the rows again through it.
        EXPECT_FALSE(rows) << "the caller's variable is emptied";
    }
}

// Follows one document, partner 10 with reference F1, through the existence check, the reading of
// its lines and the marking. The line of partner 11 carries the same reference and must stay out.
TEST_F(NumberingRates, PartnerDocumentLines) {
    insert({
        {5, "4111", 500, 0, 0, 0, QDate(2026, 3, 1), 10, "F1", "LEI", kNull, kNull},
        {8, "4111", 0, 200, 0, 0, QDate(2026, 3, 8), 10, "F1", "LEI", kNull, "A"},
        {9, "4111", 0, 300, 0, 0, QDate(2026, 3, 9), 10, "F1", "LEI", kNull, " "},
        {9, "5121", 300, 0, 0, 0, QDate(2026, 3, 9), 10, "F1", "LEI", kNull, kNull},
        {6, "4111", 70, 0, 0, 0, QDate(2026, 3, 1), 11, "F1", "LEI", kNull, kNull},
    });
    struct Exists {
        const char* partner;
        const char* reference;
        bool found;
    };
    for (const Exists& c :
         {Exists{"10", "F1", true}, Exists{"10", "f1", true}, Exists{"12", "F1", false},
          Exists{"10", "F2", false}, Exists{"10", "F1' OR '1'='1", false}})
        EXPECT_EQ(ExistaDocumentTert(QLatin1String(c.partner), QLatin1String(c.reference)), c.found)
            << c.partner << " " << c.reference;
    EXPECT_THROW(ExistaDocumentTert(QStringLiteral("abc"), QStringLiteral("F1")), platform::Error);

    // Side -1 reads the debit lines, 500 and 300, whatever their account. Both 1 and 0 read the
    // credit lines, 200 and 300.
    for (const auto& [side, count] : {std::pair{-1, 2}, std::pair{1, 2}, std::pair{0, 2}}) {
        RecordsetPtr lines = GetLiniiDocumentTert(side, QStringLiteral("F1"), 10);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->recordCount(), count) << side;
        for (; !lines->eof(); lines->moveNext())
            EXPECT_NE(lines->value(QLatin1String(side == -1 ? "DEBIT" : "CREDIT")).toDouble(), 0.0)
                << side;
    }

    // Shows the marks in the order of insertion, one place per line. Null prints as a dash, so it
    // stays distinct from the single blank stored in the third line.
    auto marks = [this] {
        QStringList texts;
        RecordsetPtr rs =
            DeschideRecordset(QStringLiteral("SELECT LITM FROM Vu_LINII ORDER BY rowid"));
        for (; !rs->eof(); rs->moveNext())
            texts << (rs->value(0).isNull() ? QStringLiteral("-") : rs->value(0).toText());
        return texts.join(QLatin1Char('|'));
    };
    // The group is the account's own: its analytic 4111.01 is another; the reference is one
    // whatever its surrounding blanks and letter case.
    insert({
        {7, "4111.01", 40, 0, 0, 0, QDate(2026, 3, 1), 10, "F1", "LEI", kNull, kNull},
        {7, "4111", 0, 10, 0, 0, QDate(2026, 3, 1), 10, " f1 ", "LEI", kNull, kNull},
    });
    // The quote in the reference is data and matches no document, so the marks stay as inserted.
    MarcheazaLiniiDocument(db, QStringLiteral("F1' OR '1'='1"), 10, QStringLiteral("4111"), false);
    EXPECT_EQ(marks(), QStringLiteral("-|A| |-|-|-|-"));
    MarcheazaLiniiDocument(db, QStringLiteral("F1"), 10, QStringLiteral("4111"), false);
    EXPECT_EQ(marks(), QStringLiteral("A|A|A|-|-|-|A"));
    MarcheazaLiniiDocument(db, QStringLiteral("F1"), 10, QStringLiteral("4111"), true);
    EXPECT_EQ(marks(), QStringLiteral("-|-|-|-|-|-|-"));
}

// A document stored with leading blanks in its reference is the document typed without them.
TEST_F(NumberingRates, DocumentReadersIgnoreLeadingBlanks) {
    // The two lines hold the same reference with and without blanks and carry different rates and
    // sides, so the results show which line was found.
    insert({
        {5, "401", 0, 400, 0, 100, QDate(2026, 3, 1), 10, "  F1", "EUR", 4.0, kNull},
        {6, "401", 420, 0, 100, 0, QDate(2026, 3, 9), 10, "F1", "EUR", 4.2, kNull},
    });
    EXPECT_TRUE(ExistaDocumentTert(QStringLiteral("10"), QStringLiteral(" f1")));
    // The rate 4.0 stands on the line with leading blanks; a reader that missed it would return
    // 4.2.
    EXPECT_EQ(GetCursDocument(db, "EUR", 10, "F1"), 4.0);
    for (const auto& [side, amount] : {std::pair{-1, 420.0}, std::pair{1, 400.0}}) {
        RecordsetPtr lines = GetLiniiDocumentTert(side, QStringLiteral("F1"), 10);
        ASSERT_TRUE(lines);
        ASSERT_EQ(lines->recordCount(), 1) << side;
        EXPECT_EQ(lines->value(QLatin1String(side == -1 ? "DEBIT" : "CREDIT")).toDouble(), amount);
    }
}

// The balance is debit less credit on the journal's account, up to and including the date. With a
// currency it sums the currency amounts of that currency's lines instead.
TEST_F(NumberingRates, JournalBalance) {
    execute(QStringLiteral("INSERT INTO Vu_JUR (COD, CONT) VALUES ('BC', '5121'), ('XX', NULL)"));
    insert({
        {1, "5121", 100, 0, 0, 0, QDate(2026, 3, 1), kNull, kNull, "LEI", kNull, kNull},
        {2, "5121", 99.4, 0, 20, 0, QDate(2026, 3, 2), kNull, kNull, "EUR", 4.97, kNull},
        {3, "5121", 31.5, 0, 7, 0, QDate(2026, 3, 3), kNull, kNull, "USD", 4.5, kNull},
        {4, "5121", 0, 30, 0, 0, QDate(2026, 3, 5), kNull, kNull, "LEI", kNull, kNull},
        {5, "5121", 0, 49.7, 0, 10, QDate(2026, 3, 5), kNull, kNull, "EUR", 4.97, kNull},
        {6, "5121", 1000, 0, 0, 0, QDate(2026, 3, 6), kNull, kNull, "LEI", kNull, kNull},
        {7, "5311", 500, 0, 0, 0, QDate(2026, 3, 1), kNull, kNull, "LEI", kNull, kNull},
    });
    struct Case {
        const char* journal;
        QDate date;
        const char* currency;
        double balance;
    };
    // Up to 5 March account 5121 holds 100 + 99.4 + 31.5 - 30 - 49.7 = 151.2. In EUR it is 20 - 10
    // = 10, the 7 USD left out, and a day earlier still 20. The 1000 of 6 March and the line on
    // 5311 do not count. A journal without an account and an unknown journal both give 0 without a
    // dialog.
    const Case cases[] = {
        {"BC", QDate(2026, 3, 5), "", 151.2}, {"BC", QDate(2026, 3, 5), "EUR", 10},
        {"BC", QDate(2026, 3, 4), "EUR", 20}, {"BC", QDate(2026, 2, 28), "", 0},
        {"XX", QDate(2026, 3, 5), "", 0},     {"ZZ", QDate(2026, 3, 5), "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::roundHalfEven(
                      pSoldJurnal(QLatin1String(c.journal), c.date, QLatin1String(c.currency)), 2),
                  c.balance)
            << c.journal << " " << c.currency;
    EXPECT_TRUE(responder.requests().empty());
}

// Kind 2 returns 411 for the key account 4111, while kind 5 returns 4621 whole, so the shortening
// is particular to clients. Kinds without a key account, here 0, 3 and 6, give an empty root.
TEST(PartnerKindAccount, RootsFromTheKeyAccounts) {
    ContFurnizori = QStringLiteral("401");
    ContClienti = QStringLiteral("4111");
    ContDebitori = QStringLiteral("461");
    ContCreditori = QStringLiteral("4621");
    const std::pair<long, const char*> cases[] = {
        {1, "401"}, {2, "411"}, {3, ""}, {4, "461"}, {5, "4621"}, {0, ""}, {6, ""},
    };
    for (const auto& [kind, root] : cases)
        EXPECT_EQ(GetContTipTert(kind), QLatin1String(root)) << kind;
    // This test has no fixture to clean up after it, so it empties the global accounts itself.
    ContFurnizori.clear();
    ContClienti.clear();
    ContDebitori.clear();
    ContCreditori.clear();
}
