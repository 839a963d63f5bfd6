#pragma once

#include <QString>

#include "platform/db/Connection.h"

// Small questions about the company database named by StrConexiune. Codes and names are
// always bound as parameters; text compares without regard to letter case: user and partner
// names with RO_NOCASE (any letter, ş/ș and ţ/ț alike), codes with their columns' NOCASE.
namespace data {

// True when the value exists as the kind says: "UTILIZATOR", "TERT", "CodJurnal", "Cont",
// "OperTert", "OperTVA", "CodValuta", "CodCentruCost", "CodOperLinii", "CodOperJurnale",
// "ContLinii", "JurnalLinii", "CentreCostLinii", "Bugete", "CentreCostConturi" (accounts of the
// chart with that cost centre), "TertiLinii", "ContOperatiuni", "ContJurnale" or "SI" (which
// ignores the value). Kinds compare exactly. An unknown kind shows "EROARE"; a database error or
// a value of a numeric kind that is no number shows "<n> - <description>" titled "Exista"; both
// give false, so a test that decides whether to refuse a change takes existsIn.
bool Exista(const QString& value, const QString& kind);
// The test of Exista read on `company`, inside the transaction open on it; a failed read raises
// to the caller. An unknown kind is a logic error.
bool existsIn(platform::db::Connection& company, const QString& value, const QString& kind);

// True when the open database has a table of that name; any error gives false, silently.
bool ExistaTabela(const QString& table, platform::db::Connection& database);

// The partner's name, or "" when no partner has that code. A code that is no number or a
// Null name raises an error to the caller.
QString GetNumeTert(const QString& code);
// The journal's account; a missing journal or a Null account raises an error to the caller.
QString GetContJurnal(const QString& code);
// The journal's account, "" when the journal is missing or has none.
QString CautaContJurnal(const QString& code);
// The company name of Vu_Info; a missing row or a Null name is reported and gives "".
QString GetNumeFirma();
// The length of the longest account code; 0 for an empty chart of accounts or a failed read
// (which getDisconectedRecordset reports).
int GetMaxLengthCONT();

// The group of a field type code: 0 number, 1 text, 2 date, -1 any other.
int CategorieTipCamp(long fieldType);

// The text after "Data Source=" (any letter case) up to the next ";" or the end; "" without it.
QString getDataSource(const QString& connectionString);
// The company code in the company file's name: "01" for ".../Tavelo01.mdb"; "" when the
// name holds no code after the maker word "TAVELO".
QString GetCodSocietate();

}  // namespace data
