/*
 * Describes the cash work rows to the shared document checks, which do all the checking and give
 * back the refusal.
 */
#include "documents/cash/Validation.h"

#include "documents/cash/AccountKinds.h"
#include "documents/cash/WorkRows.h"
#include "platform/db/Recordset.h"

namespace cash {

RefuzCasa verificaDocument(platform::db::Connection& db, const QString& utilizator,
                           const AntetDocument& antet, const ContextValidare& context) {
    // The lambda opens the rows when it is called, not here, and holds `db` and `utilizator` by
    // reference, so it must not be kept beyond this call.
    const documents::RanduriDocument randuri{QStringLiteral("vu_Casa"),
                                             QStringLiteral("ID"),
                                             [&] { return LiniiCasa(db, utilizator).linii(); },
                                             QStringLiteral("Nu exista inregistrari !"),
                                             ContCerePartener,
                                             false};
    return documents::verificaDocument(db, utilizator, antet, context, randuri);
}

}  // namespace cash
