#include <gtest/gtest.h>

#include "platform/Error.h"
#include "platform/db/Recordset.h"
#include "statements/StatementForm.h"

using statements::evaluateForm;
using statements::EvaluationError;
using statements::RecalculFormular;
using testsupport::StatementForm;

namespace {

struct Line {
    const char* cont;
    const char* date;
    double debit;
    double credit;
    const char* doc = nullptr;
    int ndi = 1;
};

struct Link {
    const char* cont;
    bool plus = true;
    const char* tip = "";
};

struct DetailCase {
    const char* name;
    std::vector<Line> lines;
    std::vector<Link> links;
    const char* expected;  // "SOLDIN|SOLDSF"
    int expenseClass = 6;
    QDate first = QDate(2024, 1, 1);
    QDate last = QDate(2024, 12, 31);
};

// One detail row's two values in 2024 from its account links and the journal lines.
TEST_F(StatementForm, DetailRowValues) {
    const DetailCase cases[] = {
        {"credit side", {{"401", "2024-03-01", 100, 250}}, {{"401", true, "C"}}, "0|150"},
        {"debit side of a credit balance: no value",
         {{"401", "2024-03-01", 100, 250}},
         {{"401", true, "D"}},
         "|"},
        {"net, minus", {{"401", "2024-03-01", 100, 250}}, {{"401", false}}, "0|150"},
        {"net, plus", {{"401", "2024-03-01", 100, 250}}, {{"401"}}, "0|-150"},
        {"side per account",
         {{"4111", "2024-03-01", 70, 0}, {"4118", "2024-03-01", 0, 30}},
         {{"4111", true, "D"}, {"4118", true, "D"}},
         "0|70"},
        {"closing note out of the expense account",
         {{"601", "2024-05-01", 500, 0, "F12"},
          {"601", "2024-12-31", 0, 500, "NC12", 2},
          {"121", "2024-12-31", 500, 0, "NC12", 2}},
         {{"601"}},
         "0|500"},
        {"the closing note's profit line counts",
         {{"121", "2024-12-31", 500, 0, "INCHIDERE"}},
         {{"121"}},
         "0|500"},
        {"an expense line without a document counts",
         {{"628", "2024-06-01", 40, 0}},
         {{"628"}},
         "0|40"},
        {"expense class not set: the closing note counts, the lines net to no value",
         {{"601", "2024-05-01", 500, 0},
          {"601", "2024-12-31", 0, 500, "INCHIDERE", 2},
          {"121", "2024-12-31", 500, 0, "INCHIDERE", 2}},
         {{"601"}},
         "|",
         0},
        {"reopening dated before 1 January",
         {{"5121", "2023-12-31", 80, 0, "REDESCHIDERE"}},
         {{"5121"}},
         "80|0"},
        {"reopening on 1 January counts once",
         {{"5121", "2024-01-01", 80, 0, "REDESCHIDERE"}},
         {{"5121"}},
         "80|80"},
        {"a note typed under the reopening's document later is movement",
         {{"5121", "2024-01-01", 80, 0, "REDESCHIDERE"},
          {"5121", "2024-01-15", 20, 0, "REDESCHIDERE", 2}},
         {{"5121"}},
         "80|100"},
        {"1 January in both values, a time of day on its day",
         {{"5311", "2024-01-01 09:30:00", 300, 0}},
         {{"5311"}},
         "300|300"},
        {"the last day's evening in, the next year out",
         {{"5311", "2024-12-31 18:00:00", 20, 0}, {"5311", "2025-01-01", 1000, 0}},
         {{"5311"}},
         "0|20"},
        {"an account under the linked code", {{"4011", "2024-03-01", 0, 100}}, {{"401"}}, "0|-100"},
        {"a period cut inside its months",
         {{"5311", "2024-03-14", 1, 0},
          {"5311", "2024-03-15 08:00:00", 10, 0},
          {"5311", "2024-06-01", 100, 0},
          {"5311", "2024-11-20 23:00:00", 1000, 0},
          {"5311", "2024-11-21", 10000, 0}},
         {{"5311"}},
         "0|1110",
         6,
         QDate(2024, 3, 15),
         QDate(2024, 11, 20)},
        {"closing notes out in the cut days and in the whole months",
         {{"601", "2024-03-20", 500, 0},
          {"601", "2024-03-20", 0, 200, "NC 3", 2},
          {"121", "2024-03-20", 200, 0, "NC 3", 2},
          {"601", "2024-06-30", 0, 300, "INCHIDERE", 3},
          {"121", "2024-06-30", 300, 0, "INCHIDERE", 3}},
         {{"601"}, {"121"}},
         "0|1000",
         6,
         QDate(2024, 3, 15),
         QDate(2024, 11, 20)},
        {"a period inside one month",
         {{"5311", "2024-05-09", 1, 0},
          {"5311", "2024-05-10", 10, 0},
          {"5311", "2024-05-20 10:00:00", 100, 0},
          {"5311", "2024-05-21", 1000, 0}},
         {{"5311"}},
         "0|110",
         6,
         QDate(2024, 5, 10),
         QDate(2024, 5, 20)},
    };
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        db.execute(QStringLiteral("UPDATE vu_PAR SET CHELT = ?"),
                   {c.expenseClass ? platform::Variant(QString::number(c.expenseClass))
                                   : platform::Variant::null()});
        const qint64 detail = row({});
        for (const Link& l : c.links) account(detail, l.cont, l.plus, l.tip);
        for (const Line& l : c.lines) line(l.cont, l.date, l.debit, l.credit, l.doc, l.ndi);
        evaluateForm(db, {kForm, 2024, c.first, c.last, false, QStringLiteral("ana")});
        EXPECT_EQ(values(detail), QStringList{QString::fromLatin1(c.expected)});
    }
}

