#include "data/SessionRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QSysInfo>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

using platform::db::Connection;

const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

void ensureTable(Connection& db) {
    db.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS tmp_Sesiuni ("
        "CALCULATOR TEXT COLLATE NOCASE NOT NULL, PID INTEGER NOT NULL, "
        "PORNIRE_PROCES INTEGER NOT NULL, UTILIZATOR TEXT COLLATE NOCASE, INCEPUT TEXT, "
        "PRIMARY KEY (CALCULATOR, PID))"));
}

// The start time of a process in clock ticks since boot (field 22 of /proc/<pid>/stat), which
// tells a process from a later one that reuses its id; -1 when no such process runs.
qint64 processStartTicks(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return -1;
    const QByteArray text = stat.readAll();
    // The command name in field 2 may hold blanks and parentheses; fields 3 on follow its ')'.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    constexpr int kStartTimeAfterName = 19;
    if (fields.size() <= kStartTimeAfterName) return -1;
    bool ok = false;
    const qint64 ticks = fields[kStartTimeAfterName].toLongLong(&ok);
    return ok ? ticks : -1;
}

qint64 thisProcess() { return QCoreApplication::applicationPid(); }

QString thisComputer() { return QSysInfo::machineHostName(); }

QString registeredPath;

}  // namespace

SessionRegistry::SessionRegistry(QString path) : path_(std::move(path)) {}

void SessionRegistry::add(const QString& user) {
    Connection db(path_);
    ensureTable(db);
    db.execute(QStringLiteral("INSERT OR REPLACE INTO tmp_Sesiuni "
                              "(CALCULATOR, PID, PORNIRE_PROCES, UTILIZATOR, INCEPUT) "
                              "VALUES (?, ?, ?, ?, ?)"),
               {thisComputer(), thisProcess(), processStartTicks(thisProcess()), user,
                QDateTime::currentDateTime().toString(kDateTimeFormat)});
}

void SessionRegistry::remove() {
    Connection db(path_);
    if (!db.hasTable(QStringLiteral("tmp_Sesiuni"))) return;
    db.execute(QStringLiteral("DELETE FROM tmp_Sesiuni WHERE CALCULATOR = ? AND PID = ?"),
               {thisComputer(), thisProcess()});
}

std::vector<Session> SessionRegistry::sessions() {
    Connection db(path_);
    if (!db.hasTable(QStringLiteral("tmp_Sesiuni"))) return {};
    platform::db::Recordset rows =
        db.query(QStringLiteral("SELECT CALCULATOR, UTILIZATOR, PID, PORNIRE_PROCES, INCEPUT "
                                "FROM tmp_Sesiuni ORDER BY INCEPUT, CALCULATOR, PID"));
    std::vector<Session> live;
    for (; !rows.eof(); rows.moveNext()) {
        const QString computer = rows.value(0).toText();
        const qint64 pid = rows.value(2).toInt64();
        if (computer.compare(thisComputer(), Qt::CaseInsensitive) == 0 &&
            processStartTicks(pid) != rows.value(3).toInt64()) {
            db.execute(QStringLiteral("DELETE FROM tmp_Sesiuni WHERE CALCULATOR = ? AND PID = ?"),
                       {computer, pid});
            continue;
        }
        live.push_back({computer, rows.value(1).textOrEmpty(), pid,
                        QDateTime::fromString(rows.value(4).toText(), kDateTimeFormat)});
    }
    return live;
}

QString refuzAltiUtilizatori(const QString& path) {
    QStringList others;
    for (const Session& session : SessionRegistry(path).sessions())
        if (session.computer.compare(thisComputer(), Qt::CaseInsensitive) != 0 ||
            session.processId != thisProcess())
            others << session.computer + QStringLiteral(" (") + session.user + QLatin1Char(')');
    if (others.isEmpty()) return QString();
    return QStringLiteral("Baza de date este deschisa si de alti utilizatori: ") +
           others.join(QStringLiteral(", "));
}

void registerThisSession(const QString& path, const QString& user) {
    unregisterThisSession();
    try {
        SessionRegistry(path).add(user);
        registeredPath = path;
    } catch (const platform::Error&) {
        return;
    }
    static const bool hooked = QObject::connect(
        QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &unregisterThisSession);
    Q_UNUSED(hooked);
}

void unregisterThisSession() {
    if (registeredPath.isEmpty()) return;
    try {
        SessionRegistry(registeredPath).remove();
    } catch (const platform::Error&) {
        // The row stays until a reader finds this process gone.
    }
    registeredPath.clear();
}

}  // namespace data
