#include "controls/PagedQuerySql.h"

#include "platform/db/TableDefinition.h"

namespace controls::pagedsql {

using platform::db::quoteIdentifier;

namespace {

// The line breaks keep a trailing comment of the statement from swallowing the parenthesis.
QString derived(const QString& sql) {
    return QStringLiteral("FROM (\n") + sql + QStringLiteral("\n) AS q");
}

}  // namespace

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

QString pageSql(const QString& sql, const std::vector<OrderTerm>& order, bool reversed) {
    QStringList terms;
    for (const OrderTerm& term : order)
        terms << quoteIdentifier(term.field) +
                     (term.descending != reversed ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("SELECT * ") + derived(sql) + QStringLiteral(" ORDER BY ") +
           terms.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ? OFFSET ?");
}

QString countSql(const QString& sql) { return QStringLiteral("SELECT COUNT(*) ") + derived(sql); }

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

QString shapeSql(const QString& sql) {
    return QStringLiteral("SELECT * ") + derived(sql) + QStringLiteral(" LIMIT 0");
}

}  // namespace controls::pagedsql
