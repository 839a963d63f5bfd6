#include <gtest/gtest.h>

#include <QStringList>

#include "management/BudgetColumns.h"
#include "management/BudgetExecution.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"
#include "support/QStringPrint.h"
#include "support/TableRows.h"
#include "support/TempCompany.h"

using management::BudgetPeriod;
using platform::db::Connection;

namespace {

constexpr int kExpenses = 6, kRevenues = 7;

// Codes "1" > "11" > "112" and "1" > "12" with budget rows, a treasury code under "11" and one
// under no listed code; every realised month at 7 before a pass, R2 of "112" empty, B2 of "12"
// empty. Lines of 2025 in January and March (day 10), the March ones beside lines that count
// nowhere, one in April and one of March 2024.
void seedCompany(const QString& path) {
    Connection db(path);
    const struct {
        const char* code;
        const char* detail;
        const char* kind;  // nullptr: Null
    } codes[] = {
        {"1", "N", " "},   {"11", "N", nullptr}, {"112", "D", " "}, {"12", "D", " "},
        {"113", "D", "T"}, {"T9", "D", "T"},     {"13", "D", " "},
    };
    for (const auto& c : codes)
        db.execute(
            QStringLiteral("INSERT INTO vu_cc (COD, TITLU, UTILIZABIL, TIP) VALUES "
                           "(?, ?, ?, ?)"),
            {QString::fromLatin1(c.code), QStringLiteral("Centru ") + c.code,
             QString::fromLatin1(c.detail),
             c.kind ? platform::Variant(QString::fromLatin1(c.kind)) : platform::Variant::null()});
    for (const char* code : {"1", "11", "112", "12", "113", "T9"})
        db.execute(QStringLiteral("INSERT INTO vu_CC_VAL (COD, B1, B2, B3, B4, R1, R2, R3, R4, "
                                  "R5, R6, R7, R8, R9, R10, R11, R12) VALUES "
                                  "(?, 10, 20, 30, 40, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7)"),
                   {QString::fromLatin1(code)});
    db.execute(QStringLiteral("UPDATE vu_CC_VAL SET R2 = NULL WHERE COD = '112'"));
    db.execute(QStringLiteral("UPDATE vu_CC_VAL SET B2 = NULL WHERE COD = '12'"));
    const struct {
        const char* date;
        const char* cont;
        const char* codbug;  // nullptr: Null
        double debit;
        double credit;
    } lines[] = {
        {"2025-01-10", "601", "112", 1234.5, 0}, {"2025-01-10", "602", "12", 1235.5, 0},
        {"2025-03-10", "601", "112", 100, 0},    {"2025-03-10", "601", "11", 50, 0},
        {"2025-03-10", "7011", "12", 0, 300},    {"2025-03-10", "601", "", 1000, 0},
        {"2025-03-10", "601", nullptr, 1000, 0}, {"2025-03-10", "6", "112", 1000, 0},
        {"2025-03-10", "401", "112", 1000, 0},   {"2025-03-10", "8035", "112", 1000, 0},
        {"2025-04-10", "601", "112", 999, 0},    {"2024-03-10", "601", "112", 5000, 0},
    };
    for (const auto& l : lines)
        db.execute(QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, CONT, CODBUG, DEBIT, "
                                  "CREDIT) VALUES (1, ?, ?, ?, ?, ?)"),
                   {QString::fromLatin1(l.date), QString::fromLatin1(l.cont),
                    l.codbug ? platform::Variant(QString::fromLatin1(l.codbug))
                             : platform::Variant::null(),
                    l.debit, l.credit});
}

// The fields of each row, joined by blanks, an empty value as "-".
QStringList rowTexts(platform::db::Recordset& rows, const QStringList& fields) {
    QStringList out;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        QStringList values;
        for (const QString& field : fields) {
            const platform::Variant& value = rows.value(field);
            values << (value.isNull() ? QStringLiteral("-") : value.toText());
        }
        out << values.join(QLatin1Char(' '));
    }
    return out;
}

