#include "shell/ConnectionList.h"

#include "platform/db/Connection.h"

namespace shell {

QString LinieConexiune(const data::Session& session) {
    return session.computer + QString(5, QLatin1Char(' ')) + session.user +
           QString(8, QLatin1Char(' ')) + QStringLiteral("DA ") + QString(15, QLatin1Char(' ')) +
           QStringLiteral("-");
}

QStringList ConexiuniDeschise(const QString& connectionString) {
    QStringList lines;
    for (const data::Session& session :
         data::SessionRegistry(platform::db::pathFromConnectionString(connectionString)).sessions())
        lines << LinieConexiune(session);
    return lines;
}

}  // namespace shell
