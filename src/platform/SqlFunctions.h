#pragma once

struct sqlite3;

namespace platform {

// Registers on a handle the collation RO_NOCASE (Romanian order, no regard to letter case,
// ş/ș and ţ/ț alike) and the functions ro_upper(x), ro_search_key(x) (roSearchKey, for
// comparing names), ref_key(x) and ref_key_bound(key, upper) (referenceKey and
// referenceKeyBound, for document references) and round_half_even(x, n). Every handle the program
// opens registers them: the shared ones, the private ones of backups and compaction, the template
// generator's. The name columns of a company file use RO_NOCASE, so a program without it (the
// sqlite3 shell) can list their rows but not search, sort, write, VACUUM or integrity-check those
// tables; a page-by-page copy (SQLite's backup) needs no collation. The functions a library
// above adds (addSqlFunctions) are registered with them. Returns SQLite's result code.
int registerSqlFunctions(sqlite3* db);

// Registers, on every handle registerSqlFunctions sets up from then on, the functions of a
// library above the platform: `add` gives SQLite's result code. Called before any handle opens
// (a library's static initialisation).
using SqlFunctionsAdder = int (*)(sqlite3* db);
bool addSqlFunctions(SqlFunctionsAdder add);

}  // namespace platform
