#include "settlement/AutomaticMarking.h"

#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/db/Transaction.h"

namespace settlement {

std::int64_t MarcareToate(platform::db::Connection& db, const QDate& panaLa, bool demarcare) {
    platform::db::Transaction transaction(db);
    if (demarcare) {
        db.execute(
            QStringLiteral("UPDATE Vu_LINII SET LITM = NULL WHERE DATAINR < date(?, '+1 day')"),
            {panaLa});
    } else {
        // Both passes read the table in its order: through the partner index the update would
        // read a partner's lines again for each of its groups.
        db.execute(
            QStringLiteral("UPDATE Vu_LINII NOT INDEXED SET LITM = 'A' WHERE TERT IS NOT NULL "
                           "AND MARCA IS NOT NULL AND DATAINR < date(?1, '+1 day') AND "
                           "(TERT, CONT, MARCA) IN (SELECT TERT, CONT, MARCA FROM Vu_LINII NOT "
                           "INDEXED WHERE TERT IS NOT NULL AND MARCA IS NOT NULL AND DATAINR < "
                           "date(?1, '+1 day') GROUP BY TERT, CONT, MARCA "
                           "HAVING round_half_even(total(DEBIT - CREDIT), 2) = 0)"),
            {panaLa});
    }
    const std::int64_t n = db.rowsAffected();
    transaction.commit();
    return n;
}

MesajMarcare mesajMarcareAutomata(bool demarcare, std::int64_t n) {
    const QString fel = demarcare ? QStringLiteral("demarcare") : QStringLiteral("marcare");
    if (n <= 0)
        return {QStringLiteral("Nu au fost gasite inregistrari valide pentru ") + fel,
                platform::kMsgOkOnly};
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
