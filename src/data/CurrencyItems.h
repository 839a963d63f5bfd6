#pragma once

#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/db/Recordset.h"

// The book value of a partner's item held in a currency (account, partner, reference): the lei
// of all its lines and what it owes in the currency, and whether it is settled. The marks, the
// partner situation, the bank and cash lists, the revaluation and the year reopening read an item
// through it alike.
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
    // A line of a reopening note (data::reopeningLineSql): read on its own, as the reopening
    // carried it apart from the item's other lines; in lei, it is a lei debt, never a payment.
    bool redeschidere = false;
};

// What the lines in lei of one note settled of the item's currency: their lei (DEBIT - CREDIT)
// and the currency (DEVDEBIT - DEVCREDIT) they took off.
struct AchitareLei {
    double lei = 0;
    double valuta = 0;
};

// What a line gives its item: the currency, and whether its lei are the currency's (a line of
// the currency, a line in lei that settles it or moves only its lei) or a lei debt beside it.
struct ParteLinie {
    double valuta = 0;
    bool aValutei = true;
};

// An item's lines folded in their order (date, note, line). A line of the item's currency adds
// its lei and its currency amount; a line that moves only lei, its lei. The other lines in lei of
// one note are taken together (a reopening's each on its own): when they bring the item's lei
// towards 0 they settle its currency at its book value so far, in the proportion they settle the
// lei (all of it at most), each line by its share, so that a document paid in lei at any rate,
// its difference typed beside or not, owes no currency; otherwise they are a lei debt of the
// partner under the same reference, whose lei are not the currency's, and leave the currency as it
// is. Before that, a note's reversal lines in lei take back what the revaluations moved (when they
// move the other way, no more), or what the settlements in lei settled when they move the lei
// away from 0 or undo exactly one of them (a payment beyond the book value reversed): the
// settlement of exactly their lei (the note they reverse), else the latest ones first. Other
// lines in lei that move an item whose currency is settled so take back the settlements in lei
// alike before the rest is a lei debt beside it.
struct ValoareArticol {
    double lei = 0;          // DEBIT - CREDIT of every line
    double valuta = 0;       // the currency the item owes (DEVDEBIT - DEVCREDIT)
    double leiValuta = 0;    // DEBIT - CREDIT of the lines whose lei are the currency's
    double rulajValuta = 0;  // DEBIT + CREDIT of the currency's lines
    // DEBIT + CREDIT of the lines in lei; a reopening's only where no currency turns over
    double rulajLei = 0;
    double ajustari = 0;  // the lei the lines that move only lei moved, less their reversals
    std::vector<AchitareLei> achitari;  // the settlements in lei not taken back, in their order

    // Adds the item's lines, in their order (a note's lines next to each other); gives each
    // line's part, in the same order.
    std::vector<ParteLinie> adauga(const std::vector<LinieArticol>& linii);

    bool tinutInLei() const;

    // Settled: it owes 0 lei and 0 currency at the ban (an item kept in lei owes lei only).
    bool soldat() const;
};

// An item (or a treasury account) kept in lei: its lines in lei move lei (at the ban) and more
// than its lines of the currency do (a currency invoice settled in lei under its reference, a lei
// invoice settled in a currency): it owes lei only, and no rate revalues it.
bool tinutInLei(double rulajLei, double rulajValuta);

// How a revaluation reads an item.
enum class CitireArticol {
    TinutInLei,  // kept in lei: not revalued
    Citit,       // `lei` is the lei its difference is reckoned from
    Necitit,     // its lei are not its currency at any rate the currency has had
};
struct ValoareContabila {
    CitireArticol citire = CitireArticol::Citit;
    double lei = 0;  // Citit: the book value; Necitit: the lei of the currency's part
};

// The lei a revaluation reckons the item's difference from: all its lei when they are what it
// owes at a rate between `cursMinim` and `cursMaxim` (the lowest and highest the currency has
// had; to a ban of the currency and of the lei), else the lei of its currency's part (leiValuta)
// when they are, at a rate as far from those as a typed rate may stand (data::kAbatereCursAdmisa),
// the rest being a lei debt beside it; an item that owes no currency, all its lei. Any other is not
// read.
ValoareContabila valoareContabila(const ValoareArticol& v, double cursMinim, double cursMaxim);

// An item that holds lei of its currency's part no rate of the currency gives, which neither the
// revaluation nor the reopening can value: one valoareContabila does not read, one kept in lei
// whose currency's part is no value of its currency (a file reopened before that value was
// carried), or one that owes no currency and is left with lei of its currency's part (paid at
// another value than its book value, the difference not booked), with no lei debt beside them
// when it is kept in lei. An item owing currency of a currency without rates (`cursMaxim` 0) is
// not judged.
bool articolNecitit(const ValoareArticol& v, double cursMinim, double cursMaxim);

// A journal line as the readers of items select it (coloaneArticol) and the fold orders it.
struct LinieJurnal {
    QString zi;  // DATAINR as text
    long long nota = 0;
    long long nrLinie = 0;
    long long rid = 0;  // rowid
    QString moneda;     // data::monedaLinie, upper case
    bool doarLei = false;
    bool storno = false;
    bool redeschidere = false;
    double lei = 0;
    double dev = 0;
    double rulaj = 0;
};

// The columns of the Vu_LINII line under `alias` that an item's reader selects, in this order and
// named ART_ZI, ART_NDI, ART_NRLINIE, ART_RID, ART_MONEDA, ART_DOARLEI, ART_STORNO,
// ART_REDESCHIDERE, ART_LEI, ART_DEV, ART_RULAJ; linieJurnal reads them back.
QString coloaneArticol(const QString& alias);
LinieJurnal linieJurnal(const platform::db::Recordset& rs, int primaColoana);

// The ORDER BY terms of the fold's order over the columns coloaneArticol names.
QString ordineArticol();

// The SQL aggregate over rows that selected coloaneArticol (any order): 1 when the lines read as
// one item are settled (ValoareArticol::soldat), else 0; 0 for no line. The currency of a line
// of a third currency comes from vu_VAL2 (articolDinLinii).
QString articolSoldatSql();

// The rate of the item's currency on a day ("yyyy-mm-dd"), 0 when there is none.
using CursZi = std::function<double(const QString& zi)>;

// The currency of an item: that of its first line in a currency, in the fold's order; empty for
// an item in lei alone.
QString monedaArticol(const std::vector<LinieJurnal>& linii);

// The item's lines, in the fold's order, read as held in `cod` (the item's currency when empty):
// a line of a third currency taken as one of `cod` at the rate `curs` gives for its day (1 when
// none).
ValoareArticol valoareDinLinii(std::vector<LinieJurnal> linii, QString cod, const CursZi& curs,
                               std::vector<ParteLinie>* parti = nullptr);

// `curs` read on `db`: vu_VAL2's rate of `cod` on each day asked.
CursZi cursuriZi(platform::db::Connection& db, const QString& cod);

// The book value of partner `tert`'s open item `marca` (data/OpenLines.h: open lines, the
// reference compared as the settlement groups take it) held in currency `cod` on the account
// `cont` itself: its open lines there folded in their order (valoareDinLinii). Errors go to the
// caller.
ValoareArticol valoareDeschisa(platform::db::Connection& db, long long tert, const QString& cont,
                               const QString& marca, const QString& cod);

// The same of the partner's open items `marci` on the account, by the key of their reference
// (data::cheieReferinta), in one reading.
std::map<QString, ValoareArticol> valoriDeschise(platform::db::Connection& db, long long tert,
                                                 const QString& cont, const QString& cod,
                                                 const std::vector<QString>& marci);

}  // namespace data
