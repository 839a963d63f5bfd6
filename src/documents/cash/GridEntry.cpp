/*
 * Decides what a click on a grid cell shows, hides or refuses, and what precedes the deletion of a
 * row, handing the outcome back as flags and texts instead of acting on the window. A click first
 * goes through the rules shared with the other document grids; only a column these leave unhandled
 * reaches the partner, VAT and remaining cases here.
 */
#include "documents/cash/GridEntry.h"

#include "data/PickerChoice.h"
#include "documents/bank/Cells.h"
#include "documents/cash/AccountKinds.h"
#include "documents/cash/VatLine.h"

namespace cash {

ClicCelula clicCelula(const QString& camp, const RandGrila& rand, bool contCuTert,
                      const data::RadaciniConturi& radacini) {
    constexpr unsigned kListeRand = ListaCont | ListaTerti | ListaCentruCost | ListaTrezorerie;
    ClicCelula c;
    // True means the shared rules have settled the click and `c` is already complete, so nothing
    // below may add to it.
    if (documents::clicComun(camp, rand, contCuTert, ContCerePartener, radacini,
                             {kToateListele, kListeRand, kListeRand}, c))
        return c;
    const QString cont = rand.cont.textOrEmpty();
    const auto este = [&](const char* nume) { return documents::esteColoana(camp, nume); };
    // Unlike the bank grid, the partner text is cleared only where partners are offered, and a
    // treasury advance clears EsteContTert.
    if (este("NUMETERT")) {
        if (cont.isEmpty()) {
            c.mesaj = QStringLiteral("Va rugam selectati contul !");
            return c;
        }
        if (ContCuListaTerti(cont, radacini)) {
            c.golesteTextTerti = true;
            c.interogareTerti = data::interogareTerti(TipuriTerti(cont, radacini));
            // The VAT list is not among those hidden here, so a click on the partner cell leaves
            // it as it stands.
            c.ascunde = ListaCont | ListaReferinte | ListaCentruCost | ListaTrezorerie;
            c.deschide = ListaTerti;
        }
        // Reached only with an account present: the refusal above returns first and leaves the
        // flag false.
        c.faraContTert = ContAvansTrezorerie(cont, radacini);
    } else if (este("COTATVA")) {
        c.ascunde = kToateListele & ~ListaCotaTva;
        if (!cont.isEmpty()) c.deschide = ListaCotaTva;
    } else {
        c.ascunde = kToateListele;
    }
    return c;
}

unsigned laStergereaRandului(platform::db::Connection& db, const QString& utilizator,
                             const platform::Variant& linRef) {
    // Runs before the return, so an error raised here leaves the caller without the lists to hide.
    StergeCotaTVA(db, utilizator, linRef);
    return kToateListele & ~ListaCotaTva;
}

}  // namespace cash
