/*
 * Runs the shared save checks over the lines of the bank work table. The code here only describes
 * the rows, with their table, number column, reader, empty-document message and partner-account
 * test; the verdict comes from documents::verificaDocument.
 */
#include "documents/bank/Validation.h"

#include "documents/bank/AccountKinds.h"
#include "documents/bank/WorkRows.h"
#include "platform/db/Recordset.h"

namespace bank {

RefuzBanca verificaDocument(platform::db::Connection& db, const QString& utilizator,
                            const AntetDocument& antet, const ContextValidare& context) {
    // The row reader captures by reference, so randuri must not outlive this call.
    const documents::RanduriDocument randuri{QStringLiteral("vu_Banca"),
                                             QStringLiteral("NRLINIE"),
                                             [&] { return LiniiBanca(db, utilizator).linii(); },
                                             QStringLiteral("Va rugam adaugati o operatiune !"),
                                             ContPartener,
                                             true};
    return documents::verificaDocument(db, utilizator, antet, context, randuri);
}

}  // namespace bank
