#pragma once

#include <optional>

#include "data/PostingChecks.h"
#include "documents/invoices/Invoice.h"
#include "platform/MessageCodes.h"

// Whether an invoice may be posted ("Salvare"). The window reads the invoice once, shows the
// refusal and moves the focus; nothing here touches a widget or reads the login's globals.
namespace invoices {

// Where a refusal sends the focus.
enum class Focus { Niciunul, DataInr, Camp };

struct Refuz {
    QString mesaj;  // empty: the invoice passes
    int butoane = platform::kMsgCritical;
    Focus focus = Focus::Niciunul;
    invoices::Camp camp = invoices::Camp::JURNAL;  // with Focus::Camp
    bool valid() const { return mesaj.isEmpty(); }
};

// What the checks read besides the invoice, read once by the caller.
struct ContextVerificare {
    bool lunaInchisa = false;  // data::EsteLunaInchisa(document date)
    data::FiscalDates date;    // for data::entryDateRefusal
    QString contPartener;      // ContFurnizori (purchase) or ContClienti (sale)
};

// The save checks, in order, the first failure giving the refusal: the closed month (information
// icon), the due date before the document date, the entry-date window (focus to the date), then
// the fields in the order of the window's kind (required: empty after trimming or exactly
// "0,00", COD only in currency mode; zero: the number is 0, an empty text or a text that is no
// number counting 0; the account equal to the partner root; CURS in currency mode empty or 0,
// then refused by controls::readRate, with its message).
// Refusals carry the critical icon but the closed month's.
Refuz verificaFactura(TipFactura tip, const Factura& factura, const ContextVerificare& context);

// The question asked when the partner already has a line with the reference: "Marca <MARCA as
// typed> mai exista pentru acest furnizor ! Doriti sa continuati salvarea ?" (sale: "client").
QString intrebareMarcaRepetata(TipFactura tip, const QString& marca);

// After the checks pass: when a journal line of the partner (TERT) carries the reference (MARCA
// trimmed), asks the question above with "Da" and "Nu" and the question icon through the
// program's message box; true to go on ("Da", or no such line). Errors go to the caller.
bool continuaCuMarcaRepetata(TipFactura tip, const Factura& factura);

// Leaving an amount or rate box (FARATVA, TVA, TOTAL, CURS): the refusal of a text that is
// neither empty nor a number (blanks alone are no number), "Va rugam introduceti o valoare
// numerica !", or of an amount beyond the largest, naming the limit (controls::amountRefusal);
// empty otherwise.
QString refuzNumeric(Camp camp, const QString& text);

// Leaving an amount box (FARATVA, TVA, TOTAL) holding an amount: its text as the amount is kept,
// two decimals with digit grouping ("100,00" for "100,004"); none for any other box or text.
std::optional<QString> sumaPastrata(Camp camp, const QString& text);

// A typed character as it reaches box `camp`: upper case (diacritics included); an apostrophe in
// DOC, MARCA and EXPL is dropped (empty result).
QString caracterTastat(Camp camp, const QString& caracter);

}  // namespace invoices
