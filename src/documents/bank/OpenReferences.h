#pragma once

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

#include "data/KeyAccounts.h"
#include "documents/CurrencySettlement.h"
#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// A partner's open references on a bank line's account, each with what remains to be settled in
// the document's currency at the rates of the document's date, and the choice of one of them.
namespace bank {

// The document's money: D "LEI" and R 1 for a lei document, else the currency and its rate
// (a rate of 0 counting as 1).
struct MonedaDocument {
    QString cod;
    double curs = 1;
};
MonedaDocument monedaDocument(bool lei, const QString& codValuta, double curs);
// The rate the posting values the document's amounts at: R rounded to four decimals.
double cursPostare(const MonedaDocument& moneda);

// The day's rate and its refusal, as the bank and cash postings read them.
using documents::cerereCurs;
using documents::cursZi;

// One open reference (open: data/OpenLines.h), as its first open invoice-side line shows it.
struct ReferintaDeschisa {
    QString marca;  // empty for a reference without text
    QDate data;
    QString cod;         // the reference's currency, "LEI" in lei (also for a missing code)
    double sold;         // its open invoice-side lines less its open settlements, in its own money
    double soldAzi;      // sold in the document's money at the document date's rates
    double soldLei = 0;  // the same lines in lei: the lei the reference still carries
    bool doarLei = false;  // a currency reference read as a lei one, listed and paid in lei
};

// The open references of partner `tert` on the account `cont` itself, never its analytics
// (supplier side: credits, settled by debits; client side: debits, settled by credits), by date
// and reference, each listed once and judged as a whole: references compare without surrounding
// blanks and letter case; the money and rate are those of the reference's first open invoice-side
// line on the account in a currency, else of its first in lei. A lei reference's sold is the sum of
// its open invoice-side lines there less its open settlements there, in lei (soldLei the same), a
// line in a currency at its lei amount. A currency reference's sold and soldLei are its book value
// (data/CurrencyItems.h) over its open lines there (its currency to the ban, as a payment settles
// it), a line of a third currency taken at the rate of the reference's money on the line's date (1
// when none). sold is then valued at the document date's rate of its money (1 when none) divided by
// R, unless its money is the document's. A currency reference its book value keeps in lei, or one
// that owes none of its currency (to the ban) and some lei to a lei document, is a lei reference
// (doarLei): "LEI", sold its lei, soldAzi its lei divided by R (to a lei document, its lei). With
// `marca`, only that reference. An account of neither side has no references (nullopt). Errors go
// to the caller.
std::optional<std::vector<ReferintaDeschisa>> referinteDeschise(
    platform::db::Connection& db, long tert, const QString& cont, const MonedaDocument& moneda,
    const QDate& data, const data::RadaciniConturi& radacini,
    const std::optional<QString>& marca = std::nullopt);

// The remaining amount of one reference: its row as the list gives it (none when nothing of it
// is open on the account).
std::optional<std::vector<ReferintaDeschisa>> pGetFacturi(platform::db::Connection& db, long tert,
                                                          const QString& marca, const QString& cont,
                                                          const MonedaDocument& moneda,
                                                          const QDate& data,
                                                          const data::RadaciniConturi& radacini);

// What a statement's row settles of a reference that has `deschis` open in the document's
// money, when it pays `achitat` of it (a supplier's payment or a client's receipt less the other
// amount): the whole of what is open when the difference `rest`, valued at the document's rate
// `curs`, is within the tolerance `abatere` (lei), else what it pays.
struct Achitare {
    double decontat = 0;
    double rest = 0;  // what is open less what the row pays, to the ban
    bool integral = false;
};
Achitare achita(double deschis, double achitat, double curs, double abatere);

// A row of the statement being typed, as its cells hold it (an empty amount counting 0).
struct RandExtras {
    platform::Variant tert;  // Null without partner
    platform::Variant cont;
    platform::Variant marca;
    platform::Variant plata;
    platform::Variant incasare;
};

// The statement's other rows and the tolerance their settlements are judged by (lei).
struct ExtrasNesalvat {
    std::vector<RandExtras> randuri;
    double abatere = 0;
};

// The list a reference cell offers: the lines, or no list (a treasury advance's account, or
// an account of neither side), or the message that the partner has no open invoice. A reference
// whose soldAzi is 0 to the ban is not listed. What the statement's other rows settle of a
// reference (the same partner, account and data::cheieReferinta), taken in their order as the
// posting takes them, is no longer offered: soldAzi keeps what they leave, and a reference they
// settle in full is not listed.
struct ReferinteListate {
    std::vector<ReferintaDeschisa> randuri;
    QString mesaj;            // "Nu exista facturi pentru aceasta societate !" when none is open
    bool faraFacturi = true;  // no list is shown
};
ReferinteListate FillListRefSuma(platform::db::Connection& db, long tert, const QString& cont,
                                 const MonedaDocument& moneda, const QDate& data,
                                 const data::RadaciniConturi& radacini,
                                 const ExtrasNesalvat& extras = {});

// What choosing a listed line writes into the bank line: the reference and its amount as
// payment (supplier side) or receipt (client side), the other amount 0; no amounts on an
// account of neither side. A line in a currency without a rate on the document date is refused
// with "Va rog introduceti cursul pentru valuta: " currency " in data: " date, writing nothing.
struct AlegereReferinta {
    QString refuz;  // empty when accepted
    QString marca;
    std::optional<double> plata;
    std::optional<double> incasare;
};
AlegereReferinta alegeReferinta(platform::db::Connection& db, const ReferintaDeschisa& referinta,
                                const QString& cont, const QDate& data,
                                const data::RadaciniConturi& radacini);

}  // namespace bank
