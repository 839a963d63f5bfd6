/*
 * Turns what is typed or picked in a voucher line into either a refusal text or the values to
 * write. The functions store nothing themselves: they return results for the caller to apply, and
 * the one state they change is the line counters in AdaugaCont. Account tests from PartnerAccounts
 * decide whether a partner or a reference applies.
 */
#include "vouchers/LineEntry.h"

#include "controls/Amount.h"
#include "vouchers/LineCounters.h"
#include "vouchers/PartnerAccounts.h"

using platform::Variant;

namespace vouchers {

QString refuzSuma(const Variant& valoare) { return controls::amountRefusal(valoare); }

AlegereCont alegeCont(bool potrivit, const QString& afisat, const QString& legat) {
    return data::alegeCont(potrivit, legat,
                           QStringLiteral("Contul ") + afisat +
                               QStringLiteral(" nu exista in lista ! Contul nu se poate adauga !"));
}

// Each call uses up a number from both counters, even if the line is then dropped, so call it only
// for an accepted account.
ContPeLinie AdaugaCont(const AlegereCont& ales, const Variant& explicatie, LineCounters& contoare,
                       const data::RadaciniConturi& radacini) {
    ContPeLinie linie;
    linie.cont = ales.cont;
    linie.expl = data::explicatieDinTitlu(explicatie, ales.titlu);
    linie.nrLinie = contoare.iaNrLinie();
    linie.linRef = contoare.iaLinRef();
    linie.contCuTert = ContCuTert(ales.cont, radacini);
    return linie;
}

QString refuzTert(bool potrivit, const QString& afisat) {
    if (potrivit) return {};
    return QStringLiteral("Tertul ") + afisat + QStringLiteral(" nu exista in lista !");
}

std::optional<TertPeLinie> AdaugaTert(const Variant& cont, const QString& cod, const QString& nume,
                                      const data::RadaciniConturi& radacini) {
    return data::tertPeLinie(cont, cod, nume, ContPrimesteTert, radacini);
}

ImpliciteLinie impliciteLaScriere(const Variant& docExplicatie, const Variant& marca,
                                  const Variant& cont, const QString& doc,
                                  const data::RadaciniConturi& radacini) {
    ImpliciteLinie implicite;
    if (docExplicatie.textOrEmpty().isEmpty()) implicite.docExplicatie = doc;
    // With doc "125", an empty reference becomes "125" on an account that ContCuReferinta accepts
    // and stays unset on others; unset means the line keeps its value.
    if (marca.textOrEmpty().isEmpty() && ContCuReferinta(cont.textOrEmpty(), radacini))
        implicite.marca = doc;
    return implicite;
}

}  // namespace vouchers
