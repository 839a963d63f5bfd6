/*
 * Compares the version stored in the company file with the program's and, on a difference, only
 * asks for a restart; the upgrade itself is left to VerificaVersiuneBD.
 */
#include "shell/RestoreVersionCheck.h"

#include "controls/AfiseazaMesaj.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "shell/VersionCheck.h"

namespace shell {

bool checkVersionAfterRestore() {
    int line = 0;
    try {
        if (!storedVersionDiffers(line)) return false;
        // storedVersionDiffers leaves 30 here after its last step, so 40 marks an error raised
        // while the message is shown.
        line = 40;
        controls::AfiseazaMesaj(
            QStringLiteral("Structura bazei de date ") + data::NumeBazaDate +
            QStringLiteral(" trebuie actualizata !") + QStringLiteral("\r\n") +
            QStringLiteral(" Va rugam reporniti Dureska si actualizati baza de date"));
        return true;
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::designerErrorReport(
            e, QStringLiteral("mnuRestaurare_Click"), QStringLiteral("frmMain"), line));
        return false;
    }
}

}  // namespace shell
