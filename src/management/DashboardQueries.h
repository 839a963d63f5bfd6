#pragma once

#include <set>

#include "management/Dashboard.h"

// The dashboard's statements on the handle's TEMP tables; each runs inside the caller's
// transaction.
namespace management::detail {

// "(?, ?), (?, ?)" for a VALUES list of `rows` rows of `columns` values.
QString placeholders(std::size_t rows, int columns);

// Intervale_Timp, tmp_TablouBord and tmp_TablouBord_Pivot, made when missing.
void makeTables(platform::db::Connection& db);
void seedIntervals(platform::db::Connection& db);

// tmp_TablouBord: what the lines up to the date of the eight ledger categories leave owed, by
// category, partner name (Null for settled partners and lines without partner) or
// three-character account root, and age interval, the payments settling the oldest amounts
// first; divided by the divisor when there is one. Returns the balances a year reopening carried
// without their documents' dates, aged from its day.
ReopeningAgeing fillAgeing(platform::db::Connection& db, const DashboardRequest& request);

// The names of the ledger categories `tips`, in display order.
QStringList ledgerNames(const std::set<int>& tips);

// tmp_TablouBord_Pivot from tmp_TablouBord: one row per category and name, each interval a
// column, signed so that liabilities show positive.
void fillCrosstab(platform::db::Connection& db);

// tmp_TablouBord_Pivot: the stocks by two-character class-3 root, cash and bank by account,
// their whole balance at the date in the first interval and the total.
void fillBalances(platform::db::Connection& db, const DashboardRequest& request);

// The categories in display order, each with its rows in the chapter "Detalii".
platform::db::ShapedRecordset readRows(platform::db::Connection& db);

}  // namespace management::detail
