/*
 * Ties the shared work-row class to the cash document's two tables.
 */
#include "documents/cash/WorkRows.h"

namespace cash {

LiniiCasa::LiniiCasa(platform::db::Connection& db, QString utilizator)
    : LiniiDocument(db, QStringLiteral("vu_Casa"), QStringLiteral("vu_Casa2"),
                    std::move(utilizator)) {}

// ID comes last to give rows with equal LINREF and NRLINIE a fixed order.
platform::db::Recordset LiniiCasa::linii() const {
    return ordonate(QStringLiteral("LINREF, NRLINIE, ID"));
}

}  // namespace cash