// Detail values are rounded to the nearest whole leu, 50 bani up, and each total is the sum of
// the values its rows show; the totals made again from the unchanged rows are the same.
TEST_F(StatementForm, TotalsSumTheShownRows) {
    const struct {
        double a, b;
        bool positiveOnly, bPositiveOnly;
        const char *shownA, *shownB, *total;
    } cases[] = {
        {1000.2, 400.6, false, false, "0|1000", "0|401", "0|599"},
        {1000.2, -400.6, false, false, "0|1000", "0|-401", "0|1401"},
        {1000.2, -400.6, false, true, "0|1000", "0|0", "0|1000"},
        {0.4, 0.9, false, false, "0|0", "0|1", "0|-1"},
        {0.4, 1.9, true, false, "0|0", "0|2", "0|0"},
        {2.5, -0.5, false, false, "0|3", "0|-1", "0|4"},
        {1.49, 0.51, false, false, "0|1", "0|1", "0|0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        db.execute(QStringLiteral("DELETE FROM Vu_LINII"));
        const qint64 total = row({.type = "T", .positiveOnly = c.positiveOnly});
        const qint64 a = row({});
        const qint64 b = row({.positiveOnly = c.bPositiveOnly});
        account(a, "5121");
        account(b, "5311");
        sums(total, a);
        sums(total, b, false);
        line("5121", "2024-02-01", c.a, 0);
        line("5311", "2024-02-01", c.b, 0);
        evaluateForm(db, year());
        EXPECT_EQ(values(a), QStringList{QString::fromLatin1(c.shownA)});
        EXPECT_EQ(values(b), QStringList{QString::fromLatin1(c.shownB)});
        EXPECT_EQ(values(total), QStringList{QString::fromLatin1(c.total)});
        RecalculFormular(db, kForm, QStringLiteral("ana"));
        EXPECT_EQ(values(total), QStringList{QString::fromLatin1(c.total)});
    }
}

// A total whose rows have no value has none, also when the totals are made again; a corrected
// detail value moves each total by the sign of its link, for this user alone.
TEST_F(StatementForm, TotalsMadeAgainFromTheStoredRows) {
    const qint64 plus = row({.type = "T"});
    const qint64 minus = row({.type = "T"});
    const qint64 zeros = row({.type = "T"});
    const qint64 a = row({});
    const qint64 b = row({});
    const qint64 nil = row({});
    account(a, "5121");
    account(b, "5311");
    account(nil, "461");
    sums(plus, a);
    sums(plus, b);
    sums(minus, b);
    sums(minus, a, false);
    sums(zeros, nil);
    line("5121", "2024-01-01", 500, 0);
    line("5311", "2024-03-01", 200, 0);
    line("461", "2024-03-01", 100, 100);
    evaluateForm(db, year(QStringLiteral("ion")));
    evaluateForm(db, year());
    EXPECT_EQ(values(zeros), QStringList{QStringLiteral("|")});
    EXPECT_EQ(values(plus), QStringList{QStringLiteral("500|700")});
    EXPECT_EQ(values(minus), QStringList{QStringLiteral("-500|-300")});

    db.execute(QStringLiteral("UPDATE VU_FORML SET SOLDIN = 800, SOLDSF = 800.5 WHERE ID_Row = ? "
                              "AND UserName = 'ana'"),
               {a});
    RecalculFormular(db, kForm, QStringLiteral("ANA"));
    EXPECT_EQ(values(zeros), QStringList{QStringLiteral("|")});
    EXPECT_EQ(values(plus), QStringList{QStringLiteral("800|1000.5")});
    EXPECT_EQ(values(minus), QStringList{QStringLiteral("-800|-600.5")});
    EXPECT_EQ(values(plus, QStringLiteral("ion")), QStringList{QStringLiteral("500|700")});
    EXPECT_EQ(
        db.scalar(QStringLiteral("SELECT count(*) FROM VU_FORML WHERE UserName = 'ana'")).toInt(),
        6);
}

// Totals made again from rows nobody changed are the totals as evaluated: one whose rows have no
// value stays without one, one without links stays, a positive-only one stays 0.
TEST_F(StatementForm, TotalsMadeAgainFromUnchangedRowsChangeNothing) {
    const qint64 filled = row({.type = "T"});
    const qint64 empty = row({.type = "T"});
    row({.type = "T"});
    const qint64 positive = row({.type = "T", .positiveOnly = true});
    const qint64 a = row({});
    const qint64 nil = row({});
    account(a, "5121");
    account(nil, "461");
    sums(filled, a);
    sums(empty, nil);
    sums(positive, a, false);
    line("5121", "2024-01-01", 250.4, 0);
    const auto stored = [this] {
        QStringList out;
        for (auto r = db.query(QStringLiteral("SELECT NRow, SOLDIN, SOLDSF FROM VU_FORML WHERE "
                                              "UserName = 'ana' ORDER BY NRow_Int"));
             !r.eof(); r.moveNext())
            out << r.value(0).toText() + QLatin1Char(':') + shown(r.value(1)) + QLatin1Char('|') +
                       shown(r.value(2));
        return out.join(QLatin1Char(' ')).toStdString();
    };
    evaluateForm(db, year());
    const std::string evaluated = stored();
    EXPECT_EQ(evaluated, "1:250|250 2:| 3:| 4:0|0 5:250|250 6:|");
    RecalculFormular(db, kForm, QStringLiteral("ana"));
    EXPECT_EQ(stored(), evaluated);
}

// Constants act on the rounded values of the rows that have one, never on the totals above them,
// and only when asked for; the totals made again take no constant.
TEST_F(StatementForm, Constants) {
    const qint64 plus = row({.op = 0, .constant = 1000});
    const qint64 times = row({.op = 2, .constant = 0.5});
    const qint64 absent = row({.op = 1, .constant = 100});
    const qint64 total = row({.type = "T", .op = 0, .constant = 10});
    const qint64 tripled = row({.op = 2, .constant = 3});
    const qint64 plain = row({.type = "T"});
    const qint64 onlyOp = row({.op = 2});
    account(plus, "5121");
    account(times, "5121");
    account(absent, "5328");
    account(tripled, "5311");
    account(onlyOp, "5311");
    sums(total, tripled);
    sums(plain, tripled);
    line("5121", "2024-02-01", 2500, 0);
    line("5311", "2024-02-01", 200, 0);

    evaluateForm(db, year(QStringLiteral("ana"), true));
    EXPECT_EQ(values(plus), QStringList{QStringLiteral("1000|3500")});
    EXPECT_EQ(values(times), QStringList{QStringLiteral("0|1250")});
    EXPECT_EQ(values(absent), QStringList{QStringLiteral("|")});
    EXPECT_EQ(values(tripled), QStringList{QStringLiteral("0|600")});
    EXPECT_EQ(values(total), QStringList{QStringLiteral("10|210")});
    EXPECT_EQ(values(plain), QStringList{QStringLiteral("0|200")});
    EXPECT_EQ(values(onlyOp), QStringList{QStringLiteral("0|200")});
    RecalculFormular(db, kForm, QStringLiteral("ana"));
    EXPECT_EQ(values(total), QStringList{QStringLiteral("0|600")});
    EXPECT_EQ(values(plain), QStringList{QStringLiteral("0|600")});

    evaluateForm(db, year());
    EXPECT_EQ(values(plus), QStringList{QStringLiteral("0|2500")});
    EXPECT_EQ(values(total), QStringList{QStringLiteral("0|200")});
}

// "/" by 0 on a row with a value fails the evaluation at line 90 and keeps the user's earlier
// rows.
TEST_F(StatementForm, DivisionByZeroKeepsTheEarlierResult) {
    const qint64 divided = row({.op = 3, .constant = 0});
    account(divided, "5121");
    evaluateForm(db, year(QStringLiteral("ana"), true));
    EXPECT_EQ(values(divided), QStringList{QStringLiteral("|")});

    line("5121", "2024-02-01", 2500, 0);
    try {
        evaluateForm(db, year(QStringLiteral("ana"), true));
        ADD_FAILURE() << "no error";
    } catch (const EvaluationError& e) {
        EXPECT_EQ(e.number(), 11);
        EXPECT_EQ(e.line(), 90);
    }
    EXPECT_EQ(values(divided), QStringList{QStringLiteral("|")});
    evaluateForm(db, year());
    EXPECT_EQ(values(divided), QStringList{QStringLiteral("0|2500")});
}

// Each evaluation replaces the user's rows of the form whole, the name compared as logins are,
// and leaves other users and other forms alone.
TEST_F(StatementForm, EachUserHisOwnRows) {
    const qint64 detail = row({});
    account(detail, "5121");
    line("5121", "2024-02-01", 100, 0);
    db.execute(
        QStringLiteral("INSERT INTO VU_FORML (CODE, ID_Row, UserName, SOLDSF) VALUES "
                       "(91, 1, 'O''Brien', 5)"));
    evaluateForm(db, year(QStringLiteral("O'Brien")));
    evaluateForm(db, year(QStringLiteral("ion")));
    line("5121", "2024-02-01", 50, 0);
    db.execute(QStringLiteral("UPDATE VU_FORML SET SOLDSF = 1 WHERE UserName = 'ion'"));
    evaluateForm(db, year(QStringLiteral("o'brien")));
    EXPECT_EQ(values(detail, QStringLiteral("O'Brien")), QStringList{QStringLiteral("0|150")});
    EXPECT_EQ(values(detail, QStringLiteral("ion")), QStringList{QStringLiteral("0|1")});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM VU_FORML WHERE CODE = 91")).toInt(),
              1);
}

