/*
 * Reads one user's lines of vu_Div in the order the grid asks for and clears the VAT rate of a
 * group, with LiniiDocument supplying the filter on the user.
 */
#include "vouchers/WorkLines.h"

#include "platform/db/Connection.h"

namespace vouchers {

LiniiDiverse::LiniiDiverse(platform::db::Connection& db, QString utilizator)
    : LiniiDocument(db, QStringLiteral("vu_Div"), QStringLiteral("vu_Div2"),
                    std::move(utilizator)) {}

// ID closes each order, so lines equal in the other columns keep a fixed place between reads.
platform::db::Recordset LiniiDiverse::linii(OrdineLinii ordine) const {
    if (ordine == OrdineLinii::ContTert) return ordonate(QStringLiteral("CONT, TERT, ID"));
    if (ordine == OrdineLinii::LinRefNrLinie)
        return ordonate(QStringLiteral("LINREF, NRLINIE, ID"));
    return ordonate(QStringLiteral("ID"));
}

void LiniiDiverse::anulareCotaTva(const platform::Variant& linRef) {
    db_.execute(QStringLiteral("UPDATE vu_Div SET COTATVA = Null WHERE LINREF = ? AND ") +
                    alUtilizatorului(),
                {linRef, utilizator_});
}

}  // namespace vouchers
