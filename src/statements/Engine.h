#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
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
    QString account;    // the code as the journal writes it
    Value opening;      // reopening lines and 1 January lines
    Value end;          // the period's lines, closing lines (data::closingLineIds) out
    Cents closing = 0;  // the period's closing lines left out of `end`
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

// A link takes every account whose code begins with the link's code (its analytic accounts and
// lower synthetic degrees). Within one row the longest of the row's codes that begins an account
// takes it, so that the account counts once on each row that links it; rows do not take accounts
// from each other.
class AccountCoverage {
public:
    explicit AccountCoverage(const std::vector<AccountLink>& links);

    // The links that take the account (by accountKey): on each row, those of its longest code
    // that begins the account. Empty when no link covers it.
    std::vector<const AccountLink*> linksOf(const QString& key) const;

private:
    QHash<QString, std::vector<const AccountLink*>> byCode_;
    qsizetype longest_ = 0;
};

// Each row's share of one account's balance through the links that take it (linksOf): the sum
// of the links' shares, absent in a column where none has a value.
QHash<std::int64_t, RowValues> rowShares(const std::vector<const AccountLink*>& taking,
                                         const AccountBalance& balance);

// Each row with account links whose lines give it a value other than 0 in either column: the
// sums of its links' shares, the side taken on each account the links cover. A row whose lines
// net to 0 has no value.
QHash<std::int64_t, RowValues> accountValues(const std::vector<AccountLink>& links,
                                             const QHash<QString, AccountBalance>& balances);

// The accounts with a value in the period that no link covers, among the classes (first
// characters) of the linked codes, in code order.
QStringList leftOutAccounts(const std::vector<AccountLink>& links,
                            const QHash<QString, AccountBalance>& balances);

// A total row's values: the signed sums over its links to the rows `details` holds, absent when
// it links none of them; within them an absent value adds nothing (0 when all are).
std::optional<RowValues> totalValues(std::int64_t row, const std::vector<RowLink>& links,
                                     const QHash<std::int64_t, RowValues>& details);

// A value in whole lei, as a row shows it: the nearest whole leu, 50 bani and more rounded up
// (away from zero), 0 for a negative one when the row shows only positive values.
Value wholeLei(Value value, bool positiveOnly);

// The shown value in lei (wholeLei).
std::optional<double> shownValue(Value value, bool positiveOnly);

// A row's constant: operator 0 "+", 1 "-", 2 "*", 3 "/"; any other operator leaves the value.
// An absent value stays absent; "/" by 0 raises kErrDivisionByZero.
std::optional<double> withConstant(std::optional<double> value, int op, double constant);

// The order in which the operators' constants are applied.
inline constexpr int kConstantOrder[] = {2, 3, 0, 1};

}  // namespace statements
