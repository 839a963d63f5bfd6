/*
 * Checks that posting a bank document is all or nothing when it fails midway, when its process is
 * killed and when two processes post at once. Each test fills the work tables through document,
 * posts them with SalvareDateInInregistrari and reads the company file back with SQL. A child
 * process opens its own connection to the shared file, and the parent must have closed its own
 * before starting it. The parent then judges the outcome by the exit codes and by what the file
 * holds.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include "PostingFixture.h"
#include "platform/db/Transaction.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"

using namespace banktest;
using platform::db::Connection;
using testsupport::againWhenLocked;
using testsupport::exitCode;
using testsupport::otherInstance;
using testsupport::Pipe;

namespace {

// Leaves one unposted document with rows of 10, 20 and 30 and its header. One transaction holds
// them all, so a lock met halfway leaves nothing behind and the whole call can be repeated.
void document(Connection& db, const QString& user) {
    platform::db::Transaction transaction(db);
    for (int nr = 1; nr <= 3; ++nr) adauga(db, Rand{.plata = 10.0 * nr}, nr, user);
    antetSalvat(db, user);
    transaction.commit();
}

// Packs the state into one text: count of journal lines, rows as number:amount, then journal,
// document and user of the header. In SQLite || with NULL gives NULL, so it is of use only while
// both work tables have rows.
QString ramas(Connection& db) {
    return db
        .scalar(QStringLiteral("SELECT (SELECT count(*) FROM Vu_LINII) || '/' || (SELECT "
                               "group_concat(NRLINIE || ':' || PLATA) FROM vu_Banca) || '/' || "
                               "(SELECT group_concat(JURNAL || DOC || UserName) FROM vu_Banc2)"))
        .toText();
}

// A failure at the third row, and an instance killed there, leave no line, and the work rows
// and header as they were.
TEST(BankPostingProcesses, StoppedAtTheThirdRow) {
    testsupport::TempCompany company;
    {
        Connection db(company.path());
        companie(db);
        document(db, kUser);
        bank::OptiuniPostare optiuni;
        // The hook runs before a row is handled, so throwing at 3 lets rows 1 and 2 go through
        // first.
        optiuni.inainteDeRand = [](int rand) {
            if (rand == 3) throw platform::Error(platform::kErrProgramMessage, "stop");
        };
        try {
            bank::SalvareDateInInregistrari(db, kUser, lei(), parametri(), optiuni);
            ADD_FAILURE() << "posted";
        } catch (const journal::EroarePostare& e) {
            // Step 30 is a failure among the rows; a document refused for something missing
            // reports step 20.
            EXPECT_EQ(e.pas(), 30);
        }
        EXPECT_EQ(ramas(db), QStringLiteral("0/1:10.0,2:20.0,3:30.0/JBB1Ștefan"));
    }

    // An SQLite connection must not be carried into a forked child, so the block above has to have
    // closed its own.
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    Pipe reached;
    // Nothing signals this pipe, so the child stays inside its unfinished posting until it is
    // killed.
    Pipe never;
    const pid_t child = otherInstance([&] {
        Connection db(company.path());
        bank::OptiuniPostare optiuni;
        optiuni.inainteDeRand = [&](int rand) {
            if (rand < 3) return;
            reached.signal();
            never.wait();
        };
        bank::SalvareDateInInregistrari(db, kUser, lei(), parametri(), optiuni);
    });
    reached.wait();
    ::kill(child, SIGKILL);
    EXPECT_EQ(exitCode(child), -1);
    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), QStringLiteral("ok"));
    EXPECT_EQ(ramas(db), QStringLiteral("0/1:10.0,2:20.0,3:30.0/JBB1Ștefan"));
    // Number 1 shows that neither stopped posting used up a note number.
    EXPECT_EQ(bank::SalvareDateInInregistrari(db, kUser, lei(), parametri()), 1);
}

// Two instances, each another user, post documents at once: each document one note of its own
// number with its six lines, one user's, balanced; no work row is left. An instance refused
// because the other kept the file past the wait fails as a posting, keeping its work rows and
// writing nothing, and posts again.
TEST(BankPostingProcesses, TwoInstancesPostAtOnce) {
    testsupport::TempCompany company;
    {
        Connection db(company.path());
        companie(db);
    }
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    constexpr int kInstances = 2;
    constexpr int kDocuments = 60;
    const std::vector<int> codes = testsupport::allAtOnce(kInstances, [&](int instance) {
        Connection db(company.path());
        const QString user = QStringLiteral("u%1").arg(instance);
        const auto own = [&] {
            return testsupport::ownWork(db, user,
                                        {{"vu_Banca", "UserName"}, {"vu_Banc2", "UserName"}});
        };
        for (int i = 0; i < kDocuments; ++i) {
            // The expected text reads rows, headers and documents posted so far: 0/0/i before the
            // document is entered, 3/1/i before it is posted.
            againWhenLocked([&] { document(db, user); }, own, QStringLiteral("0/0/%1").arg(i));
            againWhenLocked<journal::EroarePostare>(
                [&] { bank::SalvareDateInInregistrari(db, user, lei(), parametri()); }, own,
                QStringLiteral("3/1/%1").arg(i));
        }
    });
    EXPECT_EQ(codes, std::vector<int>(kInstances, 0));

    Connection db(company.path());
    // 2 instances with 60 documents each give 120 numbers; with 1 as lowest and 120 as highest
    // there is no gap.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) || '/' || min(NDI) || '/' || "
                                       "max(NDI) FROM Vu_LINII"))
                  .toText(),
              QStringLiteral("120/1/120"));
    // Selects only notes that break a rule, so NULL means none does. Three rows with two lines
    // each make the 6.
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT NDI FROM Vu_LINII GROUP BY NDI "
                                         "HAVING count(DISTINCT UTILIZATOR) <> 1 OR count(*) <> 6 "
                                         "OR count(DISTINCT NRLINIE) <> 6 "
                                         "OR round(total(DEBIT), 2) <> round(total(CREDIT), 2)"))
                    .isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT (SELECT count(*) FROM vu_Banca) + "
                                       "(SELECT count(*) FROM vu_Banc2)"))
                  .toInt(),
              0);
}

}  // namespace
