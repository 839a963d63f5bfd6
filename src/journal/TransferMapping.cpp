/*
 * Rebuilds an editable document from the lines of a posted note, without touching a database.
 * documentRedeschis first settles which line sets the currency, fills the header, then branches on
 * the target. Bank notes are first tried as groups of lines, one group for each row; when the
 * grouping fails, they are read line by line as cash is. Vouchers copy every line, and invoices
 * are folded into a single row or refused. The helpers share no state: the account roots arrive in
 * ConturiTransfer, which curente() fills from the login values, and the order of the lines carries
 * meaning throughout.
 */
#include "journal/TransferMapping.h"

#include <algorithm>

#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"

namespace journal {

namespace {

// Null and empty amounts count as 0, so a blank on the side a line does not use never blocks the
// folding in pliaza.
double suma(const Variant& value) {
    return value.isNull() || value.isEmpty() ? 0 : value.toDouble();
}

bool are(const Variant& value) { return !value.isNull() && !value.isEmpty(); }

bool areText(const Variant& value) { return !value.textOrEmpty().isEmpty(); }

// An empty account to compare with matches nothing. Without this, a line with no account would
// equal a journal account or root that is not set.
bool egal(const Variant& cont, const QString& altul) {
    return !altul.isEmpty() && cont.textOrEmpty().compare(altul, Qt::CaseInsensitive) == 0;
}

// Matches by root through data::incepeCuRadacina, unlike egal, which wants the whole account apart
// from letter case.
bool incepeCu(const Variant& cont, std::initializer_list<QString> radacini) {
    for (const QString& radacina : radacini)
        if (data::incepeCuRadacina(cont.textOrEmpty(), radacina)) return true;
    return false;
}

bool inLei(const Variant& cod) {
    const QString text = cod.textOrEmpty();
    return text.isEmpty() || text.compare(QLatin1String("LEI"), Qt::CaseInsensitive) == 0;
}

// The line's amounts in the money the note is read in.
struct Sume {
    Variant debit, credit;
};
// The one place where the lei or the currency pair is chosen, so both sides of a line always come
// from the same money.
Sume sume(const LinieNota& linie, bool inValuta) {
    return inValuta ? Sume{linie.devDebit, linie.devCredit} : Sume{linie.debit, linie.credit};
}

// contJurnal is filled for bank and cash notes only; elsewhere it is empty and egal makes this
// false for each line.
bool peJurnal(const LinieNota& linie) { return egal(linie.cont, linie.contJurnal); }

bool diferentaCurs(const LinieNota& linie, const ConturiTransfer& conturi) {
    return egal(linie.cont, conturi.cDifConv) || egal(linie.cont, conturi.vDifConv);
}

// A line the bank posting adds to a row: its exchange difference or its residual.
bool diferentaBanca(const LinieNota& linie, const ConturiTransfer& conturi) {
    return diferentaCurs(linie, conturi) || egal(linie.cont, conturi.cDifConversie) ||
           egal(linie.cont, conturi.vDifConversie);
}

// Copies one line into a grid row, debit as payment and credit as receipt. The bank grouping
// overwrites both amounts afterwards, because there they come from the journal line.
RandLucru randLucru(const LinieNota& linie, int nrLinie, bool inValuta) {
    RandLucru rand;
    // The number is the line's position in the note counted from 1, so rows have gaps where lines
    // were left out.
    rand.nrLinie = nrLinie;
    rand.cont = linie.cont;
    rand.expl = linie.expl;
    rand.tert = linie.tert;
    // The name is kept only beside a partner code, so a row never shows a name without its code.
    rand.numeTert = are(linie.tert) ? linie.numeTert : Variant::null();
    rand.docExplicatie = linie.docExplicatie;
    rand.marca = linie.marca;
    const Sume s = sume(linie, inValuta);
    rand.plata = s.debit;
    rand.incasare = s.credit;
    rand.codBug = linie.codBug;
    rand.codTrezo = linie.codTrezo;
    rand.linRef = linie.tvaLinRef;
    rand.cotaTva = linie.cotaTva;
    return rand;
}

// The rows of a note of the bank posting's shape; none for another shape. A row pays what its
// journal line moves (a payment credits the bank); its own line may carry the settled value in
// the reference's money.
std::optional<std::vector<RandLucru>> randuriPostareBanca(const std::vector<LinieNota>& linii,
                                                          const ConturiTransfer& conturi,
                                                          bool inValuta) {
    std::vector<RandLucru> randuri;
    const std::size_t n = linii.size();
    // A row starts at i when the line after it is on the journal's account. The bound check comes
    // first, so the last line can never start a row.
    const auto randNou = [&](std::size_t i) { return i + 1 < n && peJurnal(linii[i + 1]); };
    for (std::size_t i = 0; i < n;) {
        // One line that fits no group rejects the whole note, since a partial result would drop
        // lines; the caller then reads it line by line.
        if (!randNou(i)) return std::nullopt;
        std::size_t sfarsit = i + 2;  // past the row's own line, its bank line, its differences
        // A difference account followed by a journal line is a row the user typed there, so it
        // ends the current group. With accounts partner, bank, difference, partner, bank, the
        // first group covers indexes 0 to 2 and the second starts at 3, giving rows numbered 1 and
        // 4.
        while (sfarsit < n && diferentaBanca(linii[sfarsit], conturi) && !randNou(sfarsit))
            ++sfarsit;
        RandLucru rand = randLucru(linii[i], static_cast<int>(i) + 1, inValuta);
        const Sume banca = sume(linii[i + 1], inValuta);
        // The sides swap here: money credited to the bank left it and is a payment, money debited
        // to it is a receipt. A bank credit of 100 gives plata 100 even if the row's own line
        // settled 98.
        rand.plata = banca.credit;
        rand.incasare = banca.debit;
        // The row's cost centre stands on its own line only on expense and revenue accounts (or
        // with every line's); its difference lines carry it always.
        for (std::size_t j = i + 1; j < sfarsit && !areText(rand.codBug); ++j)
            if (areText(linii[j].codBug)) rand.codBug = linii[j].codBug;
        randuri.push_back(std::move(rand));
        i = sfarsit;
    }
    return randuri;
}

// The values index the vazut array in pliaza, so a new kind needs a larger array there.
enum class Fel { Partener, Tva, Baza };

// Folds an invoice note; false when a line would be lost.
bool pliaza(TransferTarget tinta, const std::vector<LinieNota>& linii,
            const ConturiTransfer& conturi, bool inValuta, RandFactura& factura) {
    const bool cumparare = tinta == TransferTarget::Purchase;
    // One flag for each kind: the row has room for one partner, one VAT and one base line.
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
        // Tests the side this kind does not read. A purchase partner line with credit 119 and
        // debit 0 passes; with a debit of 5 as well, that 5 would vanish from the row, so the fold
        // stops. By then factura may be half filled, and the caller must discard it.
        const Sume s = sume(linie, inValuta);
        const Variant& citit = citesteDebit ? s.debit : s.credit;
        const Variant& necitit = citesteDebit ? s.credit : s.debit;
        bool& dejaVazut = vazut[static_cast<int>(fel)];
        if (dejaVazut || suma(necitit) != 0) return false;
        dejaVazut = true;
        switch (fel) {
            case Fel::Partener:
                factura.total = citit;
                factura.tert = linie.tert;
                factura.marca = linie.marca;
                factura.dataScad = linie.dataScad;
                // The posting puts it there only with "Furnizor imobilizari" chosen.
                factura.furnizorImobilizari =
                    cumparare && egal(linie.cont, conturi.furnizoriImobilizari);
                break;
            case Fel::Tva:
                factura.tva = citit;
                factura.contTva = linie.cont;
                factura.cotaTva = suma(linie.cotaTva);
                break;
            // The base line, being neither partner nor VAT, supplies the header values of the
            // invoice: journal, document, currency, rate and date.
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

// Copies the roots at the time of the call; a later change to the data:: values does not reach a
// copy already taken.
ConturiTransfer ConturiTransfer::curente() {
    ConturiTransfer c;
    c.furnizori = data::ContFurnizori;
    c.furnizoriImobilizari = data::ContFurnizoriImobilizari;
    c.avansTrezorerie = data::ContAvansTrezorerie;
    c.clienti = data::ContClienti;
    c.debitori = data::ContDebitori;
    c.tvaCumparare = data::ContTVACumparare;
    c.tvaVanzare = data::ContTVAVanzare;
    c.tvaNeexigibila = data::ContTVANeexigibila;
    c.cDifConv = data::ContCDifConv;
    c.vDifConv = data::ContVDifConv;
    c.cDifConversie = data::ContCheltuieliDifConversie;
    c.vDifConversie = data::ContVenituriDifConversie;
    return c;
}

// Callers pass the lines in note order, because the first line feeds the header and neighbouring
// lines decide the bank grouping.
DocumentRedeschis documentRedeschis(TransferTarget tinta, const std::vector<LinieNota>& linii,
                                    const ConturiTransfer& conturi, const QString& cod) {
    DocumentRedeschis document;
    if (linii.empty()) return document;
    const bool trezorerie = tinta == TransferTarget::Bank || tinta == TransferTarget::Cash;
    const auto contra = std::find_if(linii.begin(), linii.end(), peJurnal);
    // For bank and cash the journal line decides the money: if it is in EUR, the currency amounts
    // are read even when `cod` says LEI. Without such a line the header takes currency and rate
    // from the first line, while `cod` decides which amounts are read.
    const LinieNota& moneda = trezorerie && contra != linii.end() ? *contra : linii.front();
    const bool inValuta = trezorerie && contra != linii.end() ? !inLei(moneda.cod) : !inLei(cod);
    const LinieNota& prima = linii.front();
    document.antet = {prima.jurnal,
                      prima.doc,
                      moneda.cod,
                      moneda.curs,
                      prima.dataInr,
                      prima.dataScad,
                      are(prima.tvaInc) && prima.tvaInc.toBool()};
    switch (tinta) {
        case TransferTarget::Bank:
        case TransferTarget::Cash: {
            if (tinta == TransferTarget::Bank) {
                // This break leaves the switch, so the line by line reading below runs only when
                // the note could not be grouped.
                if (auto randuri = randuriPostareBanca(linii, conturi, inValuta)) {
                    document.randuri = std::move(*randuri);
                    break;
                }
            }
            // The cash posting writes its exchange difference after the journal's lines; the
            // bank's other shapes are read line by line.
            bool dupaJurnal = tinta == TransferTarget::Bank;
            for (std::size_t i = 0; i < linii.size(); ++i) {
                const LinieNota& linie = linii[i];
                // Journal lines are the counterpart of the rows and never become rows themselves.
                // The first one also opens the stretch in which cash differences are skipped.
                if (peJurnal(linie)) {
                    dupaJurnal = true;
                    continue;
                }
                // In cash, a difference line before the first journal line is kept as typed and
                // one after it is skipped; in bank notes the flag starts true, so position does
                // not matter. In lei nothing is skipped here.
                if (inValuta && dupaJurnal && diferentaCurs(linie, conturi)) continue;
                document.randuri.push_back(randLucru(linie, static_cast<int>(i) + 1, inValuta));
            }
            break;
        }
        case TransferTarget::Voucher: {
            // Vouchers have no journal line to remove, so row numbers run without gaps.
            for (std::size_t i = 0; i < linii.size(); ++i)
                document.randuri.push_back(randLucru(linii[i], static_cast<int>(i) + 1, inValuta));
            break;
        }
        case TransferTarget::Purchase:
        case TransferTarget::Sale: {
            RandFactura factura;
            // A refused fold leaves `factura` without a value though the header is filled, so
            // callers must test the optional before using it.
            if (!pliaza(tinta, linii, conturi, inValuta, factura)) break;
            document.factura = factura;
            break;
        }
    }
    return document;
}

}  // namespace journal
