/*
 * Makes the backup folder, copies the company file into it and turns the outcome into a message
 * and a bool, on which ActualizareBD decides whether to upgrade.
 */
#include "shell/SalvareBD.h"

#include "controls/AfiseazaMesaj.h"
#include "data/Backup.h"
#include "data/BackupFolder.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace shell {

bool SalvareBD() {
    try {
        // Lives only as long as the try block, so it is gone before either message box opens.
        const platform::WaitCursor wait;
        data::CopiazaBazaDate(data::makeBackupFolder() + data::GetNumeFisierSalvare());
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e), platform::kMsgOkOnly,
                                                      QStringLiteral("Salvare"));
        return false;
    }
    controls::AfiseazaMesaj(
        QStringLiteral("Salvare cu succes a bazei de date ") + data::NumeBazaDate,
        platform::kMsgInformation);
    return true;
}

}  // namespace shell
