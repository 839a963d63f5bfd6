#pragma once

#include <QDate>
#include <QString>

#include "data/KeyAccounts.h"
#include "data/PostingChecks.h"
#include "platform/MessageCodes.h"

namespace platform::db {
class Connection;
}

// Whether the user's bank document may be posted ("Salvare"). The window reads its header once,
// shows the refusal, moves the focus and, when told, opens the company parameters; nothing here
// touches a widget or reads the login's globals.
namespace bank {

// The header controls the checks read.
using AntetDocument = data::AntetDocumentSalvat;

// What the checks read besides the header and the work rows, read once by the caller.
struct ContextValidare {
    bool lunaInchisa = false;  // data::EsteLunaInchisa(entry date)
    data::FiscalDates date;    // for data::entryDateRefusal
    data::RadaciniConturi radacini;
};

// Where a refusal sends the focus.
enum class Focus { Niciunul, DataInr, Document, Curs, Linie };

struct RefuzBanca {
    QString mesaj;  // empty: the document may be posted
    int butoane = platform::kMsgCritical;
    QString titlu;  // empty: the default title
    Focus focus = Focus::Niciunul;
    int linie = -1;  // with Focus::Linie, the row at fault by its place in the grid's order
    // Empty amounts of the work rows were written as 0: the grid reads its rows again.
    bool randuriCitite = false;

    bool valid() const { return mesaj.isEmpty(); }
};

// The save checks, in order, the first failure giving the refusal: the closed month ("Inregistrarea
// este efectuata intr-o perioada care este inchisa", information icon); the entry date against
// the entry window; the journal, the document number and, for a currency document, the currency
// code and the rate (a number other than 0); then the user's work rows in the grid's order:
// none at all, and for each row an empty amount written as 0 in the table with the checks going
// on, no amount or two amounts, and a partner account without a partner name. The key accounts
// are asked for by the posting, only for the lines it writes on them. An error reading or writing
// the rows is returned as "<n> - <description>", a line break and "Procedura:
// EsteInregistrareaValida Linia: " with the step, titled "EsteInregistrareaValida".
RefuzBanca verificaDocument(platform::db::Connection& db, const QString& utilizator,
                            const AntetDocument& antet, const ContextValidare& context);

}  // namespace bank
