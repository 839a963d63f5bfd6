#pragma once

#include <QString>

// Read routines of the company parameters used by the period-end closing. Each reads its
// column of vu_PAR and raises error -2147220500 with its own message when the column is
// Null or the empty text; database errors (no parameters row) reach the caller as well.
namespace data {

QString GetContProfit();
QString GetClasaCheltuieli();
QString GetClasaVenituri();

}  // namespace data
