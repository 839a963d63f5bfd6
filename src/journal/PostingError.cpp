/*
 * Carries a posting's error together with its step, and turns a failed posting into a message box
 * and a false result.
 */
#include "journal/PostingError.h"

#include "controls/AfiseazaMesaj.h"
#include "platform/MessageCodes.h"

namespace journal {

EroarePostare::EroarePostare(const platform::Error& eroare, int pas)
    : platform::Error(eroare.number(), eroare.description(), eroare.source()), pas_(pas) {}

bool postareRaportata(const std::function<void()>& postare, const QString& titlu,
                      const std::function<void(const QString& refuz)>& dupaRefuz) {
    try {
        postare();
        return true;
    } catch (const EroarePostare& e) {
        // True means the refusal has already been shown, so the report below must not follow. The
        // callback is optional, and calling an empty std::function would throw.
        if (controls::AfiseazaRefuzProgram(e)) {
            if (dupaRefuz) dupaRefuz(e.description());
            return false;
        }
        controls::AfiseazaMesaj(
            platform::postingErrorReport(e, QStringLiteral("SalvareDateInInregistrari"), e.pas()),
            platform::kMsgCritical,
            titlu.isEmpty() ? platform::Variant() : platform::Variant(titlu));
        return false;
    }
}

}  // namespace journal
