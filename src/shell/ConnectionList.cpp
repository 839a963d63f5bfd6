/*
 * Shows and removes the sessions registered for a company file. The functions keep no state: those
 * given a connection text take the file's path from it and open the registry anew. To remove a
 * session, call refuzEliminare first, go on only if its text is empty, ask intrebareEliminare's
 * question, then call EliminaConexiune, which removes the row by key without checks of its own.
 */
#include "shell/ConnectionList.h"

#include "platform/db/Connection.h"

namespace shell {

QString LinieConexiune(const data::Session& session) {
    return session.computer + QString(5, QLatin1Char(' ')) + session.user +
           QString(8, QLatin1Char(' ')) + QStringLiteral("DA ") + QString(15, QLatin1Char(' ')) +
           QStringLiteral("-");
}

std::vector<data::Session> ConexiuniDeschise(const QString& connectionString) {
    return data::SessionRegistry(platform::db::pathFromConnectionString(connectionString))
        .sessions();
}

bool poateEliminaConexiuni(int tipUtilizator) { return tipUtilizator == 0; }

QString refuzEliminare(const QString& connectionString, const data::Session& session) {
    const QString path = platform::db::pathFromConnectionString(connectionString);
    // This check comes before the registry is read, so the own session is refused even if its row
    // is gone.
    if (data::thisSessionKey(path) == session.key)
        return QStringLiteral("Conexiunea acestui program nu poate fi eliminata !");
    // Read again: the program may have started since the list was shown.
    for (const data::Session& now : data::SessionRegistry(path).sessions())
        if (now.key == session.key && now.running)
            return QStringLiteral("Programul ruleaza inca pe calculatorul ") + now.computer +
                   QStringLiteral(" (") + now.user +
                   QStringLiteral("): conexiunea nu poate fi eliminata !");
    // A session no longer registered, or registered but not running, is not refused.
    return QString();
}

QString intrebareEliminare(const data::Session& session) {
    return QStringLiteral("Eliminati din lista conexiunea ") + session.computer +
           QStringLiteral(" (") + session.user +
           QStringLiteral(
               ") ? Folositi aceasta optiune doar daca programul nu mai ruleaza pe "
               "acel calculator.");
}

void EliminaConexiune(const QString& connectionString, const data::Session& session) {
    data::SessionRegistry(platform::db::pathFromConnectionString(connectionString))
        .remove(session.key);
}

}  // namespace shell
