#pragma once

#include <QStringList>

#include "platform/db/TableDefinition.h"

namespace platform::db {

class Connection;

// Rebuilds the table shape.name of the main database into the columns, key and UNIQUE
// constraints of `shape`: creates the new table, copies the rows in their order, drops the
// old table, gives the new one its name and runs the statements of shape.dependents (its
// indexes and triggers). New column i takes the values of the old column sources[i]; an empty
// source leaves it to its default. Views that name the table keep working; an auto-increment
// key goes on from the last number the old table gave.
//
// Runs as one savepoint inside the caller's transaction. A value copied into a column whose
// affinity became INTEGER or REAL that is not a number raises error 3421
// ("Data type conversion error."); any failure leaves the table as it was.
void rebuildTable(Connection& db, const TableDefinition& shape, const QStringList& sources);

}  // namespace platform::db
