#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/db/Connection.h"
#include "platform/db/ShapedRecordset.h"

// The dashboard: what the company has to receive and to pay at a date, aged over four
// intervals of days, beside its stocks, cash and bank, with a net line per interval.
namespace management {

// The key-account roots (company parameters); an empty root takes every account.
struct DashboardRoots {
    QString clienti, furnizori, debitori, creditori, casa, banca;
};

struct DashboardRequest {
    QDate date;
    std::optional<double> divisor;  // conversionRate(currency, rate): none keeps lei
    DashboardRoots roots;
};

// Balances that a year reopening carried without their documents' dates (per partner, or per
// account for the categories aged by account root): they are aged from the reopening day.
struct ReopeningAgeing {
    QDate day;               // the latest such reopening; none when no such balance counts
    QStringList categories;  // the categories holding them, in display order
};

struct DashboardResult {
    bool empty = false;  // no row on the eight ledger categories
    // Parent: Ordine, Tip, "< 30 Days", "31/60 Days", "61/90 Days", "> 90 Days", Total,
    // Intrare (in this order), chapter "Detalii": Nume, the four intervals, Total, Tip.
    // Amounts are numbers (REAL) or Null.
    platform::db::ShapedRecordset rows;
    std::array<double, 5> net{};  // assets less liabilities: the four intervals, the total
    ReopeningAgeing agedFromReopening;
};

inline const QStringList kIntervals = {"< 30 Days", "31/60 Days", "61/90 Days", "> 90 Days"};

// The notice shown above the dashboard and on its print, naming the categories aged from the
// reopening day; empty when there are none.
QString reopeningNotice(const ReopeningAgeing& ageing);

// Seeds the handle's TEMP Intervale_Timp (made when missing).
void pFillIntervale(platform::db::Connection& db);

// The whole computation on the handle: the TEMP tmp_TablouBord and tmp_TablouBord_Pivot (made
// when missing) refilled in one transaction, the shaped result read back, the net sums. Errors
// raise platform::Error and leave the tables with their earlier rows.
DashboardResult pShowData(platform::db::Connection& db, const DashboardRequest& request);

}  // namespace management
