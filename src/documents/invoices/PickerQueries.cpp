/*
 * Builds the SQL behind the invoice pickers and runs none of it. One function gives a list's rows,
 * the other the text shown for a stored code, and both hand the statement back with its values in
 * placeholder order. In both switches the cost centre breaks out to the final return, which also
 * gives the compiler a return on every path.
 */
#include "documents/invoices/PickerQueries.h"

#include "data/ListFilling.h"

namespace invoices {

namespace {

// A Null flag counts as usable. The list and the restoring query share this condition, so an
// account that can be picked can also be shown again.
const QString kContUtilizabil = QStringLiteral("COALESCE(NeUtilizabil, 0) = 0");

}  // namespace

SursaPicker sursaPicker(TipFactura tip, Picker picker, int clasaVenituri) {
    const bool cumparare = tip == TipFactura::Cumparare;
    switch (picker) {
        case Picker::Jurnal:
            return {cumparare ? QStringLiteral("SELECT COD, TITLU FROM vu_jur "
                                               "WHERE upper(TIP) = 'C' ORDER BY TITLU")
                              : QStringLiteral("SELECT COD, TITLU FROM vu_jur "
                                               "WHERE upper(TIP) = 'V' ORDER BY COD"),
                    {},
                    QStringLiteral("TITLU"),
                    QStringLiteral("COD")};
        case Picker::Cont: {
            const QString coloane = QStringLiteral(
                "SELECT CONT, CONT || '-' || ifnull(TITLU, '') AS CONT_TITLU FROM vu_PC WHERE ");
            if (cumparare)
                return {coloane + kContUtilizabil + QStringLiteral(" ORDER BY CONT"),
                        {},
                        QStringLiteral("CONT_TITLU"),
                        QStringLiteral("CONT")};
            // The brackets matter because AND binds tighter than OR: without them unusable
            // accounts of the class would be listed. With clasaVenituri 7 the bound value "7"
            // matches 701 and 707, while 472 accounts come from the fixed pattern.
            return {coloane + QStringLiteral("(CONT LIKE ? || '%' OR CONT LIKE '472%') AND ") +
                        kContUtilizabil + QStringLiteral(" ORDER BY CONT"),
                    {QString::number(clasaVenituri)},
                    QStringLiteral("CONT_TITLU"),
                    QStringLiteral("CONT")};
        }
        case Picker::Partener:
            return {cumparare ? QStringLiteral("SELECT COD, NUME FROM vu_ter "
                                               "WHERE upper(TIP) IN ('F', 'M') ORDER BY NUME")
                              : QStringLiteral("SELECT COD, NUME FROM vu_ter "
                                               "WHERE upper(TIP) IN ('C', 'M') ORDER BY NUME"),
                    {},
                    QStringLiteral("NUME"),
                    QStringLiteral("COD")};
        case Picker::CentruCost:
            break;
    }
    return {data::listaCentreCost(), {}, QStringLiteral("TITLU"), QStringLiteral("COD")};
}

Restaurare interogareRestaurare(Picker picker, const QString& cod) {
    switch (picker) {
        case Picker::Jurnal:
            return {QStringLiteral("SELECT TITLU FROM vu_jur WHERE COD = ?"), {cod}};
        case Picker::Cont:
            // Joining with a Null title would make the whole text Null, hence ifnull. An account
            // since marked unusable gives no row.
            return {QStringLiteral("SELECT CONT || '-' || ifnull(TITLU, '') AS CONT_TITLU "
                                   "FROM vu_PC WHERE CONT = ? AND ") +
                        kContUtilizabil,
                    {cod}};
        case Picker::Partener:
            return {QStringLiteral("SELECT NUME FROM vu_ter WHERE COD = ?"), {cod}};
        case Picker::CentruCost:
            break;
    }
    return {QStringLiteral("SELECT TITLU FROM vu_CC WHERE COD = ?"), {cod}};
}

}  // namespace invoices
