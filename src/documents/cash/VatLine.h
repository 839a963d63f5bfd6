#pragma once

#include <QString>

#include "platform/Variant.h"
#include "vouchers/VatLine.h"

namespace platform::db {
class Connection;
}
namespace vouchers {
class LineCounters;
}

// The VAT line of a group of cash lines (LINREF): a VAT item chosen for a line stores the rate on
// it and adds, changes or deletes the group's VAT line; deleting a row clears its group's rate.
// Called by frmCasa on the user's own rows of vu_Casa; every statement binds the user's name
// (RO_NOCASE).
namespace cash {

// An item of the VAT list, "4426_19": the account before the first "_", the rate after it; a
// rate that is no number raises Type mismatch.
using vouchers::ArticolTva;
using vouchers::citesteArticolTva;

// "Direct": the line's amount is the base; "Invers": it includes the VAT.
using vouchers::ModTva;

// A VAT item chosen for the user's line, found by its ID once the grid's pending edit is
// written. Refuses, writing nothing, a VAT line (account beginning with "442": "Va rugam alegeti
// cota TVA pentru linia de baza, nu pentru contul " account " !") and a line whose amounts
// (Null as 0) are both 0 ("Va rugam adaugati o suma de plata sau incasare !") or both other than
// 0 ("Va rugam adaugati o singura suma pentru contul " account " !"), and returns the message.
// Otherwise, its group and explanation read first, in one transaction: the line takes the rate;
// a payment puts the VAT on the payment side, a receipt on the receipt side, and a negative
// amount (a reversal) a negative VAT on its side, so that base and VAT are reversed together.
// Direct: VAT = amount x rate / 100. Invers: the gross amount is the line's, or the line's plus
// what the group's VAT line holds on that side when that is the VAT of the line's amount at the
// line's rate (the chosen one when it has none), VAT = gross x rate / (rate + 100), and the line
// keeps gross - VAT; so choosing again gives the same, and an amount typed over it is taken as
// the gross. Both rounded to two decimals, half to even. The group's VAT line (the user's first
// row of the group whose account begins with "442", by NRLINIE then ID) takes the next line
// number, the account, the amounts, the group, the line's explanation and document text and the
// user, or is added so, or is deleted when the VAT is 0; its rate, partner and reference are
// left. The line counter advances once, and only when all is written. Raises platform::Error
// and writes nothing on a failure (a line no longer there, one without group, a database
// error); a failure in writing the VAT line has the source "AdaugaTVA".
QString alegeCotaTva(platform::db::Connection& db, const QString& utilizator,
                     const platform::Variant& id, const ArticolTva& articol, ModTva mod,
                     vouchers::LineCounters& contoare);

// The rate of every row of the user's group cleared (Null); the VAT line keeps its amount.
// Nothing for a row without group. Errors go to the caller.
void StergeCotaTVA(platform::db::Connection& db, const QString& utilizator,
                   const platform::Variant& linRef);

}  // namespace cash
