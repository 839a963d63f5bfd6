#include "documents/cash/GridEntry.h"

#include "data/PickerChoice.h"
#include "documents/bank/Cells.h"
#include "documents/cash/AccountKinds.h"
#include "documents/cash/VatLine.h"

namespace cash {

ClicCelula clicCelula(const QString& camp, const RandGrila& rand, bool contCuTert,
                      const data::RadaciniConturi& radacini) {
    const QString cont = rand.cont.textOrEmpty();
    const auto este = [&](const char* nume) {
        return camp.compare(QLatin1String(nume), Qt::CaseInsensitive) == 0;
    };
    constexpr unsigned kListeRand = ListaCont | ListaTerti | ListaCentruCost | ListaTrezorerie;
    ClicCelula c;
    if (este("CONT")) {
        c.ascunde = ListaTerti | ListaReferinte | ListaCentruCost | ListaTrezorerie;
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
        if (ContCuListaTerti(cont, radacini)) {
            c.golesteTextTerti = true;
            c.interogareTerti = data::interogareTerti(TipuriTerti(cont, radacini));
            c.ascunde = ListaCont | ListaReferinte | ListaCentruCost | ListaTrezorerie;
            c.deschide = ListaTerti;
        }
        c.faraContTert = ContAvansTrezorerie(cont, radacini);
    } else if (este("MARCA")) {
        c.ascunde = kListeRand;
        if (rand.tert.textOrEmpty().isEmpty() && ContCerePartener(cont, radacini)) {
            c.mesaj = QStringLiteral("Va rugam selectati tert !");
            return c;
        }
        if (!rand.numeTert.textOrEmpty().isEmpty() && contCuTert) c.deschide = ListaReferinte;
    } else if (este("PLATA") || este("INCASARE")) {
        c.sumeDoarCitire = cont.isEmpty();
        c.ascunde = kListeRand;
    } else if (este("CODBUG") || este("CODTREZO")) {
        if (cont.isEmpty()) return c;
        c.ascunde = ListaCont | ListaTerti | ListaReferinte;
        c.deschide = este("CODBUG") ? ListaCentruCost : ListaTrezorerie;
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
    StergeCotaTVA(db, utilizator, linRef);
    return kToateListele & ~ListaCotaTva;
}

}  // namespace cash
