#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <optional>
#include <set>

#include "data/SessionRegistry.h"
#include "platform/db/Connection.h"
#include "platform/db/FileMaintenance.h"
#include "support/ChildProcess.h"
#include "support/TempCompany.h"

using data::Session;
using data::SessionRegistry;
using platform::db::Connection;
using testsupport::exitCode;
using testsupport::Pipe;

namespace {

const QString kOthers = QStringLiteral("Baza de date este deschisa si de alti utilizatori: ");

qint64 rowsIn(const QString& path) {
    return Connection(path).scalar(QStringLiteral("SELECT count(*) FROM tmp_Sesiuni")).toInt64();
}

// Another program instance in a process of its own: once `start` (when given) lets it, it
// registers in `path` as `user` and says so on `registered` (also when it could not), then runs
// until `end` tells it to stop; it exits 1 when it could not register.
pid_t instance(const QString& path, const QString& user, Pipe* start, Pipe& registered, Pipe& end) {
    return testsupport::otherInstance([&] {
        if (start) start->wait();
        std::optional<data::SessionRegistration> registration;
        try {
            registration.emplace(path, user);
        } catch (...) {
        }
        registered.signal();
        end.wait();
        if (!registration) throw std::runtime_error("not registered");
    });
}

TEST(SessionRegistry, RegistersThisInstanceUntilItEnds) {
    testsupport::TempCompany company;
    SessionRegistry registry(company.path());
    EXPECT_TRUE(registry.sessions().empty());

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    data::registerThisSession(company.path(), QStringLiteral("ion"));
    data::registerThisSession(company.path(), QStringLiteral("Maria"));  // a second login
    const std::vector<Session> sessions = registry.sessions();
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].computer, QSysInfo::machineHostName());
    EXPECT_EQ(sessions[0].user, QStringLiteral("Maria"));
    EXPECT_EQ(sessions[0].processId, QCoreApplication::applicationPid());
    EXPECT_GE(sessions[0].started, before);
    EXPECT_EQ(data::thisSessionKey(company.path()), sessions[0].key);
    EXPECT_EQ(rowsIn(company.path()), 1);
    EXPECT_EQ(data::refuzAltiUtilizatori(company.path()), QString());

    data::unregisterThisSession();
    EXPECT_TRUE(registry.sessions().empty());
    EXPECT_FALSE(data::thisSessionKey(company.path()));
}

// An instance is alive while its process holds its lock, whatever computer and process its row
// names: one whose row names another computer is listed until it is killed; one of this
// computer's name whose process this computer does not see (another process namespace) is
// listed while it runs. The next registration removes the rows they left and takes the first
// key again.
TEST(SessionRegistry, LiveInstancesAreToldFromEndedOnesOnAnyComputer) {
    testsupport::TempCompany company;
    const QString path = company.path();
    Pipe registered;
    Pipe endMaria;
    Pipe endIon;
    const pid_t maria = instance(path, QStringLiteral("maria"), nullptr, registered, endMaria);
    registered.wait();
    const pid_t ion = instance(path, QStringLiteral("ion"), nullptr, registered, endIon);
    registered.wait();
    Connection(path).execute(
        QStringLiteral("UPDATE tmp_Sesiuni SET CALCULATOR = iif(UTILIZATOR = 'maria', "
                       "'CONTABIL2', CALCULATOR), PID = 2147483647"));
    const QString host = QSysInfo::machineHostName();
    EXPECT_EQ(data::refuzAltiUtilizatori(path),
              kOthers + QStringLiteral("CONTABIL2 (maria), ") + host + QStringLiteral(" (ion)"));

    ::kill(maria, SIGKILL);
    EXPECT_EQ(exitCode(maria), -1);
    EXPECT_EQ(data::refuzAltiUtilizatori(path), kOthers + host + QStringLiteral(" (ion)"));

    endIon.signal();
    EXPECT_EQ(exitCode(ion), 0);
    EXPECT_EQ(data::refuzAltiUtilizatori(path), QString());
    EXPECT_EQ(rowsIn(path), 2);

    data::registerThisSession(path, QStringLiteral("admin"));
    EXPECT_EQ(rowsIn(path), 1);
    EXPECT_EQ(data::thisSessionKey(path), 1);
    data::unregisterThisSession();
}

