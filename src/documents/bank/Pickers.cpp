/*
 * Turns a choice in the account or partner picker into the values for the line or a refusal text,
 * and supplies the queries behind both lists; the shared data helpers do the common work, given
 * the bank's own wording and partner-account test.
 */
#include "documents/bank/Pickers.h"

#include "documents/bank/AccountKinds.h"
#include "documents/bank/WorkRows.h"

using platform::Variant;

namespace bank {

data::AlegereCont alegeCont(bool potrivit, const QString& afisat, const QString& legat) {
    return data::alegeCont(potrivit, legat,
                           QStringLiteral("Contul") + afisat +
                               QStringLiteral(" nu exista in lista ! Contul nu se poate adauga !"));
}

ContPeLinie AdaugaCont(const data::AlegereCont& ales, const Variant& numeTert,
                       NrLinieUrmator& nrLinie, const data::RadaciniConturi& radacini) {
    ContPeLinie linie;
    linie.cont = ales.cont;
    linie.expl = data::explicatieDinTitlu(numeTert, ales.titlu);
    linie.nrLinie = nrLinie.ia();
    linie.contCuTert = ContPartener(ales.cont, radacini);
    return linie;
}

RefuzTert refuzTert(bool potrivit, const QString& afisat, bool clic) {
    if (potrivit) return {};
    return {QStringLiteral("Tertul ") + afisat + QStringLiteral(" nu exista in lista ! "), !clic};
}

std::optional<data::TertPeLinie> AdaugaTert(const Variant& cont, const QString& cod,
                                            const QString& nume,
                                            const data::RadaciniConturi& radacini) {
    // The test is the one behind contCuTert in AdaugaCont, so both agree on which accounts take a
    // partner.
    return data::tertPeLinie(cont, cod, nume, ContPartener, radacini);
}

QString listaConturi() {
    // A missing flag counts as usable, and a missing title still leaves "CONT-", since joining
    // text with NULL would give NULL.
    return QStringLiteral(
        "SELECT CONT, CONT || '-' || ifnull(TITLU, '') AS CONT_TITLU FROM vu_PC "
        "WHERE COALESCE(NeUtilizabil, 0) = 0 ORDER BY CONT");
}

QString listaTerti() {
    // SQLite matches the sort name to the alias, so the joined text is what orders the list.
    return QStringLiteral(
        "SELECT ifnull(NUME, '') || ' ' || ifnull(CodVechi, '') AS Nume, COD FROM vu_ter "
        "ORDER BY NUME");
}

}  // namespace bank
