#pragma once

#include <QString>

#include "data/KeyAccounts.h"
#include "data/PostingChecks.h"
#include "platform/MessageCodes.h"

namespace platform::db {
class Connection;
}

// Whether the user's cash document may be posted ("Salvare"). The window reads its header once,
// shows the refusal and moves the focus; nothing here touches a widget or reads the login's
// globals.
namespace cash {

// The header controls the checks read.
using AntetDocument = data::AntetDocumentSalvat;

// What the checks read besides the header and the work rows, read once by the caller.
struct ContextValidare {
    bool lunaInchisa = false;  // data::EsteLunaInchisa(document date)
    data::FiscalDates date;    // for data::entryDateRefusal
    data::RadaciniConturi radacini;
};

// Where a refusal sends the focus.
enum class Focus { Niciunul, DataInr, Document, Curs, Linie };

struct RefuzCasa {
    QString mesaj;  // empty: the document may be posted
    int butoane = platform::kMsgCritical;
    QString titlu;  // empty: the default title
    Focus focus = Focus::Niciunul;
    int linie = -1;  // with Focus::Linie, the row at fault by its place in the grid's order
    // Empty amounts of the work rows were written as 0: the grid reads its rows again.
    bool randuriCitite = false;

    bool valid() const { return mesaj.isEmpty(); }
};

// The save checks, in order, the first failure giving the refusal: the header
// (data::refuzAntetDocument); then the user's work rows in the grid's order: none at all ("Nu
// exista inregistrari !"), and for each row an empty amount written as 0 in the table with the
// checks going on, no amount or two amounts, and a partner account without a partner name
// (data::refuzLinieDocument). A partner account begins with the first two characters of the
// clients', suppliers' or fixed-asset suppliers' root, or with the whole sundry debtors' or
// creditors' root; an advance to personnel needs no partner. An error reading or writing the
// rows is returned as "<n> - <description>", a line break and "Procedura:
// EsteInregistrareaValida Linia: " with the step.
RefuzCasa verificaDocument(platform::db::Connection& db, const QString& utilizator,
                           const AntetDocument& antet, const ContextValidare& context);

}  // namespace cash
