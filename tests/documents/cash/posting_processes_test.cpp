#include <gtest/gtest.h>
#include <signal.h>

#include "CashPostingFixture.h"
#include "platform/db/Transaction.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"
#include "support/LoggedInCompany.h"

using namespace cashpost_test;
using platform::db::Connection;
using testsupport::againWhenLocked;
using testsupport::exitCode;
using testsupport::otherInstance;
using testsupport::Pipe;

namespace {

void document(Connection& db, const QString& user) {
    platform::db::Transaction transaction(db);
    adauga(db, Rand{.cont = "401", .tert = 3, .marca = "F9", .plata = 500}, 1, user);
    adauga(db, Rand{.incasare = 20}, 2, user);
    antetSalvat(db, user);
    transaction.commit();
}

// A failure in the marking, and an instance killed there, leave no line and the work rows and
// header as they were; the document then posts once.
TEST(CashPostingProcesses, StoppedAtTheMarking) {
    testsupport::LoggedInCompany login(kUser);
    {
        Connection db(login.company.path());
        jurnale(db);
        document(db, kUser);
        cash::OptiuniPostare optiuni;
        optiuni.inainteDeMarcare = [] {
            throw platform::Error(platform::kErrProgramMessage, QStringLiteral("stop"));
        };
        try {
            cash::SalvareDateInInregistrari(db, kUser, lei(), parametri(), optiuni);
            ADD_FAILURE() << "posted";
        } catch (const journal::EroarePostare& e) {
            EXPECT_EQ(e.pas(), 50);
        }
        EXPECT_EQ(ramas(db), QStringLiteral("0/2/1"));
    }

    ASSERT_EQ(platform::db::openHandleCount(), 0);
    Pipe reached;
    Pipe never;
    const pid_t child = otherInstance([&] {
        Connection db(login.company.path());
        cash::OptiuniPostare optiuni;
        optiuni.inainteDeMarcare = [&] {
            reached.signal();
            never.wait();
        };
        cash::SalvareDateInInregistrari(db, kUser, lei(), parametri(), optiuni);
    });
    reached.wait();
    ::kill(child, SIGKILL);
    EXPECT_EQ(exitCode(child), -1);
    Connection db(login.company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), QStringLiteral("ok"));
    EXPECT_EQ(ramas(db), QStringLiteral("0/2/1"));
    EXPECT_EQ(cash::SalvareDateInInregistrari(db, kUser, lei(), parametri()), 1);
    EXPECT_EQ(ramas(db), QStringLiteral("4/0/0"));
}

// Two instances, each another user, post documents at once: each document one note of its own
// number with its four lines, one user's, balanced; no work row is left. An instance refused
// because the other kept the file past the wait fails as a posting, keeping its work rows and
// writing nothing, and posts again.
TEST(CashPostingProcesses, TwoInstancesPostAtOnce) {
    testsupport::LoggedInCompany login(kUser);
    {
        Connection db(login.company.path());
        jurnale(db);
    }
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    constexpr int kInstances = 2;
    constexpr int kDocuments = 40;
    const std::vector<int> codes = testsupport::allAtOnce(kInstances, [&](int instance) {
        Connection db(login.company.path());
        const QString user = QStringLiteral("u%1").arg(instance);
        const auto own = [&] {
            return testsupport::ownWork(db, user,
                                        {{"vu_Casa", "UserName"}, {"vu_Casa2", "UserName"}});
        };
        for (int i = 0; i < kDocuments; ++i) {
            againWhenLocked([&] { document(db, user); }, own, QStringLiteral("0/0/%1").arg(i));
            againWhenLocked<journal::EroarePostare>(
                [&] { cash::SalvareDateInInregistrari(db, user, lei(), parametri()); }, own,
                QStringLiteral("2/1/%1").arg(i));
        }
    });
    EXPECT_EQ(codes, std::vector<int>(kInstances, 0));

    Connection db(login.company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) || '/' || min(NDI) || '/' || "
                                       "max(NDI) FROM Vu_LINII"))
                  .toText(),
              QStringLiteral("80/1/80"));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT NDI FROM Vu_LINII GROUP BY NDI "
                                         "HAVING count(DISTINCT UTILIZATOR) <> 1 OR count(*) <> 4 "
                                         "OR count(DISTINCT NRLINIE) <> 4 "
                                         "OR round(total(DEBIT), 2) <> round(total(CREDIT), 2)"))
                    .isNull());
    EXPECT_EQ(ramas(db).section(QLatin1Char('/'), 1), QStringLiteral("0/0"));
}

}  // namespace
