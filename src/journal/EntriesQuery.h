#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "controls/GridColumn.h"
#include "controls/PagedQueryModel.h"
#include "platform/db/Connection.h"

// The rows of the entries browser: the journal lines with their partner, employer and cost
// centre looked up, newest first.
namespace journal {

// Every column of Vu_LINII, then NUME (the partner's name), TITLU (the cost centre's title),
// CodTert, Angajator (the employer's name), ID_Angajator, and IdLinie, the line's rowid, which
// tells rows apart. Lines without partner, employer or cost centre are kept.
QString entriesSql();

// Lines dated from the first day of `today`'s month on, counted and summed from the kept
// totals.
controls::PagedQueryModel::Query recentEntries(const QString& path, const QDate& today);

// The lines a search condition over the columns of entriesSql() selects: all of them when it
// is empty, counted and summed from the kept totals. The condition takes `params`.
controls::PagedQueryModel::Query searchedEntries(const QString& path, const QString& condition,
                                                 const platform::db::Params& params);

// The grid's columns, with their captions and formats.
std::vector<controls::GridColumn> entryColumns();

// Columns of entryColumns() that carry totals: DEBIT, CREDIT, DEVDEBIT, DEVCREDIT.
inline constexpr std::array<int, 4> kAmountColumns{10, 11, 18, 19};
std::vector<controls::PagedQueryModel::Footer> entryFooters();

// The columns of the rows, by name, as a condition may refer to them.
QStringList entryFields(platform::db::Connection& db);

}  // namespace journal
