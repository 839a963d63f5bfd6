#include "data/SessionRegistry.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>
#include <memory>
#include <set>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace data {

namespace {

using platform::ByteLockProbe;
using platform::ByteLockState;
using platform::db::Connection;

const QString kSessionTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// True when the file has the registry table with its keys.
bool hasKeyedRegistry(Connection& db) {
    if (!db.hasTable(QStringLiteral("tmp_Sesiuni"))) return false;
    for (const platform::db::ColumnInfo& column : db.columns(QStringLiteral("tmp_Sesiuni")))
        if (column.name.compare(QLatin1String("BLOCARE"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// The table made anew when it has an earlier shape: its rows name no lock to test.
void ensureRegistry(Connection& db) {
    if (db.hasTable(QStringLiteral("tmp_Sesiuni")) && !hasKeyedRegistry(db))
        db.execute(QStringLiteral("DROP TABLE tmp_Sesiuni"));
    db.execute(
        QStringLiteral("CREATE TABLE IF NOT EXISTS tmp_Sesiuni (BLOCARE INTEGER PRIMARY KEY, "
                       "CALCULATOR TEXT COLLATE NOCASE NOT NULL, PID INTEGER NOT NULL, "
                       "UTILIZATOR TEXT COLLATE NOCASE, INCEPUT TEXT)"));
}

// Removes the rows of ended instances and gives the keys of the others.
std::set<qint64> pruneEnded(Connection& db, const ByteLockProbe& probe) {
    std::set<qint64> live;
    for (platform::db::Recordset rows = db.query(QStringLiteral("SELECT BLOCARE FROM tmp_Sesiuni"));
         !rows.eof(); rows.moveNext()) {
        const qint64 key = rows.value(0).toInt64();
        if (probe.state(key) == ByteLockState::Free)
            db.execute(QStringLiteral("DELETE FROM tmp_Sesiuni WHERE BLOCARE = ?"), {key});
        else
            live.insert(key);
    }
    return live;
}

bool sameFile(const QString& a, const QString& b) {
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

std::unique_ptr<SessionRegistration>& thisSession() {
    static std::unique_ptr<SessionRegistration> session;
    return session;
}

}  // namespace

QString sessionLockPath(const QString& companyPath) {
    return companyPath + QStringLiteral("-sesiuni");
}

SessionRegistry::SessionRegistry(QString path) : path_(std::move(path)) {}

std::vector<Session> SessionRegistry::sessions() {
    Connection db(path_);
    if (!hasKeyedRegistry(db)) return {};
    const ByteLockProbe probe(sessionLockPath(path_));
    std::vector<Session> live;
    for (platform::db::Recordset rows =
             db.query(QStringLiteral("SELECT BLOCARE, CALCULATOR, UTILIZATOR, PID, INCEPUT "
                                     "FROM tmp_Sesiuni ORDER BY INCEPUT, BLOCARE"));
         !rows.eof(); rows.moveNext()) {
        const qint64 key = rows.value(0).toInt64();
        if (probe.state(key) == ByteLockState::Free) continue;
        live.push_back({key, rows.value(1).textOrEmpty(), rows.value(2).textOrEmpty(),
                        rows.value(3).toInt64(),
                        QDateTime::fromString(rows.value(4).textOrEmpty(), kSessionTimeFormat)});
    }
    return live;
}

void SessionRegistry::remove(qint64 key) {
    Connection db(path_);
    if (hasKeyedRegistry(db))
        db.execute(QStringLiteral("DELETE FROM tmp_Sesiuni WHERE BLOCARE = ?"), {key});
}

SessionRegistration::SessionRegistration(const QString& path, const QString& user) : path_(path) {
    Connection db(path);
    platform::db::Transaction transaction(db);
    ensureRegistry(db);
    const ByteLockProbe probe(sessionLockPath(path));
    const std::set<qint64> live = pruneEnded(db, probe);
    // A byte held without a row: an instance whose row was removed by hand, still running.
    key_ = 1;
    while (live.count(key_) || probe.state(key_) == ByteLockState::Held) ++key_;
    lock_.take(sessionLockPath(path), key_);
    db.execute(QStringLiteral("INSERT INTO tmp_Sesiuni (BLOCARE, CALCULATOR, PID, UTILIZATOR, "
                              "INCEPUT) VALUES (?, ?, ?, ?, ?)"),
               {key_, QSysInfo::machineHostName(), QCoreApplication::applicationPid(), user,
                QDateTime::currentDateTime().toString(kSessionTimeFormat)});
    transaction.commit();
}

QString refuzAltiUtilizatori(const QString& path) {
    const std::optional<qint64> own = thisSessionKey(path);
    QStringList others;
    for (const Session& session : SessionRegistry(path).sessions())
        if (session.key != own)
            others << session.computer + QStringLiteral(" (") + session.user + QLatin1Char(')');
    if (others.isEmpty()) return QString();
    return QStringLiteral("Baza de date este deschisa si de alti utilizatori: ") +
           others.join(QStringLiteral(", "));
}

void registerThisSession(const QString& path, const QString& user) {
    unregisterThisSession();
    thisSession() = std::make_unique<SessionRegistration>(path, user);
    static const bool hooked = QObject::connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &unregisterThisSession);
    Q_UNUSED(hooked);
}

void unregisterThisSession() { thisSession().reset(); }

std::optional<qint64> thisSessionKey(const QString& path) {
    const std::unique_ptr<SessionRegistration>& session = thisSession();
    if (!session || !sameFile(session->path(), path)) return std::nullopt;
    return session->key();
}

}  // namespace data
