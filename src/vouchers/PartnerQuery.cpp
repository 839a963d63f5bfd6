/*
 * Sorts a line's account into one of five partner groups by matching it against the key account
 * roots, then builds the SQL that lists that group's partners. The two steps are separate, so a
 * caller can skip the query when no group comes back.
 */
#include "vouchers/PartnerQuery.h"

using data::incepeCuPrimeleDoua;
using data::incepeCuRadacina;
using data::primeleDouaIncepCu;

namespace vouchers {

std::optional<GrupTerti> alegeGrupTerti(const QString& cont, const data::RadaciniConturi& r) {
    if (incepeCuPrimeleDoua(cont, r.clienti)) return GrupTerti::Clienti;
    if (incepeCuPrimeleDoua(cont, r.furnizori)) return GrupTerti::Furnizori;
    // The order of the tests is the rule: an account that fits several roots gets the group of the
    // first one it passes.
    if (primeleDouaIncepCu(cont, r.furnizoriImobilizari)) return GrupTerti::Furnizori;
    if (incepeCuRadacina(cont, r.debitori)) return GrupTerti::Debitori;
    if (incepeCuRadacina(cont, QStringLiteral("03"))) return GrupTerti::Debitori;
    if (incepeCuRadacina(cont, r.avansTrezorerie)) return GrupTerti::Avansuri;
    if (incepeCuRadacina(cont, r.creditori)) return GrupTerti::Creditori;
    return std::nullopt;
}

QString interogareTerti(GrupTerti grup) {
    QString tipuri;
    switch (grup) {
        case GrupTerti::Clienti:
            tipuri = QStringLiteral("'M', 'C'");
            break;
        case GrupTerti::Furnizori:
            tipuri = QStringLiteral("'M', 'F'");
            break;
        case GrupTerti::Debitori:
            tipuri = QStringLiteral("'M', 'D', 'C'");
            break;
        case GrupTerti::Avansuri:
            tipuri = QStringLiteral("'M', 'P'");
            break;
        case GrupTerti::Creditori:
            tipuri = QStringLiteral("'M', 'R', 'F'");
            break;
    }
    // Joining Null with || would make the whole Nume Null, hence ifnull on both parts. The IN list
    // comes only from the literals above.
    return QStringLiteral(
               "SELECT ifnull(NUME, '') || ' ' || ifnull(CodVechi, '') AS Nume, COD "
               "FROM vu_ter WHERE TIP IN (%1) ORDER BY NUME")
        .arg(tipuri);
}

}  // namespace vouchers
