/*
 * Finds the backup folder below CaleBazeDate and makes it on demand.
 */
#include "data/BackupFolder.h"

#include <QDir>
#include <QFileInfo>

#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/Files.h"

namespace data {

QString backupFolder() {
    return platform::files::findNoCase(CaleBazeDate, QStringLiteral("Salv_Tavelo"));
}

QString makeBackupFolder() {
    const QString folder = backupFolder();
    // mkdir makes a single level and also fails when a plain file holds the name, so that case
    // raises the error too.
    if (!QFileInfo(folder).isDir() && !QDir(CaleBazeDate).mkdir(QFileInfo(folder).fileName()))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Nu se poate crea directorul ") + folder);
    return folder + QLatin1Char('/');
}

}  // namespace data
