/*
 * Works out what a choice in the account or partner picker writes into the cash line, or why it is
 * refused. The account choice also settles the line's number and group, drawing on the window's
 * counters only for what the line lacks.
 */
#include "documents/cash/Pickers.h"

#include "documents/bank/Cells.h"
#include "documents/cash/AccountKinds.h"
#include "vouchers/LineCounters.h"

using platform::Variant;

namespace cash {

ContPeLinie AdaugaCont(const data::AlegereCont& ales, const Variant& numeTert,
                       const Variant& nrLinie, const Variant& linRef,
                       vouchers::LineCounters& contoare, const data::RadaciniConturi& radacini) {
    ContPeLinie linie;
    linie.cont = ales.cont;
    linie.expl = data::explicatieDinTitlu(numeTert, ales.titlu);
    const bool areGrup = !linRef.textOrEmpty().isEmpty();
    // The old number is kept only together with a group. A line with LINREF 7 and NRLINIE 3 keeps
    // both; with LINREF empty, the 3 is dropped and both come from the counters; with LINREF 7 and
    // no number, only the number is new.
    linie.nrLinie =
        areGrup && !nrLinie.textOrEmpty().isEmpty() ? nrLinie.toInt() : contoare.iaNrLinie();
    linie.linRef = areGrup ? linRef.toInt() : contoare.iaLinRef();
    linie.contCuTert = ContPartener(ales.cont, radacini);
    return linie;
}

RefuzTert refuzTert(bool potrivit, const QString& afisat, bool clic) {
    if (potrivit) return {};
    return {QStringLiteral("Tertul ") + afisat +
                (clic ? QStringLiteral(" nu exista in lista ! ")
                      : QStringLiteral(" nu exista in lista !")),
            !clic};
}

std::optional<data::TertPeLinie> AdaugaTert(const Variant& cont, const QString& cod,
                                            const QString& nume,
                                            const data::RadaciniConturi& radacini,
                                            int clasaCheltuieli) {
    if (!ContPrimesteTert(cont.textOrEmpty(), radacini, clasaCheltuieli)) return std::nullopt;
    // The account was already tested above with the cash rule, which also admits the expense
    // class, so the test passed on accepts everything.
    return data::tertPeLinie(
        cont, cod, nume.left(25), [](const QString&, const data::RadaciniConturi&) { return true; },
        radacini);
}

}  // namespace cash
