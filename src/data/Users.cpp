/*
 * Reads one user's type from UTILIZATORI and turns a platform::Error on the way into a message and
 * the restricted type, so that callers need no handling of their own.
 */
#include "data/Users.h"

#include "data/DatabaseAccess.h"
#include "data/ParametriSocietate.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace data {

int TipUtilizator(const QString& nume) {
    // Declared outside the try so that the handler can close it too.
    RecordsetPtr users;
    try {
        users = DeschideRecordset(
            QStringLiteral("SELECT TIP from UTILIZATORI where NUME = ? COLLATE RO_NOCASE"), {nume});
        const int tip = users->value(0).toInt();
        InchideRecordset(users);
        return tip;
    } catch (const platform::Error& e) {
        InchideRecordset(users);
        platform::Dialogs::instance().standardMessage(platform::errorText(e), platform::kMsgOkOnly,
                                                      QStringLiteral("TipUtilizator"));
        return kRestrictedUserType;
    }
}

}  // namespace data
