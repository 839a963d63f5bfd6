#pragma once

#include <QString>

#include "platform/Variant.h"
#include "platform/db/Connection.h"

// The rows of tax declaration 100: each user's 34 amounts in VU_LDECIMP and the 16 payment rows
// of VU_tmp_IMPOZIT that every user shares. A user's rows are found by the trimmed login
// compared with RO_NOCASE (letter case and ş/ș, ţ/ț alike), the name they are written under.
// Errors of every routine go to the caller, which reports them as the failure of its handler;
// a routine that writes leaves the rows as they were when it fails.
namespace vat::declarations {

inline constexpr int kLiniiDeclaratie = 34;
inline constexpr int kRanduriPlati = 16;

// The user's amounts for the amounts grid, by NR: rowid (the row's key), NR, VALOARE; one
// parameter, the user name.
extern const QString kSqlSumeUtilizator;
// Every payment row for the payments grid, by "Index": rowid (the row's key), "Index",
// ID_Index, Data, Valoare.
extern const QString kSqlPlati;

// The question to ask before initializeazaSume wipes what the user typed: how many of the user's
// lines hold an amount that is not 0 in bani; empty when none does.
QString intrebareInitializareSume(platform::db::Connection& db, const QString& utilizator);

// "Sume la 0": in one write transaction replaces the user's amounts by the lines NR 1 to 34 at 0.
void initializeazaSume(platform::db::Connection& db, const QString& utilizator);

// The first opening: in one write transaction, the 34 zero lines when the user has no amount.
void asiguraSume(platform::db::Connection& db, const QString& utilizator);

// In one write transaction, re-creates the 16 payment rows ("Index" 1 to 16, Data Null,
// Valoare 0, ID_Index Null) when `reface` ("Stergere") or when the table does not hold exactly
// 16 rows (an opening); otherwise leaves them.
void asiguraPlati(platform::db::Connection& db, bool reface);

// The sum of the user's amounts, a Null amount counting as 0: the footer of the amounts grid.
double totalSume(platform::db::Connection& db, const QString& utilizator);

// The refusal of an amount typed into either grid that lies beyond the largest amount the program
// keeps, naming the limit; empty for any other value (the grid itself refuses what is no number).
QString refuzSumaDeclaratie(const platform::Variant& valoare);

}  // namespace vat::declarations
