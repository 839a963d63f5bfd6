#include "documents/bank/GridEntry.h"

#include "controls/Amount.h"
#include "data/PickerChoice.h"
#include "documents/bank/AccountKinds.h"
#include "documents/bank/Cells.h"

using platform::Variant;

namespace bank {

namespace {

bool gol(const Variant& valoare) { return valoare.textOrEmpty().isEmpty(); }

}  // namespace

ClicCelula clicCelula(const QString& camp, const RandGrila& rand, bool contCuTert,
                      const data::RadaciniConturi& radacini) {
    const QString cont = rand.cont.textOrEmpty();
    const auto este = [&](const char* nume) {
        return camp.compare(QLatin1String(nume), Qt::CaseInsensitive) == 0;
    };
    ClicCelula c;
    if (este("CONT")) {
        c.ascunde = kToateListele & ~ListaCont;
        if (!cont.isEmpty()) c.contCurent = cont;
        c.deschide = ListaCont;
    } else if (este("EXPL")) {
        c.explDoarCitire = cont.isEmpty();
        c.ascunde = kToateListele;
    } else if (este("NUMETERT")) {
        if (cont.isEmpty()) {
            c.mesaj = QStringLiteral("Va rugam selectati contul !");
            return c;
        }
        c.golesteTextTerti = true;
        if (!ContCuListaTerti(cont, radacini)) return c;
        c.interogareTerti = data::interogareTerti(TipuriTerti(cont, radacini));
        c.ascunde = kToateListele & ~ListaTerti;
        c.deschide = ListaTerti;
    } else if (este("MARCA")) {
        c.ascunde = ListaCont | ListaTerti;
        if (gol(rand.tert) && ContCerePartener(cont, radacini)) {
            c.mesaj = QStringLiteral("Va rugam selectati tert !");
            return c;
        }
        if (!gol(rand.numeTert) && contCuTert) c.deschide = ListaReferinte;
    } else if (este("PLATA") || este("INCASARE")) {
        c.sumeDoarCitire = cont.isEmpty();
        c.ascunde = kToateListele & ~ListaReferinte;
    } else if (este("CODBUG") || este("CODTREZO")) {
        if (cont.isEmpty()) return c;
        c.ascunde = ListaCont | ListaTerti | ListaReferinte;
        c.deschide = este("CODBUG") ? ListaCentruCost : ListaTrezorerie;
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

QString refuzSuma(const QString& text) {
    if (controls::readAmount(Variant(text.trimmed()))) return {};
    return QStringLiteral("Va rugam introduceti o valoare numerica !");
}

ScriereRand laScriereaRandului(const Variant& docExplicatie, const QString& doc,
                               const QString& utilizator) {
    ScriereRand rand;
    if (gol(docExplicatie)) rand.docExplicatie = doc;
    rand.userName = utilizator;
    return rand;
}

}  // namespace bank
