/*
 * Decides what the bank grid does on a cell click, on entering an amount cell and before a row is
 * stored, and returns each decision as a plain value for the window to carry out. A click goes
 * first to the rules shared with the cash grid, and only a column they decline is handled here.
 */
#include "documents/bank/GridEntry.h"

#include "controls/Amount.h"
#include "data/PickerChoice.h"
#include "documents/bank/AccountKinds.h"
#include "documents/bank/Cells.h"

using platform::Variant;

namespace bank {

namespace {

// Blanks are not trimmed, unlike in sumaGoala: a text of spaces counts as filled.
bool gol(const Variant& valoare) { return valoare.textOrEmpty().isEmpty(); }

}  // namespace

ClicCelula clicCelula(const QString& camp, const RandGrila& rand, bool contCuTert,
                      const data::RadaciniConturi& radacini) {
    ClicCelula c;
    // The last mask is 31 & ~4 = 27: it leaves out the reference list, which so stays open beside
    // an amount.
    const documents::ListeGrila liste{kToateListele, ListaCont | ListaTerti,
                                      kToateListele & ~ListaReferinte};
    if (documents::clicComun(camp, rand, contCuTert, ContCerePartener, radacini, liste, c))
        return c;
    const QString cont = rand.cont.textOrEmpty();
    if (documents::esteColoana(camp, "NUMETERT")) {
        if (cont.isEmpty()) {
            c.mesaj = QStringLiteral("Va rugam selectati contul !");
            return c;
        }
        // Set before the account is tested, so the old partner text is cleared even when the
        // account offers no partners; no list is then hidden or opened.
        c.golesteTextTerti = true;
        if (!ContCuListaTerti(cont, radacini)) return c;
        c.interogareTerti = data::interogareTerti(TipuriTerti(cont, radacini));
        c.ascunde = kToateListele & ~ListaTerti;
        c.deschide = ListaTerti;
    } else {
        c.ascunde = kToateListele;
    }
    return c;
}

EditareSuma inceputEditareSuma(const Variant& nrLinie, const Variant& altaSuma) {
    if (gol(nrLinie)) return {true, false};
    const bool zero = altaSuma.isNumber() && altaSuma.toDouble() == 0;
    return {false, !zero};
}

QString refuzSuma(const Variant& valoare) { return controls::amountRefusal(valoare); }

ScriereRand laScriereaRandului(const Variant& docExplicatie, const QString& doc,
                               const QString& utilizator) {
    ScriereRand rand;
    if (gol(docExplicatie)) rand.docExplicatie = doc;
    rand.userName = utilizator;
    return rand;
}

}  // namespace bank
