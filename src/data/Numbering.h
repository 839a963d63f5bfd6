#pragma once

#include <QString>

// Next numbers of the journal, of the entry work tables and of the coded master tables.
namespace data {

// The largest number of the table plus one, 1 for an empty table: NDI of "vu_linii", NRLINIE
// of "vu_Banca", "vu_Casa" and "vu_Div" (the rows of every user), COD of any other table.
// The name must be a table of the company file. The read runs on the file's shared handle, so
// inside a transaction it sees that transaction's rows; a caller that posts reads the number
// inside its platform::db::Transaction (BEGIN IMMEDIATE), which keeps other program instances
// from taking the same number before it commits. Errors go to the caller.
long GetUrmatorulNumar(const QString& table);

}  // namespace data
