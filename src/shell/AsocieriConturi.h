#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "data/DatabaseAccess.h"

// The revenue accounts associated with the four kinds of export and exempt revenue
// (Asocieri_Radacini_Conturi) of the company file named by StrConexiune.
namespace shell {

// Kinds of revenue (ID_TipRadacina).
inline constexpr int kExportCuDeducere = 0;
inline constexpr int kScutiteCuDeducere = 1;
inline constexpr int kScutiteFaraDeducere = 2;
inline constexpr int kExportFaraDeducere = 3;

// A detached copy of the associations of one kind (all columns). On a database error shows
// the report of getDisconectedRecordset and gives null.
data::RecordsetPtr associationRows(int kind);

// Every account of the chart as "<code> - <title>", in code order, unusable ones included. On
// a database error shows the report of getDisconectedRecordset and gives no entries.
QStringList accountEntries();

// The account code of an entry: the text before its first "-", spaces trimmed; none when the
// text has no "-".
std::optional<QString> accountOfEntry(const QString& entry);

// Each writes at once; errors reach the caller.
void addAssociation(int kind, const QString& account);
void changeAssociation(std::int64_t id, const QString& account);
void deleteAssociation(std::int64_t id);

}  // namespace shell
