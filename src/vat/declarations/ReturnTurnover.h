#pragma once

#include <QDate>
#include <QString>

#include "platform/db/Connection.h"

// An account's turnover for the VAT return's detail rows.
namespace vat::declarations {

struct Rulaj {
    double debit = 0;
    double credit = 0;
    double sold() const { return debit - credit; }
};

// The debit and credit sums of the journal lines of exactly `cont` (an analytic account counts
// only under its own code) dated from `de` to `la`, both included, a line with a time of day in
// its day; 0 without lines. The bounds are whole months (`de` a first, `la` a last day), read
// from the journal's monthly totals Vu_RULAJE.
Rulaj rulajCont(platform::db::Connection& db, const QString& cont, const QDate& de,
                const QDate& la);

}  // namespace vat::declarations