// vu_CC_VAL as "COD R1 R2 R3 R4 R12 PLANIFICAT REALIZAT", by code.
QStringList budgetTable(Connection& db) {
    platform::db::Recordset rows = db.query(QStringLiteral("SELECT * FROM vu_CC_VAL ORDER BY COD"));
    return rowTexts(rows, {"COD", "R1", "R2", "R3", "R4", "R12", "PLANIFICAT", "REALIZAT"});
}

// The shown rows as "CODBUG GRUPA SGRUPA SGRUPA1 R3 PLANIFICAT REALIZAT".
QStringList shownRows(platform::db::Recordset& rows) {
    return rowTexts(rows, {"CODBUG", "GRUPA", "SGRUPA", "SGRUPA1", "R3", "PLANIFICAT", "REALIZAT"});
}

BudgetPeriod period(int fromMonth, int fromDay, int toMonth, int toDay) {
    return {QDate(2025, fromMonth, fromDay), QDate(2025, toMonth, toDay)};
}

const QStringList kFirstQuarter = {
    "1 2470 0 -150 7 7 60 2320",  "11 1234 0 150 7 7 60 1384", "112 1234 0 100 7 7 60 1334",
    "113 1234 0 150 7 7 60 1384", "12 1236 0 -300 7 7 40 936", "T9 7 7 7 7 7 60 21",
};

const QStringList kFebruaryMarch = {
    "1 7 0 -150 7 7 50 -150", "11 7 0 150 7 7 50 150",   "112 7 0 100 7 7 50 100",
    "113 7 0 150 7 7 50 150", "12 7 0 -300 7 7 30 -300", "T9 7 7 7 7 7 50 14",
};

class BudgetExecution : public ::testing::Test {
protected:
    void SetUp() override {
        seedCompany(company.path());
        db.open(company.path());
    }

    testsupport::TempCompany company;
    Connection db;
};

}  // namespace

TEST(BudgetPeriods, MonthsFromTheStartMonthToTheEndMonth) {
    EXPECT_EQ(management::periodMonths(period(1, 1, 3, 31)), (QList<int>{1, 2, 3}));
    EXPECT_EQ(management::periodMonths(period(2, 15, 3, 1)), (QList<int>{2, 3}));
    EXPECT_EQ(management::periodMonths(period(5, 31, 5, 31)), (QList<int>{5}));
    EXPECT_EQ(management::periodMonths({QDate(2024, 10, 1), QDate(2025, 3, 31)}),
              (QList<int>{10, 11, 12, 1, 2, 3}));
}

// Each listed code takes the lines of its own code and of the codes under it; each budget row
// ends with its longest listed prefix's value; months outside the period are kept; the totals of
// every row sum the period's months, an empty one as 0, the plan of a cut month in proportion of
// its days in the period, to the leu.
TEST_F(BudgetExecution, PassWritesThePeriodsMonthsAndTotals) {
    const struct {
        BudgetPeriod period;
        QStringList expected;
    } cases[] = {
        {period(1, 1, 3, 31), kFirstQuarter},
        {period(2, 1, 3, 31), kFebruaryMarch},
        // Cut months read the lines by day: both bounds on the lines' day, then just past it.
        // Their plans count 22 and 10 days of 31, then 21 and 9.
        {period(1, 10, 3, 10),
         {"1 2470 0 -150 7 7 37 2320", "11 1234 0 150 7 7 37 1384", "112 1234 0 100 7 7 37 1334",
          "113 1234 0 150 7 7 37 1384", "12 1236 0 -300 7 7 17 936", "T9 7 7 7 7 7 37 21"}},
        {period(1, 11, 3, 9),
         {"1 0 0 0 7 7 36 0", "11 0 0 0 7 7 36 0", "112 0 0 0 7 7 36 0", "113 0 0 0 7 7 36 0",
          "12 0 0 0 7 7 16 0", "T9 7 7 7 7 7 36 21"}},
        // A period without a whole month reads the lines alone; 20 days of March's plan.
        {period(3, 1, 3, 20),
         {"1 7 7 -150 7 7 19 -150", "11 7 7 150 7 7 19 150", "112 7 - 100 7 7 19 100",
          "113 7 7 150 7 7 19 150", "12 7 7 -300 7 7 19 -300", "T9 7 7 7 7 7 19 7"}},
    };
    for (const auto& c : cases) {
        testsupport::TempCompany fresh;
        seedCompany(fresh.path());
        Connection other(fresh.path());
        management::budgetPass(other, c.period, kExpenses, kRevenues);
        EXPECT_EQ(budgetTable(other), c.expected)
            << c.period.start.toString(Qt::ISODate).toStdString() << " "
            << c.period.end.toString(Qt::ISODate).toStdString();
    }
}

