#include "shell/RestoreVersionCheck.h"

#include "controls/AfiseazaMesaj.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "shell/VersionCheck.h"

namespace shell {

bool checkVersionAfterRestore() {
    int line = 0;
    data::RecordsetPtr info;
    try {
        line = 10;
        info = data::DeschideRecordset(QStringLiteral("Select VERSIUNE from vu_info"));
        line = 20;
        const platform::Variant version = info->value(QStringLiteral("VERSIUNE"));
        if (!differsFromRevision(version)) {
            data::InchideRecordset(info);
            return false;
        }
        line = 30;
        data::InchideRecordset(info);
        line = 40;
        controls::AfiseazaMesaj(
            QStringLiteral("Structura bazei de date ") + data::NumeBazaDate +
            QStringLiteral(" trebuie actualizata !") + QStringLiteral("\r\n") +
            QStringLiteral(" Va rugam reporniti Dureska si actualizati baza de date"));
        return true;
    } catch (const platform::Error& e) {
        data::InchideRecordset(info);
        controls::AfiseazaMesaj(platform::designerErrorReport(
            e, QStringLiteral("mnuRestaurare_Click"), QStringLiteral("frmMain"), line));
        return false;
    }
}

}  // namespace shell
