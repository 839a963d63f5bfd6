#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Statement texts of a PagedQueryModel. Each wraps the model's statement as a derived table,
// so the statement must not order its rows itself; names are quoted, values are parameters.
namespace controls::pagedsql {

struct OrderTerm {
    QString field;  // a column of the statement's rows
    bool descending = false;
};

// The sort followed by the key fields it does not name, which take the direction of the sort's
// last term (ascending after no sort): an index on the sort's column then serves the whole
// order through the rowid it holds.
std::vector<OrderTerm> totalOrder(const std::vector<OrderTerm>& sort, const QStringList& key);

// A run of rows of the statement in an order, or in the exact reverse of it, taking the
// statement's parameters followed by the number of rows and the rows skipped.
QString pageSql(const QString& sql, const std::vector<OrderTerm>& order, bool reversed);

enum class Aggregate { Sum, Count };

struct AggregateTerm {
    QString field;
    Aggregate aggregate = Aggregate::Sum;
};

QString countSql(const QString& sql);
// The number of the statement's rows, counted no further than a bound: takes the statement's
// parameters, then the bound.
QString countWithinSql(const QString& sql);
// One row of the terms: a sum is 0 over no rows, a count counts the values that are not Null.
QString aggregateSql(const QString& sql, const std::vector<AggregateTerm>& terms);

// The number of rows that come before the first row whose `fields` equal as many values
// (compared with IS) in an order, Null values first as the order puts them: one row of one
// column, none when no row matches. Only the first field is looked up through an index: give
// the one that tells rows apart best first. Takes the statement's parameters twice, then the
// values.
QString positionSql(const QString& sql, const std::vector<OrderTerm>& order,
                    const QStringList& fields);

// The number of rows that come before the first row whose `fields` equal as many values
// (compared with IS) among the first rows in an order: one row of one column, none when no row
// of them matches. Takes the statement's parameters, the number of rows looked through, then
// the values.
QString positionWithinSql(const QString& sql, const std::vector<OrderTerm>& order,
                          const QStringList& fields);

// The statement's rows without any: its columns, for their names.
QString shapeSql(const QString& sql);

}  // namespace controls::pagedsql
