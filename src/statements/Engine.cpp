/*
 * Turns account balances in cents into the values of a statement form's rows, working only on its
 * arguments. accountValues builds an AccountCoverage over the links, asks it which links take each
 * balance and adds their shares to the rows; totalValues then combines detail rows through row
 * links. evaluateForm calls wholeLei between these two steps, so totals add rounded figures, and
 * withConstant comes last, on the doubles from shownValue. An absent value stays distinct from 0
 * until totalValues fills it in.
 */
#include "statements/Engine.h"

#include <QSet>
#include <algorithm>
#include <iterator>

#include "platform/Error.h"

namespace statements {

namespace {

// An absent term leaves the sum as it was, so the result is absent only when both are: absent plus
// 0 gives 0.
Value add(Value sum, Value term) {
    if (!term) return sum;
    return sum.value_or(0) + *term;
}

// Whole lei, halves away from zero.
Cents nearestLei(Cents cents) { return cents < 0 ? -((50 - cents) / 100) : (cents + 50) / 100; }

}  // namespace

bool nonZero(const RowValues& values) {
    const auto present = [](Value v) { return v && *v != 0; };
    return present(values.opening) || present(values.end);
}

QString accountKey(const QString& account) { return account.toCaseFolded(); }

// The null flag has to be tested before the text, since a missing Tip can arrive as empty text and
// would then give Net instead of Debit.
Side sideOf(const QString& tip, bool tipIsNull) {
    if (tipIsNull) return Side::Debit;
    if (tip.isEmpty()) return Side::Net;
    return tip.compare(QStringLiteral("C"), Qt::CaseInsensitive) == 0 ? Side::Credit : Side::Debit;
}

// Balances are debit minus credit, so a credit balance is negative and is taken as a positive
// amount. From -500 a plus link takes 500 for Credit, a present 0 for Debit and -500 for Net; a
// minus link reverses the sign.
Value linkValue(Value balance, Side side, bool plus) {
    if (!balance) return std::nullopt;
    Cents taken = *balance;
    if (side == Side::Credit) taken = *balance < 0 ? -*balance : 0;
    if (side == Side::Debit) taken = *balance > 0 ? *balance : 0;
    return plus ? taken : -taken;
}

// Stores pointers into the caller's vector, which must outlive this object and the lists from
// linksOf and must not be resized meanwhile.
AccountCoverage::AccountCoverage(const std::vector<AccountLink>& links) {
    for (const AccountLink& link : links) {
        const QString code = accountKey(link.account);
        if (code.isEmpty()) continue;
        byCode_[code].push_back(&link);
        longest_ = std::max(longest_, code.size());
    }
}

// Tries the key's beginnings from long to short, so a row's more specific code is met first. With
// 401 and 4011 linked on row 1 and 401 on row 2, key 40115 gives 4011 for row 1 and 401 for row 2.
std::vector<const AccountLink*> AccountCoverage::linksOf(const QString& key) const {
    std::vector<const AccountLink*> taking;
    for (qsizetype length = std::min(longest_, key.size()); length > 0; --length) {
        const auto found = byCode_.constFind(key.left(length));
        if (found == byCode_.constEnd()) continue;
        // A row that a longer code of its own already took the account for is served.
        const auto served = [&taking, longer = std::ssize(taking)](std::int64_t row) {
            return std::any_of(taking.begin(), taking.begin() + longer,
                               [row](const AccountLink* link) { return link->row == row; });
        };
        // Only links found at greater lengths count as serving a row, so links of one row with the
        // same code are all taken, such as one per side.
        for (const AccountLink* link : *found)
            if (!served(link->row)) taking.push_back(link);
    }
    return taking;
}

QHash<std::int64_t, RowValues> rowShares(const std::vector<const AccountLink*>& taking,
                                         const AccountBalance& balance) {
    QHash<std::int64_t, RowValues> shares;
    for (const AccountLink* link : taking) {
        RowValues& share = shares[link->row];
        share.opening = add(share.opening, linkValue(balance.opening, link->side, link->plus));
        share.end = add(share.end, linkValue(balance.end, link->side, link->plus));
    }
    return shares;
}

QHash<std::int64_t, RowValues> accountValues(const std::vector<AccountLink>& links,
                                             const QHash<QString, AccountBalance>& balances) {
    const AccountCoverage coverage(links);
    QHash<std::int64_t, RowValues> rows;
    for (auto balance = balances.cbegin(); balance != balances.cend(); ++balance) {
        const QHash<std::int64_t, RowValues> shares =
            rowShares(coverage.linksOf(balance.key()), *balance);
        for (auto share = shares.cbegin(); share != shares.cend(); ++share) {
            // Tested before rows[] is used, because that operator would insert an empty row.
            if (!share->opening && !share->end) continue;
            RowValues& row = rows[share.key()];
            row.opening = add(row.opening, share->opening);
            row.end = add(row.end, share->end);
        }
    }
    // Zero rows are removed only after all accounts are in, since a sum may pass through 0 on the
    // way: 500, -500 and 20 must leave 20.
    rows.removeIf(
        [](QHash<std::int64_t, RowValues>::iterator row) { return !nonZero(row.value()); });
    return rows;
}

QStringList leftOutAccounts(const std::vector<AccountLink>& links,
                            const QHash<QString, AccountBalance>& balances) {
    const AccountCoverage coverage(links);
    QSet<QChar> classes;
    for (const AccountLink& link : links)
        if (!link.account.isEmpty()) classes.insert(accountKey(link.account).front());
    QStringList out;
    for (auto balance = balances.cbegin(); balance != balances.cend(); ++balance)
        if (!balance.key().isEmpty() && classes.contains(balance.key().front()) &&
            nonZero({balance->opening, balance->end}) && coverage.linksOf(balance.key()).empty())
            out << balance->account;
    // QHash iterates in no defined order, so the list is sorted to be repeatable.
    out.sort();
    return out;
}

std::optional<RowValues> totalValues(std::int64_t row, const std::vector<RowLink>& links,
                                     const QHash<std::int64_t, RowValues>& details) {
    bool linked = false;
    RowValues total;
    for (const RowLink& link : links) {
        if (link.parent != row) continue;
        const auto child = details.constFind(link.child);
        if (child == details.constEnd()) continue;
        linked = true;
        const Cents sign = link.plus ? 1 : -1;
        if (child->opening) total.opening = add(total.opening, sign * *child->opening);
        if (child->end) total.end = add(total.end, sign * *child->end);
    }
    if (!linked) return std::nullopt;
    return RowValues{total.opening.value_or(0), total.end.value_or(0)};
}

// The result stays in cents as a multiple of 100: 12350 becomes 12400, and -250 becomes -300, or 0
// with positiveOnly.
Value wholeLei(Value value, bool positiveOnly) {
    if (!value) return std::nullopt;
    const Cents lei = nearestLei(*value);
    return (positiveOnly && lei < 0 ? 0 : lei) * 100;
}

std::optional<double> shownValue(Value value, bool positiveOnly) {
    const Value lei = wholeLei(value, positiveOnly);
    if (!lei) return std::nullopt;
    return static_cast<double>(*lei / 100);
}

std::optional<double> withConstant(std::optional<double> value, int op, double constant) {
    // An absent value leaves before the switch, so a zero divisor raises the error only when there
    // is a value to divide.
    if (!value) return value;
    switch (op) {
        case 0:
            return *value + constant;
        case 1:
            return *value - constant;
        case 2:
            return *value * constant;
        case 3:
            if (constant == 0)
                throw platform::Error(kErrDivisionByZero, QStringLiteral("Division by zero"));
            return *value / constant;
        default:
            return value;
    }
}

}  // namespace statements