// 10 June to 20 July plans 21 of June's 30 days and 20 of July's 31, to the leu, against the
// realised of those days; the months' own plans stay as entered.
TEST_F(BudgetExecution, APeriodInsideMonthsPlansItsDaysOnly) {
    db.execute(QStringLiteral("UPDATE vu_CC_VAL SET B6 = 30000, B7 = 31000 WHERE COD = '112'"));
    db.execute(QStringLiteral("UPDATE vu_CC_VAL SET B6 = 10000, B7 = 10000 WHERE COD = '12'"));
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, CODBUG, DEBIT, CREDIT) VALUES "
        "(1, '2025-06-09', '601', '112', 500, 0), (1, '2025-06-10', '601', '112', 25000, 0), "
        "(1, '2025-07-20', '601', '112', 15000, 0), (1, '2025-07-21', '601', '112', 700, 0)"));
    management::budgetPass(db, period(6, 10, 7, 20), kExpenses, kRevenues);
    platform::db::Recordset rows = db.query(
        QStringLiteral("SELECT * FROM vu_CC_VAL WHERE COD IN ('112', '12', '113') ORDER BY COD"));
    EXPECT_EQ(
        rowTexts(rows, {"COD", "B6", "B7", "PLANIFICAT", "REALIZAT"}),
        (QStringList{"112 30000 31000 41000 40000", "113 0 0 0 40000", "12 10000 10000 13452 0"}));
}

// A fiscal year from October: the months run from October of one year to March of the next,
// each month of its own year (March of the year before counts nowhere); April to September kept.
TEST_F(BudgetExecution, PassAcrossTheYearEnd) {
    db.execute(QStringLiteral(
        "INSERT INTO Vu_LINII (NDI, DATAINR, CONT, CODBUG, DEBIT, CREDIT) VALUES "
        "(1, '2024-11-10', '601', '112', 80, 0), (1, '2025-02-10', '7011', '12', 0, 40)"));
    management::budgetPass(db, {QDate(2024, 10, 1), QDate(2025, 3, 31)}, kExpenses, kRevenues);
    platform::db::Recordset rows = db.query(QStringLiteral("SELECT * FROM vu_CC_VAL ORDER BY COD"));
    EXPECT_EQ(rowTexts(rows, {"COD", "R1", "R2", "R3", "R4", "R9", "R10", "R11", "R12",
                              "PLANIFICAT", "REALIZAT"}),
              (QStringList{
                  "1 2470 -40 -150 7 7 0 80 0 60 2360",
                  "11 1234 0 150 7 7 0 80 0 60 1464",
                  "112 1234 0 100 7 7 0 80 0 60 1414",
                  "113 1234 0 150 7 7 0 80 0 60 1464",
                  "12 1236 -40 -300 7 7 0 0 0 40 896",
                  "T9 7 7 7 7 7 7 7 7 60 42",
              }));
}

