#pragma once

#include <QHash>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "statements/RowLinks.h"

// The row engine of a statement form: the values of detail rows from their accounts, of total
// rows from the whole-lei values of the detail rows beneath them, without reading anything.

namespace statements {

using Cents = std::int64_t;
using Value = std::optional<Cents>;  // absent when no line counted

// "Division by zero", the error of a row's "/" by a constant of 0.
inline constexpr long kErrDivisionByZero = 11;

struct AccountBalance {
    Value opening;  // reopening lines and 1 January lines
    Value end;      // the period's lines, closing documents out on expense and revenue accounts
};

// Which balance of an account a link takes: the net one, a credit or a debit balance alone.
enum class Side { Net, Credit, Debit };

// A link's Tip: "" the net balance, "C" the credit balance, anything else or none the debit one.
Side sideOf(const QString& tip, bool tipIsNull);

struct AccountLink {
    std::int64_t row = 0;
    QString account;
    bool plus = true;
    Side side = Side::Net;
};

struct RowValues {
    Value opening;
    Value end;
};

// Whether either value is present and not zero.
bool nonZero(const RowValues& values);

// The key accounts are matched by: the code without regard to letter case.
QString accountKey(const QString& account);

// One link's share of a balance: its side, then its sign.
Value linkValue(Value balance, Side side, bool plus);

// Each row with account links whose lines give it a value other than 0 in either column: the
// sums of its links' shares. A row whose lines net to 0 has no value.
QHash<std::int64_t, RowValues> accountValues(const std::vector<AccountLink>& links,
                                             const QHash<QString, AccountBalance>& balances);

// A total row's values: the signed sums over its links to the rows `details` holds, absent when
// it links none of them; within them an absent value adds nothing (0 when all are).
std::optional<RowValues> totalValues(std::int64_t row, const std::vector<RowLink>& links,
                                     const QHash<std::int64_t, RowValues>& details);

// A value in whole lei, as a row shows it: the greatest whole leu not above the value, 0 for a
// negative one when the row shows only positive values.
Value wholeLei(Value value, bool positiveOnly);

// The shown value in lei (wholeLei).
std::optional<double> shownValue(Value value, bool positiveOnly);

// A row's constant: operator 0 "+", 1 "-", 2 "*", 3 "/"; any other operator leaves the value.
// An absent value stays absent; "/" by 0 raises kErrDivisionByZero.
std::optional<double> withConstant(std::optional<double> value, int op, double constant);

// The order in which the operators' constants are applied.
inline constexpr int kConstantOrder[] = {2, 3, 0, 1};

}  // namespace statements
