#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "controls/GridColumn.h"
#include "platform/Variant.h"
#include "platform/db/Connection.h"

// A search condition over a list: the fields the user may search on and the rows composed
// from them, turned into an SQL condition with bound values. The widget that edits it is
// controls/ui/ConditionEditor.
namespace controls {

// What a field holds: it decides the operators offered and how a typed value reads.
enum class FieldType { Number, Text, Date };

// The type of a field type category: 0 number, 1 text, 2 date; any other (-1) reads as text.
FieldType fieldType(int category);

// A field the user searches on; written {name, caption, type} or with more members in order.
struct SearchField {
    QString name{};     // looked up without regard to letter case
    QString caption{};  // what the user sees
    FieldType type = FieldType::Text;
    QString query{};        // the value list: SQL giving (code, title) rows; empty for none
    bool listOnly = false;  // the value is picked from the list (false: picked or typed)
};

// The column of the searched query a field compares: its name after the last "."
// ("Vu_TER.CodTert" gives "CodTert").
QString resultColumn(const SearchField& field);

enum class Operator {
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    Between,
    BeginsWith,
    Contains,
    IsEmpty,
    IsNotEmpty,
};

// "=", "<>", "<", "<=", ">", ">=", "intre", "incepe cu", "contine", "este vid", "nu este vid".
QString operatorText(Operator op);
// The operators of a type in the order a picker shows them.
std::vector<Operator> operatorsFor(FieldType type);
// How many values an operator takes: 0 for the empty tests, 2 for "intre", else 1.
int valueCount(Operator op);

// A row's value: the text typed, or the title of a value picked from the list with its code.
struct ConditionValue {
    QString text;
    platform::Variant code;  // Empty when typed
};

// How a row joins the rows before it: "SI" binds tighter than "SAU".
enum class Join { And, Or };

struct ConditionRow {
    Join join = Join::And;  // ignored on the first row
    QString field;          // a field's name
    Operator op = Operator::Equal;
    ConditionValue value;
    ConditionValue secondValue;  // the upper end of "intre"
};

struct BuiltCondition {
    // "Valoare incorecta pentru <caption> !" for the first value that does not read as its
    // field's type; the other members are empty then.
    QString refusal{};
    // The condition for " Where " on the wrapped query, "?" for each value; empty for none.
    // Column names come only from the fields. "incepe cu" and "contine" compare ro_search_key
    // texts (no regard to letter case or diacritics), "%" and "_" taken as typed; a date is the
    // range of its day, so a column holding a date and time matches it.
    QString sql{};
    platform::db::Params params{};
    // "CAPTION op value" clauses joined by " AND " and " OR ", groups in parentheses.
    QString display{};
};

// The fields a list is searched on and the rows the user composed from them.
class Condition {
public:
    // The connection value lists are read on (not owned).
    void setConnection(platform::db::Connection* connection);

    // Fields. Adding a field whose name is taken raises std::invalid_argument.
    void addField(const SearchField& field);
    // A field for each column of the table, in its declared order, named and captioned by the
    // column's name in upper case; INTEGER, REAL and BOOLEAN columns are numbers, DATE and
    // DATETIME dates, the others texts.
    void addTableColumns(platform::db::Connection& db, const QString& table);
    // The field of that name; null when none. Rename a field before rows use it.
    SearchField* field(const QString& name);
    const SearchField* field(const QString& name) const;
    // Removes the field and the rows on it; false when there is no such field.
    bool removeField(const QString& name);
    const std::vector<SearchField>& fields() const;

    // The columns of the searched query: a field whose column is not among them is not
    // offered, and rows on it are removed. Until it is called every field is offered.
    void setQueryColumns(const QStringList& columns);
    std::vector<SearchField> offeredFields() const;

    // The field's value list read on the connection; empty for a field without a query.
    // Errors of the query raise platform::Error.
    std::vector<ValueItem> valueList(const SearchField& field) const;

    // Rows. A row on a field that is not offered raises std::invalid_argument.
    const std::vector<ConditionRow>& rows() const;
    void addRow(const ConditionRow& row);
    void setRow(int index, const ConditionRow& row);
    void removeRow(int index);

    // The rows as a condition with its values and display text, or the refusal of a value.
    BuiltCondition build() const;

private:
    bool isOffered(const SearchField& field) const;
    const SearchField& rowField(const ConditionRow& row) const;

    platform::db::Connection* connection_ = nullptr;
    std::vector<SearchField> fields_;
    std::optional<QStringList> queryColumns_;
    std::vector<ConditionRow> rows_;
};

}  // namespace controls
