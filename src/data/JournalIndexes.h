#pragma once

#include <QString>

#include "platform/db/Connection.h"

// The indexes of the journal lines table, made at login when missing.
namespace data {

// True when the table has an index of that name (names without regard to letter case);
// false when either is missing or the database cannot be read.
bool ExistaIndex(const QString& table, const QString& index, platform::db::Connection& database);

// Opens the company file CaleBazeDate + NumeBazaDate and creates each missing index of
// Vu_LINII: the nine on the column of their name, TertSolduri on TERT, CONT, DEBIT and CREDIT,
// and TertMarca on TERT and MARCA. A failure is reported and the next index is tried.
void CreeazaIndexiLinii();

}  // namespace data
