#include <QDate>
#include <QList>

#include "controls/Condition.h"
#include "platform/Error.h"
#include "platform/db/TableDefinition.h"

// Condition::build: each row a clause on its field's column, its values bound.
namespace controls {

namespace {

using platform::Variant;

struct Clause {
    QString sql;
    platform::db::Params params;
    QString display;
};

// The value as its field's type: a picked value's code, else the typed text read by the
// Romanian rules; none when it does not read so. A date is a day, picked or typed.
std::optional<Variant> typedValue(const SearchField& field, const ConditionValue& value) {
    const bool picked = !value.code.isEmpty();
    switch (field.type) {
        case FieldType::Date:
            try {
                return Variant((picked ? value.code : Variant(value.text)).toDate());
            } catch (const platform::Error&) {
                return std::nullopt;
            }
        case FieldType::Number: {
            if (picked) return value.code;
            double number = 0;
            if (!platform::parseRomanianNumber(value.text, &number)) return std::nullopt;
            return Variant(number);
        }
        case FieldType::Text:
            break;
    }
    return picked ? value.code : Variant(value.text);
}

// The LIKE pattern of a text: '\' escapes '%', '_' and itself.
QString likePattern(const QString& text, Operator op) {
    QString escaped;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    const QString any = QStringLiteral("%");
    return op == Operator::Contains ? any + escaped + any : escaped + any;
}

// Dates compare by day, so that a column holding a date and time falls within its day: a
// day is the range from its start up to the next day's.
void dayComparison(Clause& clause, const QString& column, Operator op, QDate low, QDate high) {
    const QString from = column + QStringLiteral(" >= ?");
    const QString before = column + QStringLiteral(" < ?");
    switch (op) {
        case Operator::Equal:
            clause.sql =
                QLatin1Char('(') + from + QStringLiteral(" AND ") + before + QLatin1Char(')');
            clause.params = {low, low.addDays(1)};
            return;
        case Operator::NotEqual:
            clause.sql =
                QLatin1Char('(') + before + QStringLiteral(" OR ") + from + QLatin1Char(')');
            clause.params = {low, low.addDays(1)};
            return;
        case Operator::Less:
            clause.sql = before;
            clause.params = {low};
            return;
        case Operator::LessOrEqual:
            clause.sql = before;
            clause.params = {low.addDays(1)};
            return;
        case Operator::Greater:
            clause.sql = from;
            clause.params = {low.addDays(1)};
            return;
        case Operator::GreaterOrEqual:
            clause.sql = from;
            clause.params = {low};
            return;
        default:  // intre
            clause.sql =
                QLatin1Char('(') + from + QStringLiteral(" AND ") + before + QLatin1Char(')');
            clause.params = {low, high.addDays(1)};
    }
}

// The clause of a row; none when one of its values does not read as the field's type.
std::optional<Clause> rowClause(const SearchField& field, const ConditionRow& row) {
    const QString column = platform::db::quoteIdentifier(resultColumn(field));
    Clause clause;
    clause.display = field.caption + QLatin1Char(' ') + operatorText(row.op);
    if (valueCount(row.op) > 0) clause.display += QLatin1Char(' ') + row.value.text.trimmed();
    if (valueCount(row.op) > 1)
        clause.display += QStringLiteral(" si ") + row.secondValue.text.trimmed();

    if (row.op == Operator::IsEmpty || row.op == Operator::IsNotEmpty) {
        clause.sql = row.op == Operator::IsEmpty
                         ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column)
                         : QStringLiteral("(%1 IS NOT NULL AND %1 <> '')").arg(column);
        return clause;
    }
    const std::optional<Variant> low = typedValue(field, row.value);
    if (!low) return std::nullopt;
    if (row.op == Operator::BeginsWith || row.op == Operator::Contains) {
        // SQLite's LIKE folds ASCII letters only: both sides with case and diacritics folded.
        clause.sql =
            QStringLiteral("ro_search_key(%1) LIKE ro_search_key(?) ESCAPE '\\'").arg(column);
        clause.params = {likePattern(low->textOrEmpty(), row.op)};
        return clause;
    }
    std::optional<Variant> high;
    if (row.op == Operator::Between) {
        high = typedValue(field, row.secondValue);
        if (!high) return std::nullopt;
    }
    if (field.type == FieldType::Date) {
        dayComparison(clause, column, row.op, low->toDate(), high ? high->toDate() : QDate());
    } else if (high) {
        clause.sql = column + QStringLiteral(" BETWEEN ? AND ?");
        clause.params = {*low, *high};
    } else {
        clause.sql = column + QLatin1Char(' ') + operatorText(row.op) + QStringLiteral(" ?");
        clause.params = {*low};
    }
    return clause;
}

// Groups of clauses joined by " AND ", the groups by " OR "; a group of several clauses in
// parentheses when there are several groups.
QString joined(const QList<QStringList>& groups) {
    QStringList parts;
    for (const QStringList& group : groups) {
        const QString text = group.join(QStringLiteral(" AND "));
        parts << (groups.size() > 1 && group.size() > 1 ? QLatin1Char('(') + text + QLatin1Char(')')
                                                        : text);
    }
    return parts.join(QStringLiteral(" OR "));
}

}  // namespace

BuiltCondition Condition::build() const {
    BuiltCondition built;
    QList<QStringList> sqlGroups, displayGroups;
    for (const ConditionRow& row : rows_) {
        if (sqlGroups.isEmpty() || row.join == Join::Or) {
            sqlGroups.append(QStringList());
            displayGroups.append(QStringList());
        }
        const SearchField& field = rowField(row);
        const std::optional<Clause> clause = rowClause(field, row);
        if (!clause)
            return {QStringLiteral("Valoare incorecta pentru ") + field.caption +
                    QStringLiteral(" !")};
        sqlGroups.last() << clause->sql;
        displayGroups.last() << clause->display;
        built.params.insert(built.params.end(), clause->params.begin(), clause->params.end());
    }
    built.sql = joined(sqlGroups);
    built.display = joined(displayGroups);
    return built;
}

}  // namespace controls