// Instances that register at once each take their own key and are all listed.
TEST(SessionRegistry, InstancesRegisteringAtOnceAreAllListed) {
    constexpr int kInstances = 6;
    testsupport::TempCompany company;
    Pipe start;
    Pipe registered;
    Pipe end;
    std::vector<pid_t> children;
    for (int i = 0; i < kInstances; ++i)
        children.push_back(
            instance(company.path(), QStringLiteral("u%1").arg(i), &start, registered, end));
    start.signal(kInstances);
    for (int i = 0; i < kInstances; ++i) registered.wait();

    std::set<qint64> keys;
    for (const Session& session : SessionRegistry(company.path()).sessions())
        keys.insert(session.key);
    EXPECT_EQ(keys, (std::set<qint64>{1, 2, 3, 4, 5, 6}));

    end.signal(kInstances);
    for (const pid_t child : children) EXPECT_EQ(exitCode(child), 0);
    EXPECT_TRUE(SessionRegistry(company.path()).sessions().empty());
}

// The file of the locks takes the company file's permission bits whatever the umask of the
// instance that makes it, so that every user who may open the company may also register; one
// made narrower earlier is widened by the next registration of its owner.
TEST(SessionRegistry, TheLockFileTakesTheCompanyFilesPermissions) {
    struct Umask {
        mode_t before = ::umask(077);
        ~Umask() { ::umask(before); }
    } strict;
    const struct {
        mode_t company;
        mode_t existing;  // the lock file's bits before the registration, 0 when there is none
        mode_t expected;
    } cases[] = {{0666, 0, 0666}, {0640, 0, 0640}, {0666, 0600, 0666}};
    for (const auto& c : cases) {
        testsupport::TempCompany company;
        const QByteArray lockFile = QFile::encodeName(data::sessionLockPath(company.path()));
        ASSERT_EQ(::chmod(QFile::encodeName(company.path()).constData(), c.company), 0);
        if (c.existing) {
            ASSERT_TRUE(QFile(lockFile).open(QIODevice::WriteOnly));
            ASSERT_EQ(::chmod(lockFile.constData(), c.existing), 0);
        }

        const data::SessionRegistration registration(company.path(), QStringLiteral("ion"));

        struct stat made {};
        ASSERT_EQ(::stat(lockFile.constData(), &made), 0);
        EXPECT_EQ(made.st_mode & 0777, c.expected) << std::oct << c.company << " " << c.existing;
    }
}

// Deleting the file of the locks hides no running instance: a row whose lock was taken on a file
// that is gone cannot be told, and is listed, refusing the operations that need the file alone,
// while the file is missing as after the next login has made a new one. A copy of the company
// file elsewhere, its rows with it, has no one in it.
TEST(SessionRegistry, AnInstanceWhoseLockFileIsGoneStaysListed) {
    testsupport::TempCompany company;
    const QString path = company.path();
    const data::SessionRegistration maria(path, QStringLiteral("maria"));
    ASSERT_TRUE(QFile::remove(data::sessionLockPath(path)));
    const QString others = kOthers + QSysInfo::machineHostName() + QStringLiteral(" (maria)");
    EXPECT_EQ(data::refuzAltiUtilizatori(path), others);

    data::registerThisSession(path, QStringLiteral("ion"));
    EXPECT_EQ(data::refuzAltiUtilizatori(path), others);
    const std::vector<Session> sessions = SessionRegistry(path).sessions();
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_EQ(sessions[0].key, maria.key());
    EXPECT_FALSE(sessions[0].running);
    EXPECT_EQ(sessions[1].key, data::thisSessionKey(path));
    EXPECT_TRUE(sessions[1].running);

    const testsupport::TempCompany elsewhere(QStringLiteral("Tavelo02.mdb"));
    ASSERT_TRUE(QFile::remove(elsewhere.path()));
    platform::db::backupDatabase(path, elsewhere.path());
    EXPECT_EQ(rowsIn(elsewhere.path()), 2);
    EXPECT_TRUE(SessionRegistry(elsewhere.path()).sessions().empty());
    data::unregisterThisSession();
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
