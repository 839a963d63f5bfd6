/*
 * Marks or unmarks partner lines in bulk up to a day, and words the message for the count of lines
 * written, which the caller passes from the first function to the second.
 */
#include "settlement/AutomaticMarking.h"

#include "data/PartnerDocuments.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/db/Transaction.h"

namespace settlement {

std::int64_t MarcareToate(platform::db::Connection& db, const QDate& panaLa, bool demarcare) {
    platform::db::Transaction transaction(db);
    std::int64_t n = 0;
    if (demarcare) {
        // Comparing with the start of the next day keeps lines that carry a time: for 31 March, a
        // line of 31 March 15:40 is below 1 April and is included.
        db.execute(
            QStringLiteral("UPDATE Vu_LINII SET LITM = NULL WHERE DATAINR < date(?, '+1 day')"),
            {panaLa});
        n = db.rowsAffected();
    } else {
        n = data::MarcheazaGrupuriSoldatePanaLa(db, panaLa);
    }
    // Leaving by an exception skips this, and the update is not kept.
    transaction.commit();
    return n;
}

MesajMarcare mesajMarcareAutomata(bool demarcare, std::int64_t n) {
    const QString fel = demarcare ? QStringLiteral("demarcare") : QStringLiteral("marcare");
    if (n <= 0)
        return {QStringLiteral("Nu au fost gasite inregistrari valide pentru ") + fel,
                platform::kMsgOkOnly};
    // The pattern forces no digit, which suits counts from 1 up; zero has already returned above.
    const QString numar =
        platform::Format(platform::Variant(static_cast<long long>(n)), QStringLiteral("#,###"));
    if (demarcare)
        return {QStringLiteral("DeMarcarea automata s-a realizat cu succes. S-au demarcat ") +
                    numar + QStringLiteral(" inregistrari"),
                platform::kMsgInformation};
    return {QStringLiteral("Marcarea automata s-a realizat cu succes. S-au marcat ") + numar +
                QStringLiteral(" inregistrari"),
            platform::kMsgInformation};
}

}  // namespace settlement
