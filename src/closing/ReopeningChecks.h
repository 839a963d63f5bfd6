#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "closing/YearReopening.h"

namespace platform::db {
class Connection;
}

// The checks the year reopening passes before it writes, over the lines dated up to the closing
// date (a line with a time of day counts on its day). Each runs on `db`, inside the caller's
// transaction when it holds one; errors go to the caller.
namespace closing {

// The expense and revenue class digits (ClasaCheltuieli, ClasaVenituri): an account belongs to
// a class when its first character is the digit.
struct ResultClasses {
    int expense = 0;
    int revenue = 0;
};

// The balance of the settled lines (LITM "A"), DEBIT - CREDIT.
enum class MarkedLines {
    Balanced,    // within 0.50 lei either way
    Unbalanced,  // more than 0.50 lei
    NoneMarked,  // no settled line
};
MarkedLines marcateRedeschidere(platform::db::Connection& db, const QDate& closingDate);

// The refusal of unbalanced settled lines (OK button, no icon) and the question asked when no
// line is settled (Yes and No, no icon).
extern const QString kMarcateDezechilibrate;
extern const QString kFaraMarcate;

// The refusal of the balances, shown with the critical icon, or the empty text: first the expense
// and revenue accounts whose DEBIT - CREDIT, rounded to 2 decimals, is not 0 (named with their
// balances); then no line outside these classes; then those lines' DEBIT - CREDIT, the accounts
// of inAfaraNotei left out, not 0 once rounded to 1 decimal (named with the notes that do not
// balance). Roundings go to the even digit on a half.
QString refuzSolduri(platform::db::Connection& db, const QDate& closingDate,
                     const ResultClasses& classes);

// The refusal of the reopening while other program instances have the company file `path`
// open, naming them (critical icon); empty when this instance is alone.
QString refuzAltiUtilizatoriRedeschidere(const QString& path);

// The checks read again under the reopening's write transaction, in their order: no other
// instance has the file open (one that registered meanwhile is seen), the closing date in the
// financial year (vu_PAR as it is now), with `componentaSold` the settled lines balanced (no
// settled line passes: the question was asked before), the balances. The first refusal, or
// none.
std::optional<ReopeningMessage> refuzLaScriere(platform::db::Connection& db,
                                               const ReopeningRequest& request,
                                               const ResultClasses& classes);

}  // namespace closing
