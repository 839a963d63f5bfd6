#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSysInfo>
#include <limits>

#include "data/SessionRegistry.h"
#include "platform/db/Connection.h"
#include "support/TempCompany.h"

using data::Session;
using data::SessionRegistry;
using platform::db::Connection;

namespace {

qint64 thisProcess() { return QCoreApplication::applicationPid(); }

std::vector<qint64> pids(const std::vector<Session>& sessions) {
    std::vector<qint64> result;
    for (const Session& s : sessions) result.push_back(s.processId);
    return result;
}

qint64 rowsIn(const QString& path) {
    return Connection(path).scalar(QStringLiteral("SELECT count(*) FROM tmp_Sesiuni")).toInt64();
}

TEST(SessionRegistry, RecordsAndRemovesThisProcess) {
    testsupport::TempCompany company;
    SessionRegistry registry(company.path());
    EXPECT_TRUE(registry.sessions().empty());

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    registry.add(QStringLiteral("ion"));
    registry.add(QStringLiteral("Maria"));  // a second login of the process replaces its row
    const std::vector<Session> sessions = registry.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].computer, QSysInfo::machineHostName());
    EXPECT_EQ(sessions[0].user, QStringLiteral("Maria"));
    EXPECT_EQ(sessions[0].processId, thisProcess());
    EXPECT_GE(sessions[0].started, before);

    registry.remove();
    EXPECT_TRUE(registry.sessions().empty());
    EXPECT_EQ(rowsIn(company.path()), 0);
}

// Rows of this computer whose process is gone, or whose id now belongs to another process,
// are removed when the list is read; rows of other computers cannot be checked and stay.
TEST(SessionRegistry, PrunesDeadProcessesOfThisComputer) {
    testsupport::TempCompany company;
    SessionRegistry registry(company.path());
    registry.add(QStringLiteral("ion"));
    const qint64 dead = std::numeric_limits<int>::max();
    const QString host = QSysInfo::machineHostName();
    Connection(company.path())
        .execute(QStringLiteral("INSERT INTO tmp_Sesiuni VALUES "
                                "(?, ?, 0, 'gone', '2024-01-01 08:00:00'),"
                                "(?, 1, -2, 'reused', '2024-01-01 08:00:01'),"
                                "('ALT-CALCULATOR', ?, 0, 'ana', '2024-01-01 08:00:02')"),
                 {host, dead, host.toUpper(), dead});

    const std::vector<Session> sessions = registry.sessions();
    EXPECT_EQ(pids(sessions), (std::vector<qint64>{dead, thisProcess()}));
    EXPECT_EQ(sessions[0].computer, QStringLiteral("ALT-CALCULATOR"));
    EXPECT_EQ(rowsIn(company.path()), 2);
}

TEST(SessionRegistry, ThisSessionMovesWithTheLoginAndEnds) {
    testsupport::TempCompany first;
    testsupport::TempCompany second(QStringLiteral("Tavelo02.mdb"));
    data::registerThisSession(first.path(), QStringLiteral("ion"));
    EXPECT_EQ(SessionRegistry(first.path()).sessions().size(), 1u);

    data::registerThisSession(second.path(), QStringLiteral("ion"));
    EXPECT_TRUE(SessionRegistry(first.path()).sessions().empty());
    EXPECT_EQ(SessionRegistry(second.path()).sessions().size(), 1u);

    data::unregisterThisSession();
    EXPECT_TRUE(SessionRegistry(second.path()).sessions().empty());
}

}  // namespace
