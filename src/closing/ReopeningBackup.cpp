/*
 * Makes the backup folder, copies the company file into it and turns a platform::Error of either
 * step into ReopeningStopped, so the caller gets a message ready to show.
 */
#include "closing/ReopeningBackup.h"

#include "data/Backup.h"
#include "data/BackupFolder.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace closing {

ReopeningMessage salveazaCopia(const QDateTime& moment) {
    QString folder;
    try {
        folder = data::makeBackupFolder();
    } catch (const platform::Error&) {
        throw ReopeningStopped{{QStringLiteral("Calea introdusa nu este valida"),
                                platform::kMsgInformation, QString()}};
    }
    // Records the step under way for the error text: 100 while the backup name is built, 110 once
    // the copy has started.
    int line = 100;
    try {
        const QString path = folder + data::GetNumeFisierSalvare(moment);
        line = 110;
        data::CopiazaBazaDate(path);
    } catch (const platform::Error& e) {
        throw ReopeningStopped{{QString::number(e.number()) + QStringLiteral(" - ") +
                                    e.description() + QStringLiteral(" Linia: ") +
                                    QString::number(line),
                                platform::kMsgOkOnly, QStringLiteral("Salvare")}};
    }
    return {QStringLiteral("Salvare cu succes a bazei de date ") + data::NumeBazaDate,
            platform::kMsgInformation, QString()};
}

}  // namespace closing
