#pragma once

#include <QString>
#include <map>

#include "platform/db/Connection.h"
#include "vat/journals/GridLayouts.h"
#include "vat/journals/QueryPieces.h"

// What a journal grid window reads, sums, numbers and prints, without its widgets. The user's
// rows are those whose UTILIZATOR equals the user's name (the column's RO_NOCASE), bound.
namespace vat {

// The grid's rows: every column of the grid's work table, the user's rows in the order DATA,
// NDP, ID. A connected recordset over it writes its rows back, keyed by ID.
InterogareSql interogareGrila(const MachetaGrila& m, const QString& utilizator);

// The footers' sums: each of the grid's totals fields that its table has, summed over the user's
// rows, an empty value counting 0; none at all when the user has no rows (the footers keep their
// text). Errors go to the caller (the window reports them as its GetTotal).
std::map<QString, double> totaluriJurnal(platform::db::Connection& db, const MachetaGrila& m,
                                         const QString& utilizator);

// Numbers the user's rows 1 to n in NRC, in the grid's order (interogareGrila), in one
// statement: all rows or none. Other users' rows stay as they are. Errors go to the caller.
void renumeroteazaJurnal(platform::db::Connection& db, const MachetaGrila& m,
                         const QString& utilizator);

// The listing's page header: the company's name, " - Perioada", the grid's separator and the
// period. An empty name (one that could not be read, reported where it was read) leaves the
// header beginning " - Perioada".
QString antetPagina(const QString& firma, const MachetaGrila& m, const QString& perioada);

}  // namespace vat
