#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/Variant.h"

namespace platform::db {
class Connection;
}

// What the forms designer links to a row: accounts to a detail row ([Randuri - Conturi]) and
// rows to a total row ([Randuri - Randuri]), with the lists its association panel shows.
namespace statements {

// "+" for a stored yes (-1), "-" for no and Null.
QString signText(const platform::Variant& isPlus);
// A row number as the lists show it, at least two digits ("05", "105"); Null as "".
QString rowNumberText(const platform::Variant& nrow);
// The balance kind stored for the kind box's text: "" when it is empty or begins with "T",
// otherwise its first character.
QString storedKind(const QString& kindBox);
// "T" for the empty kind, any other kind as it is.
QString shownKind(const QString& kind);

struct AccountItem {
    QString cont;
    QString op;    // "+" or "-"
    QString kind;  // as shown: "C", "D", "T"
};

// The row's distinct account links, in account order.
std::vector<AccountItem> linkedAccounts(platform::db::Connection& db, std::int64_t idRow);
// The chart's accounts that no link of the row names, in account order.
QStringList unlinkedAccounts(platform::db::Connection& db, std::int64_t idRow);

// One link per account, all in one transaction; `plus` adds, else subtracts. A link the row
// already has for the account is refused by the table's key and nothing is written.
void linkAccounts(platform::db::Connection& db, std::int64_t idRow, int code,
                  const QStringList& accounts, bool plus, const QString& kind);
// Every link of the account to the row, whatever its sign and kind.
void unlinkAccount(platform::db::Connection& db, std::int64_t idRow, int code, const QString& cont);

struct RowItem {
    std::int64_t idRow = 0;
    QString number;  // rowNumberText of NRow
    QString type;    // TRow, Null as ""
    QString op;      // linked rows only: signText of the link
};

// The rows of the form that the total may still sum: every row but itself with a type and a
// number that is neither a child of any of its records, direct or derived, nor a row that holds
// it (one that would close a cycle); in form order.
std::vector<RowItem> unlinkedRows(platform::db::Connection& db, std::int64_t total, int code);
// The total's direct links, in the order they were made.
std::vector<RowItem> linkedRows(platform::db::Connection& db, std::int64_t total);

// Each in one transaction, the form's derived records then written again from its direct links
// (recloseFormRowLinks): a link that would close a cycle is refused and nothing is written.
// Links `child` into `total`.
void linkRow(platform::db::Connection& db, std::int64_t total, std::int64_t child, bool plus);
// Every record of the total that names the child.
void unlinkRow(platform::db::Connection& db, std::int64_t total, std::int64_t child);
// Every record of the total, direct and derived.
void clearRowLinks(platform::db::Connection& db, std::int64_t total);

}  // namespace statements
