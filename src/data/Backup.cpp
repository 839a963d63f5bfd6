/*
 * Names and writes backups of the open company, found through the shared login state.
 */
#include "data/Backup.h"

#include "data/CompanyFiles.h"
#include "data/LoginState.h"
#include "platform/FileSafety.h"
#include "platform/Files.h"
#include "platform/db/FileMaintenance.h"

namespace data {

QString GetNumeFisierSalvare(const QDateTime& moment) {
    // The stamp has no seconds, so two backups within one minute ask for the same name and
    // backupDatabase numbers the later one.
    return platform::files::safeFileName(
        DenumireSocietate.left(10) + QLatin1Char('_') + companyFileStem() + QLatin1Char('_') +
        moment.toString(QStringLiteral("dd.MM.yyyy_hh.mm")) + QStringLiteral(".mdb"));
}

void CopiazaBazaDate(const QString& targetPath) {
    platform::db::backupDatabase(platform::files::findNoCase(CaleBazeDate, NumeBazaDate),
                                 targetPath);
}

}  // namespace data
