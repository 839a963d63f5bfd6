#include "data/SessionRegistry.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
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

// The registry's columns in the file: `keyed` is false without the table or with an earlier
// shape (no keys); `filesNamed` says whether rows name the files of their instance.
struct RegistryColumns {
    bool keyed = false;
    bool filesNamed = false;
};

RegistryColumns registryColumns(Connection& db) {
    RegistryColumns found;
    if (!db.hasTable(QStringLiteral("tmp_Sesiuni"))) return found;
    for (const platform::db::ColumnInfo& column : db.columns(QStringLiteral("tmp_Sesiuni"))) {
        found.keyed |= column.name.compare(QLatin1String("BLOCARE"), Qt::CaseInsensitive) == 0;
        found.filesNamed |=
            column.name.compare(QLatin1String("FISIER_BLOCARI"), Qt::CaseInsensitive) == 0;
    }
    return found;
}

// The table made anew when it has an earlier shape without keys: its rows name no lock to test.
// A keyed table whose rows name no files gets the columns, its rows left without them.
void ensureRegistry(Connection& db) {
    const RegistryColumns columns = registryColumns(db);
    if (db.hasTable(QStringLiteral("tmp_Sesiuni")) && !columns.keyed)
        db.execute(QStringLiteral("DROP TABLE tmp_Sesiuni"));
    db.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS tmp_Sesiuni (BLOCARE INTEGER PRIMARY KEY, CALCULATOR TEXT "
        "COLLATE NOCASE NOT NULL, PID INTEGER NOT NULL, UTILIZATOR TEXT COLLATE NOCASE, INCEPUT "
        "TEXT, FISIER_BAZA INTEGER, FISIER_BLOCARI INTEGER)"));
    if (columns.keyed && !columns.filesNamed)
        db.execute(
            QStringLiteral("ALTER TABLE tmp_Sesiuni ADD COLUMN FISIER_BAZA INTEGER; "
                           "ALTER TABLE tmp_Sesiuni ADD COLUMN FISIER_BLOCARI INTEGER"));
}

// The file a path names (its inode), 0 when there is none.
qint64 fileIdentity(const QString& path) {
    struct stat file {};
    return ::stat(QFile::encodeName(path).constData(), &file) == 0
               ? static_cast<qint64>(file.st_ino)
               : 0;
}

// Tells the state of a company file's rows. A row names the company file and the file of the
// locks its instance had (none in a row of an earlier program: the files there now):
// - both still there: its byte tells;
// - the file of the locks gone (deleted, or made anew since), the company file the same: the
//   instance may still hold its lock on the file deleted, it cannot be told;
// - the company file replaced, the file of the locks the same (a compaction): its byte tells;
// - both other files: the row came with a copy of the company file, its instance has neither of
//   these open.
class RowStates {
public:
    explicit RowStates(const QString& path)
        : company_(fileIdentity(path)), probe_(sessionLockPath(path)) {}

    ByteLockState state(qint64 key, const platform::Variant& company,
                        const platform::Variant& locks) const {
        const bool sameCompany = company.isNull() || company.toInt64() == company_;
        if (!locks.isNull() && locks.toInt64() != probe_.fileId())
            return sameCompany ? ByteLockState::Unknown : ByteLockState::Free;
        return probe_.state(key);
    }
    bool held(qint64 key) const { return probe_.state(key) == ByteLockState::Held; }

private:
    qint64 company_;
    ByteLockProbe probe_;
};

// Removes the rows of ended instances and gives the keys of the others.
std::set<qint64> pruneEnded(Connection& db, const RowStates& states) {
    std::set<qint64> live;
    for (platform::db::Recordset rows = db.query(
             QStringLiteral("SELECT BLOCARE, FISIER_BAZA, FISIER_BLOCARI FROM tmp_Sesiuni"));
         !rows.eof(); rows.moveNext()) {
        const qint64 key = rows.value(0).toInt64();
        if (states.state(key, rows.value(1), rows.value(2)) == ByteLockState::Free)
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
    const RegistryColumns columns = registryColumns(db);
    if (!columns.keyed) return {};
    const RowStates states(path_);
    std::vector<Session> live;
    for (platform::db::Recordset rows = db.query(
             QStringLiteral("SELECT BLOCARE, CALCULATOR, UTILIZATOR, PID, INCEPUT, %1 FROM "
                            "tmp_Sesiuni ORDER BY INCEPUT, BLOCARE")
                 .arg(columns.filesNamed ? QStringLiteral("FISIER_BAZA, FISIER_BLOCARI")
                                         : QStringLiteral("NULL, NULL")));
         !rows.eof(); rows.moveNext()) {
        const qint64 key = rows.value(0).toInt64();
        const ByteLockState state = states.state(key, rows.value(5), rows.value(6));
        if (state == ByteLockState::Free) continue;
        live.push_back({key, rows.value(1).textOrEmpty(), rows.value(2).textOrEmpty(),
                        rows.value(3).toInt64(),
                        QDateTime::fromString(rows.value(4).textOrEmpty(), kSessionTimeFormat),
                        state == ByteLockState::Held});
    }
    return live;
}

void SessionRegistry::remove(qint64 key) {
    Connection db(path_);
    if (registryColumns(db).keyed)
        db.execute(QStringLiteral("DELETE FROM tmp_Sesiuni WHERE BLOCARE = ?"), {key});
}

SessionRegistration::SessionRegistration(const QString& path, const QString& user) : path_(path) {
    Connection db(path);
    platform::db::Transaction transaction(db);
    ensureRegistry(db);
    const RowStates states(path);
    const std::set<qint64> live = pruneEnded(db, states);
    // A byte held without a row: an instance whose row was removed by hand, still running.
    key_ = 1;
    while (live.count(key_) || states.held(key_)) ++key_;
    const QString lockPath = sessionLockPath(path);
    if (const QString reason = lock_.take(lockPath, key_, path); !reason.isEmpty())
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Fisierul conexiunilor ") + lockPath +
                                  QStringLiteral(" nu poate fi deschis (") + reason +
                                  QStringLiteral(")."));
    db.execute(QStringLiteral("INSERT INTO tmp_Sesiuni (BLOCARE, CALCULATOR, PID, UTILIZATOR, "
                              "INCEPUT, FISIER_BAZA, FISIER_BLOCARI) VALUES (?, ?, ?, ?, ?, ?, ?)"),
               {key_, QSysInfo::machineHostName(), QCoreApplication::applicationPid(), user,
                QDateTime::currentDateTime().toString(kSessionTimeFormat), fileIdentity(path),
                lock_.fileId()});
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
