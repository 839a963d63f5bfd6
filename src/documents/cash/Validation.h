#pragma once

#include <QString>

#include "documents/DocumentValidation.h"

namespace platform::db {
class Connection;
}

// Whether the user's cash document may be posted ("Salvare"), through the checks it shares with
// the bank document (documents/DocumentValidation.h).
namespace cash {

using documents::AntetDocument;
using documents::ContextValidare;
using documents::Focus;
using RefuzCasa = documents::RefuzDocument;

// The save checks, in order, the first failure giving the refusal: the header
// (data::refuzAntetDocument); then the user's work rows in the grid's order: none at all ("Nu
// exista inregistrari !"), and for each row an empty amount written as 0 in the table with the
// checks going on, no amount or two amounts, and a partner account without a partner name
// (data::refuzLinieDocument). A partner account begins with the first two characters of the
// clients', suppliers' or fixed-asset suppliers' root, or with the whole sundry debtors' or
// creditors' root (ContCerePartener); unlike the bank's, an advance to personnel needs no
// partner. An error reading or writing the rows is returned as "<n> - <description>", a line
// break and "Procedura: EsteInregistrareaValida Linia: " with the step.
RefuzCasa verificaDocument(platform::db::Connection& db, const QString& utilizator,
                           const AntetDocument& antet, const ContextValidare& context);

}  // namespace cash
