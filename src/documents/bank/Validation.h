#pragma once

#include <QString>

#include "documents/DocumentValidation.h"

namespace platform::db {
class Connection;
}

// Whether the user's bank document may be posted ("Salvare"), through the checks it shares with
// the cash document (documents/DocumentValidation.h). When told, the window opens the company
// parameters after the refusal.
namespace bank {

using documents::AntetDocument;
using documents::ContextValidare;
using documents::Focus;
using RefuzBanca = documents::RefuzDocument;

// The save checks, in order, the first failure giving the refusal: the closed month ("Inregistrarea
// este efectuata intr-o perioada care este inchisa", information icon); the entry date against
// the entry window; the journal, the document number and, for a currency document, the currency
// code and the rate (a number other than 0); then the user's work rows in the grid's order:
// none at all ("Va rugam adaugati o operatiune !"), and for each row an empty amount written as 0
// in the table with the checks going on, no amount or two amounts, and a partner account
// (ContPartener) without a partner name. The key accounts are asked for by the posting, only for
// the lines it writes on them. An error reading or writing the rows is returned as "<n> -
// <description>", a line break and "Procedura: EsteInregistrareaValida Linia: " with the step,
// titled "EsteInregistrareaValida".
RefuzBanca verificaDocument(platform::db::Connection& db, const QString& utilizator,
                            const AntetDocument& antet, const ContextValidare& context);

}  // namespace bank