// A row with both account and row links has a record from each, the accounts' only when they
// have a value.
TEST_F(StatementForm, RowWithBothLinkKindsHasTwoRecords) {
    const qint64 both = row({.type = "T"});
    const qint64 settled = row({.type = "T"});
    const qint64 detail = row({});
    account(both, "5121");
    account(settled, "4111");
    account(detail, "5311");
    sums(both, detail);
    sums(settled, detail);
    line("5121", "2024-02-01", 100, 0);
    line("4111", "2024-02-01", 40, 40);
    line("5311", "2024-02-01", 30, 0);
    evaluateForm(db, year());
    EXPECT_EQ(values(both), (QStringList{QStringLiteral("0|30"), QStringLiteral("0|100")}));
    EXPECT_EQ(values(settled), QStringList{QStringLiteral("0|30")});
}

// A link takes the accounts its code begins, each side taken per account; within a row the
// longest of the row's codes that begins an account takes it, once, and every row that links a
// code beginning an account takes it for itself.
TEST_F(StatementForm, LinksCoverTheAccountsBeneathThem) {
    const qint64 banks = row({});
    const qint64 lei = row({});
    const qint64 alsoLei = row({});
    const qint64 both = row({});
    const qint64 debtors = row({});
    account(banks, "512");
    account(lei, "5121");
    account(alsoLei, "5121", false);
    account(both, "512");
    account(both, "5121", false);
    account(debtors, "411", true, "D");
    account(debtors, "4111", true, "D");
    line("5121.01", "2024-02-01", 100, 0);
    line("5121.02", "2024-02-01", 20, 0);
    line("5124.01", "2024-02-01", 7, 0);
    line("512", "2024-02-01", 3, 0);
    line("4111.01", "2024-02-01", 50, 0);
    line("4111.02", "2024-02-01", 0, 30);
    line("51", "2024-02-01", 1000, 0);
    evaluateForm(db, year());
    EXPECT_EQ(values(banks), QStringList{QStringLiteral("0|130")});
    EXPECT_EQ(values(lei), QStringList{QStringLiteral("0|120")});
    EXPECT_EQ(values(alsoLei), QStringList{QStringLiteral("0|-120")});
    EXPECT_EQ(values(both), QStringList{QStringLiteral("0|-110")});
    EXPECT_EQ(values(debtors), QStringList{QStringLiteral("0|50")});
}

