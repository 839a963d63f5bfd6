#pragma once

#include <QString>
#include <functional>

#include "controls/EntrySaving.h"
#include "data/KeyAccounts.h"
#include "data/PostingChecks.h"
#include "platform/MessageCodes.h"

namespace platform::db {
class Connection;
class Recordset;
}  // namespace platform::db

// Whether the user's bank or cash document may be posted ("Salvare"). The window reads its
// header once, shows the refusal and moves the focus; nothing here touches a widget or reads
// the login's globals.
namespace documents {

// The header controls the checks read.
using AntetDocument = data::AntetDocumentSalvat;

// What the checks read besides the header and the work rows, read once by the caller.
struct ContextValidare {
    bool lunaInchisa = false;  // data::EsteLunaInchisa(entry date)
    data::FiscalDates date;    // for data::entryDateRefusal
    data::RadaciniConturi radacini;
};

// Where a refusal sends the focus: the date, the document number, the rate or the grid.
using Focus = controls::CampRefuzat;

struct RefuzDocument {
    QString mesaj;  // empty: the document may be posted
    int butoane = platform::kMsgCritical;
    QString titlu;  // empty: the default title
    Focus focus = Focus::Niciunul;
    int linie = -1;  // with Focus::Linie, the row at fault by its place in the grid's order
    // Empty amounts of the work rows were written as 0: the grid reads its rows again.
    bool randuriCitite = false;

    bool valid() const { return mesaj.isEmpty(); }
};

// What the bank and cash documents check differently: their work table, the message for a
// document without rows, which accounts need a partner, and the title of an error.
struct RanduriDocument {
    QString tabel;  // the work table and its key column (names, never typed text)
    QString cheie;
    std::function<platform::db::Recordset()> citeste;  // the user's rows in the grid's order
    QString faraRanduri;
    std::function<bool(const QString& cont, const data::RadaciniConturi&)> cerePartener;
    bool titluProcedura = false;  // an error titled "EsteInregistrareaValida"
};

// The save checks, in order, the first failure giving the refusal: the header
// (data::refuzAntetDocument); then the user's work rows in the grid's order: none at all, and for
// each row an empty amount written as 0 in the table with the checks going on, no amount or two
// amounts, and a partner account without a partner name (data::refuzRanduriDocument). An error
// reading or writing the rows is returned as "<n> - <description>", a line break and
// "Procedura: EsteInregistrareaValida Linia: " with the step.
RefuzDocument verificaDocument(platform::db::Connection& db, const QString& utilizator,
                               const AntetDocument& antet, const ContextValidare& context,
                               const RanduriDocument& randuri);

}  // namespace documents
