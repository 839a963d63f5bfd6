#include <gtest/gtest.h>
#include <signal.h>

#include "PostingFixture.h"
#include "platform/db/Transaction.h"
#include "support/ChildProcess.h"
#include "support/LockRefusals.h"

using platform::db::Connection;
using testsupport::againWhenLocked;
using testsupport::exitCode;
using testsupport::otherInstance;
using testsupport::Pipe;

namespace {

using namespace invoicetest;

void journals(const QString& path) {
    Connection db(path);
    db.execute(
        QStringLiteral("INSERT INTO Vu_JUR (COD, TITLU, CONT, TIP) "
                       "VALUES ('JC', 'Cumparari', '401', 'C')"));
}

void pending(Connection& db, const QString& user) {
    db.execute(QStringLiteral("INSERT INTO vu_lin_c (Utilizator, JURNAL, DOC) VALUES (?, 'JC', "
                              "'F1')"),
               {user});
}

// Two program instances, each another user, post at once: every invoice is a note of its own
// number, one user's, with its three lines, balanced; no pending row is left. An instance
// refused because the other kept the file past the wait fails as a posting, keeping its pending
// row and writing nothing, and posts again.
TEST(InvoicePostingProcesses, TwoInstancesPostAtOnce) {
    testsupport::TempCompany company;
    journals(company.path());
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    constexpr int kInstances = 2;
    constexpr int kInvoices = 150;
    const std::vector<int> codes = testsupport::allAtOnce(kInstances, [&](int instance) {
        Connection db(company.path());
        const QString user = QStringLiteral("u%1").arg(instance);
        const auto own = [&] {
            return testsupport::ownWork(db, user, {{"vu_lin_c", "Utilizator"}});
        };
        for (int i = 0; i < kInvoices; ++i) {
            againWhenLocked([&] { pending(db, user); }, own, QStringLiteral("0/%1").arg(i));
            againWhenLocked<journal::EroarePostare>(
                [&] {
                    invoices::SalvareDateInInregistrari(db, user, cumparare(100 + i, 19, 119 + i),
                                                        conturi());
                },
                own, QStringLiteral("1/%1").arg(i));
        }
    });
    EXPECT_EQ(codes, std::vector<int>(kInstances, 0));

    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(DISTINCT NDI) || '/' || min(NDI) || '/' || "
                                       "max(NDI) FROM Vu_LINII"))
                  .toText(),
              QStringLiteral("300/1/300"));
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT NDI FROM Vu_LINII GROUP BY NDI "
                                         "HAVING count(DISTINCT UTILIZATOR) <> 1 OR count(*) <> 3 "
                                         "OR count(DISTINCT NRLINIE) <> 3 "
                                         "OR round(total(DEBIT), 2) <> round(total(CREDIT), 2)"))
                    .isNull());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM vu_lin_c")).toInt(), 0);
}

// An instance killed while its posting waits to commit, its lines written and its pending row
// deleted: no line of the invoice is left, the pending row is as it was, and the next posting
// takes the same number.
TEST(InvoicePostingProcesses, KilledBeforeTheCommit) {
    testsupport::TempCompany company;
    journals(company.path());
    {
        Connection db(company.path());
        pending(db, kUser);
    }
    ASSERT_EQ(platform::db::openHandleCount(), 0);
    Pipe reached;
    Pipe never;
    const pid_t child = otherInstance([&] {
        Connection db(company.path());
        invoices::OptiuniPostare optiuni;
        optiuni.inainteDeCommit = [&] {
            reached.signal();
            never.wait();
        };
        invoices::SalvareDateInInregistrari(db, kUser, cumparare(100, 19, 119), conturi(), optiuni);
    });
    reached.wait();
    ::kill(child, SIGKILL);
    EXPECT_EQ(exitCode(child), -1);

    Connection db(company.path());
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), QStringLiteral("ok"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Vu_LINII")).toInt(), 0);
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Utilizator || ':' || DOC FROM vu_lin_c")).toText(),
              QStringLiteral("Ștefan:F1"));
    EXPECT_EQ(invoices::SalvareDateInInregistrari(db, kUser, cumparare(100, 19, 119), conturi()),
              1);
}

}  // namespace