// A breakdown row ("- din care") linked to an analytic account shows its part and leaves the
// account to the row above and its totals (766.01 on row 48 of the profit and loss account);
// an account that reaches one total through two rows is named with them, and counted twice.
TEST_F(StatementForm, BreakdownRowsLeaveTheirPartToTheRowAbove) {
    account(numbered(20, 48), "766.01", false, "", 20);
    line("766.01", "2024-05-10", 0, 10000);
    const statements::EvaluationRequest request{
        20, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31), false, QStringLiteral("ana")};
    EXPECT_EQ(statements::notesMessage(evaluateForm(db, request)), QString());
    for (const int nrow : {47, 48, 52, 69})
        EXPECT_EQ(values(numbered(20, nrow), QStringLiteral("ana"), 20),
                  QStringList{QStringLiteral("0|10000")})
            << nrow;

    account(numbered(20, 50), "766", false, "", 20);
    const statements::EvaluationNotes notes = evaluateForm(db, request);
    EXPECT_EQ(notes.countedTwice, QStringList{QStringLiteral("766.01 (rd. 47, 50)")});
    EXPECT_EQ(statements::notesMessage(notes).toStdString(),
              "Conturi care intra de doua ori in acelasi total: 766.01 (rd. 47, 50)");
    EXPECT_EQ(values(numbered(20, 52), QStringLiteral("ana"), 20),
              QStringList{QStringLiteral("0|20000")});
}

