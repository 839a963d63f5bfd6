#include <gtest/gtest.h>

#include "closing/ExpenseClosing.h"
#include "platform/db/Connection.h"
#include "support/ChildProcess.h"
#include "support/JournalTotals.h"
#include "support/LockRefusals.h"
#include "support/LoggedInCompany.h"

using closing::ClosingOption;
using platform::db::Connection;

namespace {

// Expenses 601 D100 and revenues 707 C150 on the 15th of each month of 2026.
void monthlyLines(Connection& db) {
    for (int month = 1; month <= 12; ++month)
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, NRLINIE, DATAINR, CONT, DEBIT, CREDIT) "
                           "VALUES (?, 1, ?, '601', 100, 0), (?, 2, ?, '707', 0, 150)"),
            {month, QDate(2026, month, 15), month, QDate(2026, month, 15)});
}

QString soundFile(Connection& db) {
    return db.scalar(QStringLiteral("PRAGMA integrity_check")).toText();
}

int closingLines(Connection& db) {
    return db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII WHERE DOC = 'INCHIDERE'"))
        .toInt();
}

}  // namespace

// A program instance killed in the middle of a closing, paused after line k or at a moment left
// to chance after it: the whole note is there or none of it, the file is sound and the totals of
// Vu_RULAJE agree with the lines.
TEST(ExpenseClosingProcesses, KilledInTheMiddle) {
    const testsupport::LoggedInCompany login;
    {
        Connection db(login.company.path());
        db.execute(
            QStringLiteral("INSERT INTO Vu_LINII (NDI, DATAINR, CONT, DEBIT, CREDIT) VALUES "
                           "(1, '2026-01-10', '601', 10, 0), (2, '2026-02-10', '602', 20, 0), "
                           "(3, '2026-02-11', '603', 30, 0), (4, '2026-03-10', '707', 0, 40), "
                           "(5, '2026-03-11', '708', 0, 50)"));
    }
    constexpr int kLines = 7;  // three expenses, their counter line, two revenues, theirs
    for (const testsupport::KillMoment& kill : testsupport::killMoments(kLines, 20, 38)) {
        SCOPED_TRACE(testing::Message()
                     << "after line " << kill.afterLine << (kill.paused ? ", paused" : ""));
        ASSERT_EQ(platform::db::openHandleCount(), 0);
        const int code = testsupport::killedAt(kill, [](const auto& afterLine) {
            closing::writeClosingNote(QDate(2026, 3, 31), ClosingOption::Rulaje,
                                      QStringLiteral("ana"), {afterLine});
        });

        Connection db(login.company.path());
        EXPECT_EQ(soundFile(db), QStringLiteral("ok"));
        const int lines = closingLines(db);
        if (lines == 0) {
            EXPECT_NE(code, 0);
        } else {
            EXPECT_FALSE(kill.paused);
            EXPECT_EQ(lines, kLines);
        }
        EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
        db.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE DOC = 'INCHIDERE'"));
    }
}

// Two instances close months at once, one the odd months of 2026 and the other the even ones, in
// order: whatever the interleaving, each note has its own number and one user, the periods
// neither overlap nor leave a gap (every expense and revenue account nets to 0 over the year)
// and the totals agree with the lines.
TEST(ExpenseClosingProcesses, TwoInstancesCloseAtOnce) {
    const testsupport::LoggedInCompany login;
    {
        Connection db(login.company.path());
        monthlyLines(db);
    }
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    const std::vector<int> codes = testsupport::allAtOnce(2, [](int instance) {
        for (int month = 1 + instance; month <= 12; month += 2)
            testsupport::againWhenLocked([&] {
                const QDate day(2026, month, 1);
                closing::writeClosingNote(day.addMonths(1).addDays(-1), ClosingOption::Sold,
                                          QStringLiteral("u%1").arg(instance));
            });
    });
    EXPECT_EQ(codes, std::vector<int>(2, 0));

    Connection db(login.company.path());
    EXPECT_EQ(soundFile(db), QStringLiteral("ok"));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT NDI FROM Vu_LINII WHERE DOC = 'INCHIDERE' "
                                         "GROUP BY NDI HAVING count(DISTINCT UTILIZATOR) <> 1 "
                                         "OR count(DISTINCT NRLINIE) <> count(*) "
                                         "OR count(DISTINCT DATAINR) <> 1"))
                    .isNull());
    EXPECT_GE(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) FROM Vu_LINII "
                                       "WHERE DOC = 'INCHIDERE'"))
                  .toInt(),
              1);
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT CONT FROM Vu_LINII WHERE CONT IN ('601', '707') "
                                         "GROUP BY CONT HAVING total(DEBIT) <> total(CREDIT)"))
                    .isNull());
    EXPECT_EQ(testsupport::journalTotalsMismatches(db), QStringList());
}
