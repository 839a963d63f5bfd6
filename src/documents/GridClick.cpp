/*
 * Works out what a click on a grid cell leads to and leaves it in ClicCelula as lists to hide or
 * open, read-only flags and a message. The result is true for a column handled here; for another
 * it is false with `c` untouched, so the caller can treat that column itself.
 */
#include "documents/GridClick.h"

namespace documents {

bool esteColoana(const QString& camp, const char* nume) {
    return camp.compare(QLatin1String(nume), Qt::CaseInsensitive) == 0;
}

bool clicComun(const QString& camp, const RandGrila& rand, bool contCuTert,
               bool (*cerePartener)(const QString&, const data::RadaciniConturi&),
               const data::RadaciniConturi& radacini, const ListeGrila& liste, ClicCelula& c) {
    const QString cont = rand.cont.textOrEmpty();
    const auto este = [&](const char* nume) { return esteColoana(camp, nume); };
    if (este("CONT")) {
        c.ascunde = ListaTerti | ListaReferinte | ListaCentruCost | ListaTrezorerie;
        if (!cont.isEmpty()) c.contCurent = cont;
        c.deschide = ListaCont;
    } else if (este("EXPL")) {
        c.explDoarCitire = cont.isEmpty();
        c.ascunde = liste.toate;
    } else if (este("MARCA")) {
        c.ascunde = liste.laReferinta;
        // A missing partner on an account that needs one gives the message and opens no list.
        if (rand.tert.textOrEmpty().isEmpty() && cerePartener(cont, radacini)) {
            c.mesaj = QStringLiteral("Va rugam selectati tert !");
        } else if (!rand.numeTert.textOrEmpty().isEmpty() && contCuTert) {
            c.deschide = ListaReferinte;
        }
    } else if (este("PLATA") || este("INCASARE")) {
        c.sumeDoarCitire = cont.isEmpty();
        c.ascunde = liste.laSume;
    } else if (este("CODBUG") || este("CODTREZO")) {
        // Without an account the click counts as handled, yet hides and opens nothing.
        if (cont.isEmpty()) return true;
        c.ascunde = ListaCont | ListaTerti | ListaReferinte;
        c.deschide = este("CODBUG") ? ListaCentruCost : ListaTrezorerie;
    } else {
        return false;
    }
    return true;
}

}  // namespace documents
