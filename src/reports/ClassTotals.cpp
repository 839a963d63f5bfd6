/*
 * Stores a synthetic balance in a working table with running totals put in wherever the account
 * prefix changes, then reads it back as one list. A single pass copies each account row and adds
 * it to two accumulators, which are written out and cleared when their group ends. This relies on
 * the input being ordered by account: an unordered balance would give several partial totals for
 * one code. Deleting, writing and reading share one transaction and one owner name.
 */
#include "reports/ClassTotals.h"

#include <QHash>
#include <array>

#include "platform/RoText.h"
#include "platform/db/Transaction.h"

namespace reports {

using platform::Variant;
using platform::db::Connection;
using platform::db::Params;
using platform::db::Recordset;

namespace {

constexpr int kAmounts = 8;
using Sums = std::array<double, kAmounts>;

const QString kOfUser = QStringLiteral("UTILIZATOR = ? COLLATE RO_NOCASE");

// Titles of class and subclass codes from the chart of accounts, each looked up once.
class Titles {
public:
    explicit Titles(Connection& connection) : connection_(connection) {}

    // The fallback title is cached like a found one, so a code absent from the chart is also
    // queried just once.
    Variant of(const QString& code, const QString& missing) {
        const auto known = titles_.constFind(code);
        if (known != titles_.constEnd()) return *known;
        Recordset found = connection_.query(
            QStringLiteral("SELECT TITLU FROM vu_PC WHERE CONT = ? ORDER BY CONT"), {code});
        const Variant title = found.eof() ? Variant(missing + code) : found.value(0);
        titles_.insert(code, title);
        return title;
    }

private:
    Connection& connection_;
    QHash<QString, Variant> titles_;
};

class Writer {
public:
    Writer(Connection& connection, const QString& user) : connection_(connection), user_(user) {}

    void row(const QString& code, const std::array<Variant, kAmounts>& amounts,
             const Variant& title) {
        // The values must follow the column list of the statement: the code, eight amounts, the
        // title and the user, eleven in all.
        Params params{code};
        params.insert(params.end(), amounts.begin(), amounts.end());
        params.push_back(title);
        params.push_back(user_);
        connection_.execute(
            QStringLiteral("INSERT INTO tmp_Balanta "
                           "(CONT,COL1,COL2,COL3,COL4,COL5,COL6,COL7,COL8,TITLU,UTILIZATOR) "
                           "VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
            params);
    }

    void total(const QString& code, const Sums& sums, const Variant& title) {
        std::array<Variant, kAmounts> amounts;
        for (int i = 0; i < kAmounts; ++i) amounts[i] = sums[i];
        row(code, amounts, title);
    }

private:
    Connection& connection_;
    QString user_;
};

}  // namespace

Recordset writeClassTotals(Connection& connection, const QString& user, Recordset& balance,
                           ClassTotalsOrder order) {
    const QString owner = platform::roUpper(user);
    platform::db::Transaction transaction(connection);
    connection.execute(QStringLiteral("DELETE FROM tmp_Balanta WHERE ") + kOfUser, {owner});
    Titles titles(connection);
    Writer writer(connection, owner);
    const QString subclassMissing = QStringLiteral("TOTAL SUBCLASA ");
    const QString classMissing = QStringLiteral("TOTAL CLASA ");
    QString subclass;
    QString klass;
    Sums subclassSums{};
    Sums classSums{};
    bool first = true;
    for (balance.moveFirst(); !balance.eof(); balance.moveNext()) {
        const QString account = balance.value(0).toText();
        // The subclass is closed before the class that contains it. With accounts 401, 411 and
        // 512, reaching 411 writes total "40" only, while reaching 512 writes "41" and then "4".
        // `first` keeps totals from being written before any account was read.
        if (!first && account.left(2) != subclass) {
            writer.total(subclass, subclassSums, titles.of(subclass, subclassMissing));
            subclassSums = {};
        }
        if (!first && account.left(1) != klass) {
            writer.total(klass, classSums, titles.of(klass, classMissing));
            classSums = {};
        }
        // Moved on only now, because the totals above still need the codes of the group being
        // closed.
        subclass = account.left(2);
        klass = account.left(1);
        first = false;
        std::array<Variant, kAmounts> amounts;
        for (int i = 0; i < kAmounts; ++i) {
            // A Null amount is stored as Null in the account row and counts 0 only in the sums.
            amounts[i] = balance.value(i + 1);
            const double amount = amounts[i].isNull() ? 0.0 : amounts[i].toDouble();
            subclassSums[i] += amount;
            classSums[i] += amount;
        }
        // The blank keeps an account "40" apart from the total of subclass "40"; the query below
        // tells the two sorts of row apart by this last character.
        writer.row(account + QLatin1Char(' '), amounts, balance.value(9));
    }
    // No later account closes the last groups, so they are written here; an empty balance gets no
    // totals at all.
    if (!first) {
        writer.total(subclass, subclassSums, titles.of(subclass, subclassMissing));
        writer.total(klass, classSums, titles.of(klass, classMissing));
    }
    // Ordering by rowid gives back the order of insertion, totals after their accounts. Ordering
    // by CONT puts a total first, since "4" and "40" sort before "401 ".
    Recordset rows = connection.query(
        QStringLiteral("SELECT CONT, COL1 AS SinD, COL2 AS SinC, COL3 AS RcD, COL4 AS RcC, "
                       "COL5 AS TD, COL6 AS TC, COL7 AS SD, COL8 AS SC, TITLU, "
                       "CASE WHEN substr(CONT, -1) = ' ' THEN 0 ELSE -1 END AS %1 "
                       "FROM tmp_Balanta WHERE %2 ORDER BY %3")
            .arg(kTotalRowField, kOfUser,
                 order == ClassTotalsOrder::ByAccount ? QStringLiteral("CONT, rowid")
                                                      : QStringLiteral("rowid")),
        {owner});
    rows.disconnect();
    transaction.commit();
    return rows;
}

}  // namespace reports
