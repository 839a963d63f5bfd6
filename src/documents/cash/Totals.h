#pragma once

#include <QString>

#include "documents/bank/Totals.h"

namespace platform::db {
class Connection;
}

// The cash document's footer totals and balance (Total), figured as the bank register's.
namespace cash {

// The sums of PLATA ("Plati") and INCASARE ("Incasari") of the user's rows, an empty amount as 0,
// with the footers and "Sold D" (receipts above payments) or "Sold C" (payments above receipts),
// the balance rounded to three decimals and shown with two. Errors go to the caller.
bank::TotaluriBanca Total(platform::db::Connection& db, const QString& utilizator);

}  // namespace cash
