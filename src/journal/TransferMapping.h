#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "journal/TransferTarget.h"
#include "platform/Variant.h"

// How the lines of a reopened note become the unfinished document of its entry window: which
// lines are taken, skipped or folded, and which value goes into which work-table column. Pure:
// the lookups (the journal's account, the partner's name) come with the lines.
namespace journal {

using platform::Variant;

// One line of the note as the reopening reads it; `debit` and `credit` are in lei, or in the
// currency for a note read in its currency. Values are copied as read.
struct LinieNota {
    Variant jurnal, doc, cod, curs, dataInr, cont, expl, tert, marca, debit, credit, codBug,
        tvaLinRef, cotaTva, dataScad, docExplicatie, codTrezo, tvaInc;
    QString contJurnal;  // the account of its journal: bank and cash only
    Variant numeTert;    // the partner's name, Null without partner
};

// The key account roots that recognise the lines.
struct ConturiTransfer {
    QString furnizori, furnizoriImobilizari, avansTrezorerie, clienti, debitori, tvaCumparare,
        tvaVanzare, tvaNeexigibila, cDifConv, vDifConv;

    // The roots read at login.
    static ConturiTransfer curente();
};

// The header of a bank, cash or voucher document, from the note's first line.
struct AntetLucru {
    Variant jurnal, doc, codVal, curs, dataDoc, dataScad;
    bool tvaInc = false;
};

// A work line of the bank, cash or voucher grid; the columns a target has not are left out by
// its writer.
struct RandLucru {
    int nrLinie = 0;
    Variant cont, expl, tert, numeTert, docExplicatie, marca, plata, incasare, codBug, codTrezo,
        linRef, cotaTva;
};

// The one pending row of a purchase or sale invoice.
struct RandFactura {
    Variant jurnal, doc, cod, curs, dataInr, cont, expl, tert, marca, faraTva, codBug, tva, total,
        contTva, dataScad;
    double cotaTva = 0;
    bool tvaInc = false;  // purchase only
};

struct DocumentRedeschis {
    std::vector<RandLucru> randuri;      // bank, cash, voucher
    std::optional<RandFactura> factura;  // purchase, sale; none when lines would be lost
};

AntetLucru antetLucru(const LinieNota& prima);

// The document `tinta` receives from the note's lines, in the order read. Bank and cash skip
// the line on their journal's account and, for a note read in its currency, the lines on the
// exchange-difference accounts (the skipped lines keep their marks); vouchers take every line.
// An invoice is folded into one row; when two lines are of one kind (partner, VAT, base) or a
// line has an amount on the side its kind does not read, no row is given.
DocumentRedeschis documentRedeschis(TransferTarget tinta, const std::vector<LinieNota>& linii,
                                    const ConturiTransfer& conturi, bool inValuta);

}  // namespace journal