// An account that reaches a total through two rows that take its debit and its credit side is
// counted once in each column and not named; a row taking it net names it with the row it meets
// in a total with a value in the same column.
TEST_F(StatementForm, AccountsCountedTwiceAreNamed) {
    const qint64 sides = row({.type = "T"});
    const qint64 withNet = row({.type = "T"});
    const qint64 debit = row({});
    const qint64 credit = row({});
    const qint64 net = row({});
    account(debit, "4428", true, "D");
    account(credit, "4428", true, "C");
    account(net, "442");
    sums(sides, debit);
    sums(sides, credit, false);
    sums(withNet, net);
    line("4428", "2024-01-01", 100, 0);
    line("4428", "2024-06-01", 0, 300);
    EXPECT_EQ(evaluateForm(db, year()).countedTwice, QStringList{});

    sums(withNet, debit);
    EXPECT_EQ(evaluateForm(db, year()).countedTwice,
              QStringList{QStringLiteral("4428 (rd. 3, 5)")});
}

// The accounts of the linked classes with a value that no link covers are named, in code order;
// settled accounts and other classes are not.
TEST_F(StatementForm, AccountsLeftOutAreNamed) {
    const qint64 detail = row({});
    account(detail, "512");
    account(detail, "4111", true, "C");
    line("5121.01", "2024-02-01", 100, 0);
    line("4111.01", "2024-02-01", 50, 0);
    line("581", "2024-03-01", 10, 0);
    line("473", "2023-12-31", 5, 0, "REDESCHIDERE");
    line("4118", "2024-02-01", 20, 20);
    line("601", "2024-02-01", 60, 0);
    const statements::EvaluationNotes notes = evaluateForm(db, year());
    EXPECT_EQ(notes.leftOut, (QStringList{QStringLiteral("473"), QStringLiteral("581")}));
    EXPECT_EQ(statements::notesMessage(notes).toStdString(),
              "Conturi cu sold care nu intra in formular: 473, 581");
    EXPECT_EQ(statements::notesMessage({}), QString());
}

}  // namespace

// A long list of accounts left out or counted twice names the first fifty and how many more, so
// that the note stays readable (487 accounts left out by a form of the user's).
TEST(EvaluationNotesText, LongListsNameTheFirstAccounts) {
    const auto accounts = [](int count) {
        QStringList out;
        for (int i = 0; i < count; ++i) out << QString::number(4000 + i);
        return out;
    };
    const QString fifty = accounts(50).join(QStringLiteral(", "));
    const struct {
        int count;
        QString shown;
    } cases[] = {
        {2, QStringLiteral("4000, 4001")},
        {50, fifty},
        {51, fifty + QStringLiteral(" si inca un cont")},
        {487, fifty + QStringLiteral(" si inca 437 conturi")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        statements::EvaluationNotes leftOut;
        leftOut.leftOut = accounts(c.count);
        EXPECT_EQ(statements::notesMessage(leftOut),
                  QStringLiteral("Conturi cu sold care nu intra in formular: ") + c.shown);
        statements::EvaluationNotes twice;
        twice.countedTwice = accounts(c.count);
        EXPECT_EQ(statements::notesMessage(twice),
                  QStringLiteral("Conturi care intra de doua ori in acelasi total: ") + c.shown);
    }
}
