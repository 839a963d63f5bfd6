/*
 * Proposes a backup path and carries out the backup the user confirms. The save reduces the text
 * to its folder, creates that folder in one special case, checks it and then copies the database;
 * each refusal ends the run with a message.
 */
#include "shell/BackupWindowLogic.h"

#include <QDir>
#include <QFileInfo>

#include "controls/AfiseazaMesaj.h"
#include "data/Backup.h"
#include "data/BackupFolder.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace shell {

namespace {

// Makes the last folder of `folder` (ending in "/"); its parent must exist.
void makeLastFolder(const QString& folder) {
    // cleanPath drops the final "/", without which fileName() would be empty. mkdir makes one
    // level only, so a missing parent ends in the error below.
    const QFileInfo info(QDir::cleanPath(folder));
    if (!QDir(info.absolutePath()).mkdir(info.fileName()))
        throw platform::Error(platform::kErrPathNotFound, QStringLiteral("Path not found"));
}

}  // namespace

QString proposedBackupPath() {
    return data::backupFolder() + QLatin1Char('/') + data::GetNumeFisierSalvare();
}

void saveBackupTo(const QString& pathText) {
    // Declared outside the try so that the handler can report the step reached.
    int line = 0;
    try {
        line = 1;
        if (pathText.isEmpty()) {
            controls::AfiseazaMesaj(
                QStringLiteral("Va rog precizati directorul unde doriti sa salvati baza de date"),
                platform::kMsgInformation);
            return;
        }
        line = 2;
        // "/b/x.db" gives "/b/". Without a "/" lastIndexOf gives -1, the folder becomes empty and
        // step 4 refuses it.
        const QString folder = pathText.left(pathText.lastIndexOf(QLatin1Char('/')) + 1);
        line = 3;
        if (folder.contains(QLatin1String("Salv_Tavelo"), Qt::CaseInsensitive) &&
            !QFileInfo(folder).isDir())
            makeLastFolder(folder);
        line = 4;
        if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
            controls::AfiseazaMesaj(QStringLiteral("Calea introdusa nu este valida"),
                                    platform::kMsgInformation);
            return;
        }
        line = 5;
        {
            // The inner block ends the wait cursor before the success message appears.
            const platform::WaitCursor wait;
            data::CopiazaBazaDate(folder + data::GetNumeFisierSalvare());
        }
        line = 6;
        controls::AfiseazaMesaj(
            QStringLiteral("Salvare cu succes a bazei de date ") + data::NumeBazaDate,
            platform::kMsgInformation);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdOK_Click"), platform::ObjectKind::Form,
                                 QStringLiteral("frmSalvare"), line);
    }
}

}  // namespace shell
