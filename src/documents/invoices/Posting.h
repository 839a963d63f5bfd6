#pragma once

#include <QDateTime>
#include <functional>
#include <vector>

#include "data/TillBalance.h"
#include "documents/invoices/Invoice.h"
#include "journal/PostingError.h"
#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// The posting of an invoice as one note of Vu_LINII ("Salvare", after the checks).
namespace invoices {

// The invoice's values as the posting takes them, converted from the boxes once.
struct FacturaPostare {
    TipFactura tip = TipFactura::Cumparare;
    QString jurnal;
    QString cont;
    long tert = 0;
    QString doc;    // trimmed
    QString marca;  // trimmed
    QString expl;
    QString contTva;
    QString codValuta;  // "LEI" in lei mode
    double curs = 0;    // 0 in lei mode
    double faraTva = 0;
    double tva = 0;
    double total = 0;
    QString codBug;
    QDate dataInr;
    QDate dataScadenta;
    bool furnizorImobilizari = false;
    bool tvaInc = false;
    double procentTva = 0;
};

// Converts the boxes; a partner code, amount or rate that is no number (the empty text included)
// raises journal::EroarePostare with error 13 (a partner code beyond 32 bits: 6) at step 10.
// The rate is read only in currency mode; the partner option and " TVA la Incasare" only for a
// purchase.
FacturaPostare facturaPostare(TipFactura tip, const Factura& factura);

// The key accounts and flags the lines read, read once by the caller from the company parameters.
struct ConturiCheie {
    QString contClienti;               // ContClienti
    QString contFurnizoriImobilizari;  // ContFurnizoriImobilizari
    bool faraCodSucursalaInNote = true;
};

// One line of the note: the columns written, each a value or Null for "not written".
struct LinieFactura {
    int nrLinie = 0;
    QString cont;
    double debit = 0, credit = 0, devDebit = 0, devCredit = 0;
    platform::Variant tert, marca, dataScadenta, tvaLinRef, cotaTva, codBug, expl;
};

// The two or three lines of the invoice (the partner, the expense or revenue, the VAT when VAT is
// not exactly 0, on the VAT box's account, lei or currency) on the journal's account
// `contJurnal`. Lei amounts are kept to the ban: a
// currency amount times the rate, rounded; the partner line's the sum of the other lines' when
// the total is net plus VAT to the cent (else the total's own, and the note does not balance).
// The currency amounts stay as given. An account a line needs that is empty or
// "0" (as an empty column reads) (the journal's, ContClienti, ContFurnizoriImobilizari) raises
// platform::Error kErrProgramMessage naming the journal or the parameter.
std::vector<LinieFactura> liniiFactura(const FacturaPostare& factura, const QString& contJurnal,
                                       const ConturiCheie& conturi);

// What the lines move on each account, debit minus credit, in lei and, for a currency invoice,
// in its currency `moneda` (empty in lei): what the till question reads.
data::MiscariConturi miscariFactura(const std::vector<LinieFactura>& linii, const QString& moneda);

struct OptiuniPostare {
    // Hook point inside the transaction, after the pending row is deleted and before the balance
    // check and commit; tests fail or stop a posting there.
    std::function<void()> inainteDeCommit;
};

// Posts the invoice as one new note and returns its number: one write transaction on `db`
// (BEGIN IMMEDIATE): the note number read in it, the journal's account read in it (a journal no
// longer in Vu_JUR is refused), the lines inserted, the groups the note's lines touch judged
// again (data::RejudecaGrupuriNota), the user's pending row deleted, the note's
// balance checked (journal::VerificaEchilibrulNotei), then commit. Shows nothing; any failure
// rolls everything back and raises journal::EroarePostare with the step.
// Beside the balance, the note's accounts, its month and its fiscal year are checked
// (journal::VerificaConturileNotei, journal::VerificaLunaNotei,
// journal::VerificaExercitiulNotei).
long SalvareDateInInregistrari(platform::db::Connection& db, const QString& utilizator,
                               const FacturaPostare& factura, const ConturiCheie& conturi,
                               const OptiuniPostare& optiuni = {});

}  // namespace invoices