// The rows shown are every code of vu_cc in code order, with its groups and its budget row as
// the pass left it; a code without a budget row has empty amounts.
TEST_F(BudgetExecution, PassShowsWhatItWrote) {
    platform::db::Recordset rows = management::budgetPass(db, period(1, 1, 3, 31), 6, 7);
    EXPECT_FALSE(rows.isConnected());
    QStringList fields;
    for (int i = 0; i < rows.fieldCount(); ++i) fields << rows.field(i).name;
    QStringList columns;
    for (const management::BudgetColumn& column : management::budgetColumns())
        columns << column.field;
    EXPECT_EQ(fields, columns);
    EXPECT_EQ(shownRows(rows), (QStringList{
                                   "1 1 1 1 -150 60 2320",
                                   "11 1 11 11 150 60 1384",
                                   "112 1 11 112 100 60 1334",
                                   "113 1 11 113 150 60 1384",
                                   "12 1 12 12 -300 40 936",
                                   "13 1 13 13 - - -",
                                   "T9 T T9 T9 7 60 21",
                               }));
    EXPECT_EQ(management::budgetCodes(db), (QStringList{"1", "11", "112", "12"}));
}

// A reversed period and a failure in the middle of the pass, in the months or in the totals,
// raise and leave the table as it was.
TEST_F(BudgetExecution, FailedPassChangesNothing) {
    const QStringList before = budgetTable(db);
    EXPECT_THROW(management::budgetPass(db, period(3, 1, 2, 28), kExpenses, kRevenues),
                 platform::Error);
    EXPECT_EQ(budgetTable(db), before);

    const char* failures[] = {
        "BEFORE UPDATE OF R3 ON vu_CC_VAL WHEN NEW.COD = '12'",
        "BEFORE UPDATE OF REALIZAT ON vu_CC_VAL WHEN NEW.COD = 'T9'",
    };
    for (const char* failure : failures) {
        db.execute(QStringLiteral("CREATE TRIGGER Esec %1 BEGIN SELECT RAISE(ABORT, 'esec'); END")
                       .arg(QString::fromLatin1(failure)));
        EXPECT_THROW(management::budgetPass(db, period(1, 1, 3, 31), kExpenses, kRevenues),
                     platform::Error)
            << failure;
        EXPECT_EQ(budgetTable(db), before) << failure;
        db.execute(QStringLiteral("DROP TRIGGER Esec"));
    }
    management::budgetPass(db, period(1, 1, 3, 31), kExpenses, kRevenues);
    EXPECT_EQ(budgetTable(db), kFirstQuarter);
}

// Two instances computing two periods at once: each shows its own period's rows, and the table
// holds one whole pass after the other.
TEST_F(BudgetExecution, PassesAtOnceEachShowTheirOwnPeriod) {
    QStringList shown[2];
    const BudgetPeriod periods[2] = {period(1, 1, 3, 31), period(2, 1, 3, 31)};
    for (int i = 0; i < 2; ++i) {
        testsupport::TempCompany alone;
        seedCompany(alone.path());
        Connection one(alone.path());
        platform::db::Recordset rows =
            management::budgetPass(one, periods[i], kExpenses, kRevenues);
        shown[i] = shownRows(rows);
    }
    ASSERT_NE(shown[0], shown[1]);
    db.close();
    ASSERT_EQ(platform::db::openHandleCount(), 0);

    EXPECT_EQ(testsupport::allAtOnce(2,
                                     [&](int instance) {
                                         Connection mine(company.path());
                                         testsupport::againWhenLocked([&] {
                                             platform::db::Recordset rows = management::budgetPass(
                                                 mine, periods[instance], kExpenses, kRevenues);
                                             if (shownRows(rows) != shown[instance])
                                                 throw std::runtime_error("another period shown");
                                         });
                                     }),
              (std::vector<int>{0, 0}));

    // The first quarter then February-March keeps the first quarter's January.
    QStringList firstThenSecond = kFebruaryMarch;
    for (int i = 0; i < firstThenSecond.size(); ++i) {
        QStringList fields = firstThenSecond[i].split(QLatin1Char(' '));
        fields[1] = kFirstQuarter[i].split(QLatin1Char(' '))[1];
        firstThenSecond[i] = fields.join(QLatin1Char(' '));
    }
    db.open(company.path());
    const QStringList after = budgetTable(db);
    EXPECT_TRUE(after == kFirstQuarter || after == firstThenSecond)
        << after.join(", ").toStdString();
}
