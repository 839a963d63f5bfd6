#pragma once

#include <QDate>
#include <QString>
#include <optional>

#include "data/DatabaseAccess.h"
#include "data/PostingChecks.h"

// A rate typed for a currency document measured against the rates the company stored, so that
// a rate typed without its decimal sign ("4970" for 4,970) is not posted unasked.
namespace data {

// How far a typed rate may stand from the stored one, as a share of the stored one, before the
// user is asked: a tenth, either side.
inline constexpr double kAbatereCursAdmisa = 0.10;

struct CursMemorat {
    double curs = 0;
    QDate data;
};

// The rate a typed one is measured against: the currency's rate stored on `date`, else the last
// one stored before it; rates not above 0 do not count. None when nothing counts.
std::optional<CursMemorat> cursMemorat(Connection& db, const QString& currency, const QDate& date);

// Whether `typed` stands more than kAbatereCursAdmisa of `stored` away from it. A rate exactly
// that far is taken.
bool cursDepartat(double typed, double stored);

// The question put when the typed rate stands too far from the stored one, naming both rates,
// the currency and the day of the stored rate; empty when it does not, when `rateText` is no
// rate above 0 (the header checks refuse it, or an opening balance carries the currency alone)
// or when no rate is stored up to `date`.
QString intrebareCurs(Connection& db, const QString& currency, const QDate& date,
                      const QString& rateText);

// The same for a document's header: none in lei.
QString intrebareCurs(Connection& db, const AntetDocumentSalvat& antet);

// The check every window that posts in a currency runs after its header checks: asks
// intrebareCurs with "Da" and "Nu" ("Nu" the default) and gives whether the document may be
// posted; true without a question. Errors go to the caller.
bool confirmaCursul(Connection& db, const QString& currency, const QDate& date,
                    const QString& rateText);

}  // namespace data
