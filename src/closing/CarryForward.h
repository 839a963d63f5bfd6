#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "platform/Variant.h"

// The opening note of a new financial year made from the balances and the open partner lines
// read out of the closed year, and the fiscal-year dates that follow it: rows in, lines out, no
// database and no message.
namespace closing {

// A balance by account, currency and cost centre, or by account, partner, currency and cost
// centre, a partner's item held in a currency apart under its reference.
struct SoldGrupa {
    QString cont;
    QString cod;             // the currency, "LEI" for lei; per partner, that of the item
    platform::Variant tert;  // the partner of a per-partner group; Null for none
    double sold = 0;         // DEBIT - CREDIT
    double soldDev = 0;      // DEVDEBIT - DEVCREDIT
    QString codBug;          // the cost centre, empty for none
    QString marca;           // the reference of an item held in a currency; empty for none
};

// An open partner line, carried as it was entered.
struct LinieDeschisa {
    QString cont;
    platform::Variant tert;
    QString cod;
    double debit = 0;
    double credit = 0;
    double devDebit = 0;
    double devCredit = 0;
    platform::Variant marca;
    platform::Variant curs;  // the line's own rate
    QDate scadenta;          // its DATASCAD, or its DATAINR without one
    QDate dataDoc;           // its document's date: its DATAINR, or the one a reopening kept
    QString codBug;          // its cost centre
    QString referinta;       // its MARCA, or its DOC without one, without surrounding blanks
    long ndi = 0;            // its note, for a refusal that names it
    QDate dataInr;           // its DATAINR
    QString doc;             // its DOC
};

// The VAT of a document under VAT on collection still pending on one non-exigible VAT account
// (DEBIT - CREDIT).
struct TvaNeexigibila {
    QString cont;
    double tva = 0;
};

// A partner item (account, partner, currency, reference) holding documents under VAT on
// collection left open at the year's end: their date, what is open of the item and the VAT
// still pending on them, in the part of their total that is open.
struct DocumentLaIncasare {
    QString cont;
    platform::Variant tert;
    QString cod;
    QString referinta;
    QDate data;
    double deschis = 0;     // DEBIT - CREDIT of the item
    double deschisDev = 0;  // DEVDEBIT - DEVCREDIT of the item
    std::vector<TvaNeexigibila> tva;
};

// The rows read from the closed year, each list in the order read. The partner accounts come
// either as balances per partner or as their open lines.
struct SelectiiRedeschidere {
    std::vector<SoldGrupa> conturi;       // accounts that take no partner
    std::vector<SoldGrupa> parteneri;     // balances per partner
    std::vector<LinieDeschisa> deschise;  // open partner lines
    std::vector<DocumentLaIncasare> laIncasare;
};

// Where a line of the note comes from; each kind has its own step in the write.
enum class SursaLinie { Cont, SoldPartener, LiniePartener };

struct LinieRedeschidere {
    SursaLinie sursa = SursaLinie::Cont;
    long nrLinie = 0;
    QString cont;
    double debit = 0;
    double credit = 0;
    double devDebit = 0;
    double devCredit = 0;
    QString cod;
    platform::Variant curs;  // 0 for a balance, an open line's own rate
    QString marca;           // an open line's, or a currency item's; empty for none
    platform::Variant tert;  // Null on an account that takes no partner
    QDate scadenta;          // an open line's own; none (the note's day) for a balance
    QDate dataDoc;           // an open line's document date; none for a balance
    QString codBug;          // the cost centre of the group or line
    bool tvaInc = false;     // a line of a document under VAT on collection
};

// Why the note cannot be written.
enum class RefuzNota { Niciunul, TertLipsa };

struct NotaRedeschidere {
    std::vector<LinieRedeschidere> linii;
    RefuzNota refuz = RefuzNota::Niciunul;
    // The row the note stopped at, or the last one read: its counter, account and partner.
    long contor = 0;
    QString cont;
    platform::Variant tert;
};

// The opening note: one counter over the rows in the order of the lists (accounts, balances per
// partner, open lines), a row skipped still taking its number. A balance is split by its sign,
// lei and currency apart, under its reference; an open line keeps its amounts, due date, document
// date and cost centre and is skipped when all four amounts are 0. Every row keeps its book value
// in lei beside its currency amounts, CURS 0 for balances and the line's own for open lines. Stops
// at the first open line without a partner (Null or 0). The documents under VAT on collection are
// carried apart, flagged, under their reference and date: each item's open amount out of one
// balance of its partner (of its reference, else the first without one; the rest, when not 0 at the
// ban, stays the balance's line), or its open lines flagged (those in lei of its reference too);
// and the VAT pending on it out of the first balance of its non-exigible VAT account in lei, as a
// line of the item's partner.
NotaRedeschidere notaRedeschidere(const SelectiiRedeschidere& selectii);

// The off-balance-sheet (class 8) and management (class 9) accounts take no part in the balance
// of the opening note: class 8 is single-entry, its balances carried alone; class 9 is not
// carried.
bool inAfaraNotei(const QString& cont);

// The note balances as the journal check of the reopening counts: its debit minus credit, the
// lines of inAfaraNotei left out, rounds to 0.0 at one decimal (ties to even).
bool notaEchilibrata(const std::vector<LinieRedeschidere>& linii);

// Why the note does not balance, for its refusal (the accounts of inAfaraNotei left out): its debit
// and credit totals, then, for each
// account whose balance of the closed year (`jurnal`, by account and currency) the note does not
// carry to the ban, that account's balances by currency less what the note carries of them
// (DEBIT - CREDIT in lei), the first 20 such accounts in their order.
QString dezechilibruNota(const std::vector<LinieRedeschidere>& linii,
                         const std::vector<SoldGrupa>& jurnal);

// The six dates of vu_PAR after the year rolls on.
struct DateExercitiu {
    QDate dataIn;   // DATAIN
    QDate dataSn;   // DATASN
    QDate dataIn1;  // DATAIN1
    QDate dataSn1;  // DATASN1
    QDate dataIc;   // DATAIC
    QDate dataSc;   // DATASC
};

// From the next year's DATAIN1 and DATASN1: that year becomes the current one and the entry
// period; the one after starts the day after and lasts one calendar year.
DateExercitiu anulUrmator(const QDate& dataIn1, const QDate& dataSn1);

}  // namespace closing
