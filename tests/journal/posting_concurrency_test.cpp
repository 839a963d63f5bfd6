#include <gtest/gtest.h>
#include <signal.h>

#include "journal/Reversal.h"
#include "journal/cBLLNoteContabile.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "shell/OtherInstance.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"
#include "support/TempCompany.h"

using journal::cBLLNoteContabile;
using platform::db::Connection;
using testsupport::againWhenLocked;
using testsupport::exitCode;
using testsupport::otherInstance;
using testsupport::Pipe;

namespace {

// A note of `lines` lines through AddNota, in one transaction: 100 on 5121 debit and credit in
// turn, so that a note of two lines balances.
long postNote(Connection& db, int lines) {
    platform::db::Transaction transaction(db);
    cBLLNoteContabile line;
    line.setDataInr(QDate(2026, 3, 2));
    line.setCont(QStringLiteral("5121"));
    for (int i = 0; i < lines; ++i) {
        line.setDebit(i % 2 ? 0 : 100);
        line.setCredit(i % 2 ? QStringLiteral("100") : QStringLiteral("0"));
        line.AddNota(db, i > 0);
    }
    transaction.commit();
    return line.NDI();
}

// While the posting waits for the write lock, the other instance commits: the numbers of a
// posting that read them before it had the lock are taken by then.
TEST(PostingConcurrency, NumbersAreReadUnderTheWriteLock) {
    testsupport::TempCompany company;
    Connection db(company.path());
    testsupport::OtherInstance other(company.path(), false);
    const testsupport::CommitWhileWaiting waiting(db, other);

    other.run("BEGIN IMMEDIATE; INSERT INTO Vu_LINII (NDI, NRLINIE, CONT) VALUES (1, 1, '5121')");
    cBLLNoteContabile line;
    line.AddNota(db, false);
    EXPECT_EQ(line.NDI(), 2);

    other.run("BEGIN IMMEDIATE; INSERT INTO Vu_LINII (NDI, NRLINIE) VALUES (2, 2)");
    line.AddNota(db, true);
    EXPECT_EQ(line.NRLINIE(), 3);

    other.run("BEGIN IMMEDIATE; INSERT INTO Vu_LINII (NDI, NRLINIE) VALUES (3, 1)");
    EXPECT_EQ(journal::StornareNota(db, 1, QDate(2026, 3, 3), QStringLiteral("S"),
                                    journal::TipStornare::Rosu),
              4);
}

// Two instances post notes and reversals at once: every note has its own number, numbers follow
// without a gap, and each note's lines are 1 to n. An instance refused because the other kept the
// file past the wait writes nothing and posts again.
TEST(PostingConcurrency, TwoInstancesNeverShareANoteNumber) {
    testsupport::TempCompany company;
    {
        Connection db(company.path());
        postNote(db, 2);
    }
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    constexpr int kRounds = 20;
    EXPECT_EQ(testsupport::allAtOnce(2,
                                     [&](int) {
                                         Connection db(company.path());
                                         for (int i = 0; i < kRounds; ++i) {
                                             againWhenLocked([&] { postNote(db, 3); });
                                             againWhenLocked([&] {
                                                 journal::StornareNota(
                                                     db, 1, QDate(2026, 3, 3), QStringLiteral("S"),
                                                     i % 2 ? journal::TipStornare::Rosu
                                                           : journal::TipStornare::Negru);
                                             });
                                         }
                                     }),
              std::vector<int>({0, 0}));

    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) || '/' || max(NDI) "
                                       "FROM Vu_LINII"))
                  .toText(),
              QStringLiteral("81/81"));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT NDI FROM Vu_LINII GROUP BY NDI "
                                         "HAVING min(NRLINIE) <> 1 OR max(NRLINIE) <> count(*) "
                                         "OR count(DISTINCT NRLINIE) <> count(*)"))
                    .isNull());
}

// An instance killed while it posts leaves none of its note's lines and no lock behind.
TEST(PostingConcurrency, AKilledPostingLeavesNoPartialNote) {
    testsupport::TempCompany company;
    {
        Connection db(company.path());
        postNote(db, 1);
    }
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    Pipe written;
    Pipe never;
    const pid_t child = otherInstance([&] {
        Connection db(company.path());
        platform::db::Transaction transaction(db);
        cBLLNoteContabile line;
        line.AddNota(db, false);
        line.AddNota(db, true);
        written.signal();
        never.wait();
    });
    written.wait();
    kill(child, SIGKILL);
    EXPECT_EQ(exitCode(child), -1);

    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 1);
    EXPECT_EQ(postNote(db, 2), 2);
}

}  // namespace
