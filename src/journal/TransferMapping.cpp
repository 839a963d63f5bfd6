#include "journal/TransferMapping.h"

#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"

namespace journal {

namespace {

double suma(const Variant& value) {
    return value.isNull() || value.isEmpty() ? 0 : value.toDouble();
}

bool are(const Variant& value) { return !value.isNull() && !value.isEmpty(); }

bool egal(const Variant& cont, const QString& altul) {
    return cont.textOrEmpty().compare(altul, Qt::CaseInsensitive) == 0;
}

bool incepeCu(const Variant& cont, std::initializer_list<QString> radacini) {
    for (const QString& radacina : radacini)
        if (data::incepeCuRadacina(cont.textOrEmpty(), radacina)) return true;
    return false;
}

RandLucru randLucru(const LinieNota& linie, int nrLinie) {
    RandLucru rand;
    rand.nrLinie = nrLinie;
    rand.cont = linie.cont;
    rand.expl = linie.expl;
    rand.tert = linie.tert;
    rand.numeTert = are(linie.tert) ? linie.numeTert : Variant::null();
    rand.docExplicatie = linie.docExplicatie;
    rand.marca = linie.marca;
    rand.plata = linie.debit;
    rand.incasare = linie.credit;
    rand.codBug = linie.codBug;
    rand.codTrezo = linie.codTrezo;
    rand.linRef = linie.tvaLinRef;
    rand.cotaTva = linie.cotaTva;
    return rand;
}

enum class Fel { Partener, Tva, Baza };

// Folds an invoice note; false when a line would be lost.
bool pliaza(TransferTarget tinta, const std::vector<LinieNota>& linii,
            const ConturiTransfer& conturi, RandFactura& factura) {
    const bool cumparare = tinta == TransferTarget::Purchase;
    bool vazut[3] = {false, false, false};
    factura.tva = 0.0;
    for (const LinieNota& linie : linii) {
        Fel fel = Fel::Baza;
        if (cumparare ? incepeCu(linie.cont, {conturi.furnizori, conturi.furnizoriImobilizari,
                                              conturi.avansTrezorerie, QStringLiteral("408"),
                                              QStringLiteral("409")})
                      : incepeCu(linie.cont, {conturi.clienti, conturi.debitori}))
            fel = Fel::Partener;
        else if (incepeCu(linie.cont, {cumparare ? conturi.tvaCumparare : conturi.tvaVanzare,
                                       conturi.tvaNeexigibila}))
            fel = Fel::Tva;
        // A purchase reads its partner line on the credit side and the others on the debit
        // side; a sale the other way round.
        const bool citesteDebit = (fel == Fel::Partener) != cumparare;
        const Variant& citit = citesteDebit ? linie.debit : linie.credit;
        const Variant& necitit = citesteDebit ? linie.credit : linie.debit;
        bool& dejaVazut = vazut[static_cast<int>(fel)];
        if (dejaVazut || suma(necitit) != 0) return false;
        dejaVazut = true;
        switch (fel) {
            case Fel::Partener:
                factura.total = citit;
                factura.tert = linie.tert;
                factura.marca = linie.marca;
                factura.dataScad = linie.dataScad;
                break;
            case Fel::Tva:
                factura.tva = citit;
                factura.contTva = linie.cont;
                factura.cotaTva = suma(linie.cotaTva);
                break;
            case Fel::Baza:
                factura.jurnal = linie.jurnal;
                factura.doc = linie.doc;
                factura.cod = linie.cod;
                factura.curs = linie.curs;
                factura.dataInr = linie.dataInr;
                factura.cont = linie.cont;
                factura.expl = linie.expl;
                factura.faraTva = citit;
                factura.codBug = linie.codBug;
                break;
        }
        factura.tvaInc = cumparare && are(linie.tvaInc) && linie.tvaInc.toBool();
    }
    return true;
}

}  // namespace

ConturiTransfer ConturiTransfer::curente() {
    return {data::ContFurnizori,       data::ContFurnizoriImobilizari,
            data::ContAvansTrezorerie, data::ContClienti,
            data::ContDebitori,        data::ContTVACumparare,
            data::ContTVAVanzare,      data::ContTVANeexigibila,
            data::ContCDifConv,        data::ContVDifConv};
}

AntetLucru antetLucru(const LinieNota& prima) {
    return {prima.jurnal,
            prima.doc,
            prima.cod,
            prima.curs,
            prima.dataInr,
            prima.dataScad,
            are(prima.tvaInc) && prima.tvaInc.toBool()};
}

DocumentRedeschis documentRedeschis(TransferTarget tinta, const std::vector<LinieNota>& linii,
                                    const ConturiTransfer& conturi, bool inValuta) {
    DocumentRedeschis document;
    switch (tinta) {
        case TransferTarget::Bank:
        case TransferTarget::Cash: {
            int contor = 0;
            for (const LinieNota& linie : linii) {
                ++contor;
                if (egal(linie.cont, linie.contJurnal) ||
                    (inValuta &&
                     (egal(linie.cont, conturi.cDifConv) || egal(linie.cont, conturi.vDifConv))))
                    continue;
                document.randuri.push_back(randLucru(linie, contor));
            }
            break;
        }
        case TransferTarget::Voucher: {
            int contor = 0;
            for (const LinieNota& linie : linii)
                document.randuri.push_back(randLucru(linie, ++contor));
            break;
        }
        case TransferTarget::Purchase:
        case TransferTarget::Sale: {
            RandFactura factura;
            if (!pliaza(tinta, linii, conturi, factura)) break;
            document.factura = factura;
            break;
        }
    }
    return document;
}

}  // namespace journal
