#pragma once

#include <QString>

namespace platform::db {
class Connection;
}

namespace data {

// Makes newTable of targetSchema a copy of the definition of sourceTable of sourceSchema, two
// schemas of one connection ("main" and an attached file, or "main" twice): the source's columns
// in its order, each with its declared type, collation, NOT NULL, default and auto-increment
// key, and no other key, UNIQUE constraint or index. An existing newTable is replaced.
// By the new name, letter case respected: "VU_TROW" gets the primary key NROW; "VU_FLST",
// "VU_FORML", "VU_FROW", "Randuri - Conturi", "Randuri - Perechi" and "Randuri - Randuri" get
// the rows of the source schema's table of that same name (rows that cannot be inserted are
// skipped). When the source table is missing, says so ("Table: <name> nu exista ") and changes
// nothing. Other errors go to the caller.
void CopyTable(const QString& sourceTable, const QString& newTable, platform::db::Connection& db,
               const QString& sourceSchema, const QString& targetSchema);

}  // namespace data
