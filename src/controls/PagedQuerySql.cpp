/*
 * Builds the SQL texts that page, count, total and locate the rows of a statement, without parsing
 * or changing the statement itself. totalOrder prepares the order that the page and position texts
 * take; a position found with one order tells the page of a row only if the pages are read with
 * that same order. Nothing is run and no state is kept here. Values are bound by place, so
 * parameters must be given in the order in which their question marks stand in the finished text.
 */
#include "controls/PagedQuerySql.h"

#include "platform/db/TableDefinition.h"

namespace controls::pagedsql {

using platform::db::quoteIdentifier;

namespace {

// The line breaks keep a trailing comment of the statement from swallowing the parenthesis.
QString derived(const QString& sql, const QString& alias = QStringLiteral("q")) {
    return QStringLiteral("FROM (\n") + sql + QStringLiteral("\n) AS ") + alias;
}

}  // namespace

// Rows that tie on the sort have no fixed order of their own, so pages read by separate queries
// could repeat or miss them; the key fields break the ties, provided the key tells rows apart. A
// sort on A DESC with key ID gives A DESC, ID DESC.
std::vector<OrderTerm> totalOrder(const std::vector<OrderTerm>& sort, const QStringList& key) {
    std::vector<OrderTerm> order = sort;
    const bool descending = !sort.empty() && sort.back().descending;
    for (const QString& field : key) {
        bool named = false;
        for (const OrderTerm& term : sort)
            named = named || term.field.compare(field, Qt::CaseInsensitive) == 0;
        if (!named) order.push_back(OrderTerm{field, descending});
    }
    return order;
}

// Reversing flips the direction of each term, and SQLite's Nulls move to the other end with it.
// The order needs at least one term, or ORDER BY is left with nothing after it.
QString pageSql(const QString& sql, const std::vector<OrderTerm>& order, bool reversed) {
    QStringList terms;
    for (const OrderTerm& term : order)
        terms << quoteIdentifier(term.field) +
                     (term.descending != reversed ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("SELECT * ") + derived(sql) + QStringLiteral(" ORDER BY ") +
           terms.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ? OFFSET ?");
}

QString countSql(const QString& sql) { return QStringLiteral("SELECT COUNT(*) ") + derived(sql); }

// The inner LIMIT stops the count early. With a bound of 1000, a result of 1000 means at least
// that many rows, while 999 is exact.
QString countWithinSql(const QString& sql) {
    return QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS n ") + derived(sql) +
           QStringLiteral(" LIMIT ?) AS b");
}

// The result's columns stand in the order of the terms, so a caller reads them by place. COALESCE
// also turns the sum of a column holding only Nulls into 0.
QString aggregateSql(const QString& sql, const std::vector<AggregateTerm>& terms) {
    QStringList columns;
    for (const AggregateTerm& term : terms) {
        const QString field = quoteIdentifier(term.field);
        columns << (term.aggregate == Aggregate::Sum
                        ? QStringLiteral("COALESCE(SUM(") + field + QStringLiteral("), 0)")
                        : QStringLiteral("COUNT(") + field + QLatin1Char(')'));
    }
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QLatin1Char(' ') +
           derived(sql);
}

QString positionSql(const QString& sql, const std::vector<OrderTerm>& order,
                    const QStringList& fields) {
    // A row of q comes before the target m when their terms are equal up to one on which q's
    // value comes first; SQLite orders Null before any value.
    QStringList orderTerms, targetFields, before, equal;
    // Builds one alternative per term. For the order A, B DESC and a target with A = 5 and B = 2,
    // the rows counted have A before 5, or A equal to 5 and B above 2.
    for (const OrderTerm& term : order) {
        const QString field = quoteIdentifier(term.field);
        const QString mine = QStringLiteral("q.") + field;
        const QString target = QStringLiteral("m.") + field;
        orderTerms << field + (term.descending ? QStringLiteral(" DESC") : QString());
        targetFields << field;
        // Nulls are spelled out because a plain comparison with Null is neither true nor false,
        // which would drop such rows from the count.
        const QString first =
            term.descending
                ? QStringLiteral("(%1 IS NOT NULL AND (%2 IS NULL OR %1 > %2))").arg(mine, target)
                : QStringLiteral("(%2 IS NOT NULL AND (%1 IS NULL OR %1 < %2))").arg(mine, target);
        before << QStringList(equal + QStringList{first}).join(QStringLiteral(" AND "));
        // Added after `before` is built, so that a term is compared under the equality of the
        // terms ahead of it and not its own. IS lets two Nulls count as equal.
        equal << mine + QStringLiteral(" IS ") + target;
    }
    // Only the first field may pick an index ("+" keeps the others from it): without statistics
    // SQLite may otherwise read the rows of a field that many share.
    QStringList match;
    for (const QString& field : fields)
        match << (match.isEmpty() ? QString() : QStringLiteral("+")) + quoteIdentifier(field) +
                     QStringLiteral(" IS ?");
    // The statement stands in the text twice, hence its parameters twice. The target m is the
    // outer FROM: when it is empty there is no result row, which differs from a position of 0.
    return QStringLiteral("SELECT (SELECT COUNT(*) ") + derived(sql) + QStringLiteral(" WHERE ") +
           before.join(QStringLiteral(" OR ")) + QStringLiteral(") FROM (SELECT ") +
           targetFields.join(QStringLiteral(", ")) + QLatin1Char(' ') +
           derived(sql, QStringLiteral("t")) + QStringLiteral(" WHERE ") +
           match.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ") +
           orderTerms.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT 1) AS m");
}

QString positionWithinSql(const QString& sql, const std::vector<OrderTerm>& order,
                          const QStringList& fields) {
    // The rows looked through carry only the fields the order and the match read.
    QStringList terms, read, match;
    for (const OrderTerm& term : order) {
        terms << quoteIdentifier(term.field) +
                     (term.descending ? QStringLiteral(" DESC") : QString());
        read << quoteIdentifier(term.field);
    }
    for (const QString& field : fields) {
        if (!read.contains(quoteIdentifier(field), Qt::CaseInsensitive))
            read << quoteIdentifier(field);
        match << quoteIdentifier(field) + QStringLiteral(" IS ?");
    }
    const QString orderBy = QStringLiteral("ORDER BY ") + terms.join(QStringLiteral(", "));
    // ROW_NUMBER starts at 1, so the third row gives 2, the rows before it. The match stays
    // outside the numbering, since a WHERE beside it would apply first and number just the
    // matching rows.
    return QStringLiteral("SELECT n FROM (SELECT ROW_NUMBER() OVER (") + orderBy +
           QStringLiteral(") - 1 AS n, * FROM (SELECT ") + read.join(QStringLiteral(", ")) +
           QLatin1Char(' ') + derived(sql) + QLatin1Char(' ') + orderBy +
           QStringLiteral(" LIMIT ?) AS w) WHERE ") + match.join(QStringLiteral(" AND ")) +
           QStringLiteral(" ORDER BY n LIMIT 1");
}

QString shapeSql(const QString& sql) {
    return QStringLiteral("SELECT * ") + derived(sql) + QStringLiteral(" LIMIT 0");
}

}  // namespace controls::pagedsql
