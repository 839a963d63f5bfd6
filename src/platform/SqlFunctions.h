#pragma once

struct sqlite3;

namespace platform {

// Registers on a handle the collation RO_NOCASE (Romanian order, no regard to letter case,
// ş/ș and ţ/ț alike) and the functions ro_upper(x), ro_search_key(x) (roSearchKey, for
// comparing names) and round_half_even(x, n).
// Returns SQLite's result code.
int registerSqlFunctions(sqlite3* db);

}  // namespace platform
