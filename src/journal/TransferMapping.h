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

// One line of the note as the reopening reads it: `debit` and `credit` in lei (DEBIT, CREDIT),
// `devDebit` and `devCredit` in the currency. Values are copied as read.
struct LinieNota {
    Variant jurnal, doc, cod, curs, dataInr, cont, expl, tert, marca, debit, credit, devDebit,
        devCredit, codBug, tvaLinRef, cotaTva, dataScad, docExplicatie, codTrezo, tvaInc;
    QString contJurnal;  // the account of its journal: bank and cash only
    Variant numeTert;    // the partner's name, Null without partner
};

// The key account roots that recognise the lines.
struct ConturiTransfer {
    QString furnizori, furnizoriImobilizari, avansTrezorerie, clienti, debitori, tvaCumparare,
        tvaVanzare, tvaNeexigibila, cDifConv, vDifConv;
    // The conversion differences a bank line's residual goes to.
    QString cDifConversie, vDifConversie;

    // The roots read at login.
    static ConturiTransfer curente();
};

// The header of a bank, cash or voucher document.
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
    bool tvaInc = false;               // purchase only
    bool furnizorImobilizari = false;  // purchase: its supplier line on furnizoriImobilizari
};

struct DocumentRedeschis {
    AntetLucru antet;                    // bank, cash, voucher
    std::vector<RandLucru> randuri;      // bank, cash, voucher
    std::optional<RandFactura> factura;  // purchase, sale; none when lines would be lost
};

// The document `tinta` receives from the note's lines (read by NRLINIE), so that posting it
// again writes the same lines. Its money (the amounts read in lei or in the currency, "LEI" or
// an empty code being lei): for bank and cash that of the line on the journal's account, which
// also gives the header its currency and rate; else, and for a note without such a line, `cod`
// (the browser's row). The rest of the header comes from the first line.
// - Bank: a note of the bank posting's shape (each row's line followed by the journal's line,
//   then the exchange-difference and residual lines the posting wrote for it) gives each row its
//   line with the amounts of its journal line (the money paid, not the settled value), its cost
//   centre the first any of its lines carries, and leaves the lines the posting adds out; a note
//   of another shape gives every line but the journal's and, in a currency, those on the
//   exchange-difference accounts.
// - Cash: every line but the journal's and, in a currency, the exchange difference the posting
//   writes after them; a row typed on a difference account stays.
// - Vouchers take every line.
// - An invoice is folded into one row; when two lines are of one kind (partner, VAT, base) or a
//   line has an amount on the side its kind does not read, no row is given.
// The lines left out keep their marks.
DocumentRedeschis documentRedeschis(TransferTarget tinta, const std::vector<LinieNota>& linii,
                                    const ConturiTransfer& conturi, const QString& cod);

}  // namespace journal
