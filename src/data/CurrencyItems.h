#pragma once

#include <QString>
#include <map>
#include <optional>
#include <vector>

// The book value of a partner's item held in a currency (account, partner, reference): the lei
// of all its lines and what it owes in the currency. The bank and cash lists, the revaluation and
// the year reopening read an item through it alike.
namespace platform::db {
class Connection;
}

namespace data {

// The condition that the Vu_LINII line under `alias` moves only the lei of the currency item it
// stands under, never its currency: a revaluation's line (DOC "REEVALUARE", letter case ignored).
QString liniaDoarLei(const QString& alias = QString());

// The condition that the Vu_LINII line under `alias` is a reversal's: EXPL "STORNO" (letter case
// ignored, as the entries browser's reversal writes it), or a red line (an amount below 0) under
// any explanation.
QString liniaStornata(const QString& alias = QString());

// One line of an item as the fold reads it.
struct LinieArticol {
    long long nota = 0;     // its note (NDI): the lines of one note are settled together
    bool inValuta = false;  // a line of the item's currency
    bool doarLei = false;   // a line in lei that moves only lei (liniaDoarLei)
    double lei = 0;         // DEBIT - CREDIT
    double dev = 0;         // DEVDEBIT - DEVCREDIT
    double rulaj = 0;       // DEBIT + CREDIT
    bool storno = false;    // a reversal's line (liniaStornata)
};

// What a line gives its item: the currency, and whether its lei are the currency's (a line of
// the currency, a line in lei that settles it or moves only its lei) or a lei debt beside it.
struct ParteLinie {
    double valuta = 0;
    bool aValutei = true;
};

// An item's lines folded in their order (date, note, line). A line of the item's currency adds
// its lei and its currency amount; a line that moves only lei, its lei. The other lines in lei of
// one note are taken together: when they bring the item's lei towards 0 they settle its currency
// at its book value so far, in the proportion they settle the lei (all of it at most), each line
// by its share, so that a document paid in lei at any rate, its difference typed beside or not,
// owes no currency; otherwise they are a lei debt of the partner under the same reference, whose
// lei are not the currency's, and leave the currency as it is. A note's reversal lines in lei
// take back, before that, what the revaluations moved (when they move the other way, no more),
// or what the settlements in lei settled (when they move the lei away from 0: the currency is
// owed again in proportion).
struct ValoareArticol {
    double lei = 0;             // DEBIT - CREDIT of every line
    double valuta = 0;          // the currency the item owes (DEVDEBIT - DEVCREDIT)
    double leiValuta = 0;       // DEBIT - CREDIT of the lines whose lei are the currency's
    double rulajValuta = 0;     // DEBIT + CREDIT of the currency's lines
    double rulajLei = 0;        // DEBIT + CREDIT of the lines in lei
    double ajustari = 0;        // the lei the lines that move only lei moved, less their reversals
    double leiAchitat = 0;      // the lei that settled currency, less the reversals taking it back
    double valutaAchitata = 0;  // the currency they settled

    // Adds the item's lines, in their order (a note's lines next to each other); gives each
    // line's part, in the same order.
    std::vector<ParteLinie> adauga(const std::vector<LinieArticol>& linii);

    bool tinutInLei() const;
};

// An item (or a treasury account) kept in lei: its lines in lei move lei (at the ban) and more
// than its lines of the currency do (a currency invoice settled in lei under its reference, a lei
// invoice settled in a currency): it owes lei only, and no rate revalues it.
bool tinutInLei(double rulajLei, double rulajValuta);

// The lei a revaluation reckons the item's difference from, none for an item kept in lei: all
// its lei when they are what it owes at a rate between `cursMinim` and `cursMaxim` (the lowest
// and highest the currency has had), else the lei of its currency's part (leiValuta), the rest
// being a lei debt beside it.
std::optional<double> valoareContabila(const ValoareArticol& v, double cursMinim, double cursMaxim);

// The book value of partner `tert`'s open item `marca` (data/OpenLines.h: open lines, the
// reference compared as the settlement groups take it) held in currency `cod` on the account
// `cont` itself: its open lines there folded in their order, a line of a third currency taken as
// one of `cod` at the rate of `cod` on its day (1 when none). Errors go to the caller.
ValoareArticol valoareDeschisa(platform::db::Connection& db, long long tert, const QString& cont,
                               const QString& marca, const QString& cod);

// The same of every open item of the partner on the account read as held in `cod`, by the key
// of its reference (data::cheieReferinta), in one reading.
std::map<QString, ValoareArticol> valoriDeschise(platform::db::Connection& db, long long tert,
                                                 const QString& cont, const QString& cod);

}  // namespace data
