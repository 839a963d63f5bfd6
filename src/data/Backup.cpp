#include "data/Backup.h"

#include "data/LoginState.h"
#include "platform/Files.h"
#include "platform/db/FileMaintenance.h"

namespace data {

QString GetNumeFisierSalvare(const QDateTime& moment) {
    const QString stem = NumeBazaDate.left(qMax<qsizetype>(0, NumeBazaDate.size() - 4));
    return DenumireSocietate.left(10) + QLatin1Char('_') + stem + QLatin1Char('_') +
           moment.toString(QStringLiteral("dd.MM.yyyy_hh.mm")) + QStringLiteral(".mdb");
}

void CopiazaBazaDate(const QString& targetPath) {
    platform::db::backupDatabase(platform::files::findNoCase(CaleBazeDate, NumeBazaDate),
                                 targetPath);
}

}  // namespace data
