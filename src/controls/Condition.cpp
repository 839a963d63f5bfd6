/*
 * Keeps a list of search fields and the condition rows built on them. Each row must name a field
 * that is offered, meaning one the query's columns contain: addRow and setRow check this through
 * rowField before they store, and removeField and setQueryColumns drop the rows that would break
 * it. Field names are compared without regard to case throughout. A field with a query of its own
 * gets its value list from the database, so setConnection must come before valueList for it.
 */
#include "controls/Condition.h"

#include <algorithm>
#include <stdexcept>

#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"

namespace controls {

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The type is cut at its parenthesis and then matched as a whole name; any name not listed counts
// as Text, as "VARCHAR(50)" does.
FieldType columnType(const QString& declaredType) {
    const QString type = declaredType.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
    if (type == QLatin1String("INTEGER") || type == QLatin1String("REAL") ||
        type == QLatin1String("BOOLEAN"))
        return FieldType::Number;
    if (type == QLatin1String("DATE") || type == QLatin1String("DATETIME")) return FieldType::Date;
    return FieldType::Text;
}

}  // namespace

// Any category other than 0 and 2 gives Text, so no number is refused.
FieldType fieldType(int category) {
    if (category == 0) return FieldType::Number;
    if (category == 2) return FieldType::Date;
    return FieldType::Text;
}

// The part after the last dot: "T.NAME" gives "NAME", and a name without a dot is returned whole.
// isOffered looks for this part among the query's columns.
QString resultColumn(const SearchField& field) { return field.name.section(QLatin1Char('.'), -1); }

QString operatorText(Operator op) {
    switch (op) {
        case Operator::Equal:
            return QStringLiteral("=");
        case Operator::NotEqual:
            return QStringLiteral("<>");
        case Operator::Less:
            return QStringLiteral("<");
        case Operator::LessOrEqual:
            return QStringLiteral("<=");
        case Operator::Greater:
            return QStringLiteral(">");
        case Operator::GreaterOrEqual:
            return QStringLiteral(">=");
        case Operator::Between:
            return QStringLiteral("intre");
        case Operator::BeginsWith:
            return QStringLiteral("incepe cu");
        case Operator::Contains:
            return QStringLiteral("contine");
        case Operator::IsEmpty:
            return QStringLiteral("este vid");
        case Operator::IsNotEmpty:
            return QStringLiteral("nu este vid");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when an operator is added without its text.
    return QString();
}

// Numbers and dates share the ordering operators; text gets the two that look inside it instead.
std::vector<Operator> operatorsFor(FieldType type) {
    if (type == FieldType::Text)
        return {Operator::Equal,    Operator::NotEqual, Operator::BeginsWith,
                Operator::Contains, Operator::IsEmpty,  Operator::IsNotEmpty};
    return {Operator::Equal,       Operator::NotEqual, Operator::Less,
            Operator::LessOrEqual, Operator::Greater,  Operator::GreaterOrEqual,
            Operator::Between,     Operator::IsEmpty,  Operator::IsNotEmpty};
}

int valueCount(Operator op) {
    if (op == Operator::IsEmpty || op == Operator::IsNotEmpty) return 0;
    return op == Operator::Between ? 2 : 1;
}

void Condition::setConnection(platform::db::Connection* connection) { connection_ = connection; }

// Names must be unique because rows refer to fields by name and field() returns the first match,
// so a second field of that name could not be reached.
void Condition::addField(const SearchField& field) {
    if (this->field(field.name))
        throw std::invalid_argument("a search field of this name exists: " +
                                    field.name.toStdString());
    fields_.push_back(field);
}

// Each column goes through addField, so a name already present throws; the columns added before it
// stay.
void Condition::addTableColumns(platform::db::Connection& db, const QString& table) {
    const platform::db::TableDefinition definition =
        platform::db::readTableDefinition(db, QStringLiteral("main"), table);
    for (const platform::db::ColumnDefinition& column : definition.columns) {
        const QString name = column.name.toUpper();
        addField({name, name, columnType(column.declaredType)});
    }
}

// The pointer leads into the fields_ vector, so it must not be kept across addField or
// removeField, which can move the elements.
SearchField* Condition::field(const QString& name) {
    const auto found = std::find_if(fields_.begin(), fields_.end(),
                                    [&](const SearchField& f) { return sameName(f.name, name); });
    return found == fields_.end() ? nullptr : &*found;
}

const SearchField* Condition::field(const QString& name) const {
    // The cast only reuses the search above, which changes nothing; the result is const again for
    // the caller.
    return const_cast<Condition*>(this)->field(name);
}

bool Condition::removeField(const QString& name) {
    const SearchField* removed = field(name);
    if (!removed) return false;
    // Rows on the field go with it, since rowField would no longer accept them.
    std::erase_if(rows_, [&](const ConditionRow& row) { return sameName(row.field, name); });
    // `removed` points into fields_, so its distance from the start of the data is the field's
    // index.
    fields_.erase(fields_.begin() + (removed - fields_.data()));
    return true;
}

const std::vector<SearchField>& Condition::fields() const { return fields_; }

// Rows whose field the new columns no longer offer are removed for good; a wider list set later
// does not bring them back.
void Condition::setQueryColumns(const QStringList& columns) {
    queryColumns_ = columns;
    std::erase_if(rows_, [&](const ConditionRow& row) {
        const SearchField* f = field(row.field);
        return !f || !isOffered(*f);
    });
}

bool Condition::isOffered(const SearchField& field) const {
    // With no query columns set, every field is offered; a list that is set but empty offers none.
    return !queryColumns_ || queryColumns_->contains(resultColumn(field), Qt::CaseInsensitive);
}

std::vector<SearchField> Condition::offeredFields() const {
    std::vector<SearchField> offered;
    std::copy_if(fields_.begin(), fields_.end(), std::back_inserter(offered),
                 [&](const SearchField& f) { return isOffered(f); });
    return offered;
}

// The query must give the value in its first column and the text shown for it in the second. A
// field without a query returns before the connection is needed.
std::vector<ValueItem> Condition::valueList(const SearchField& field) const {
    if (field.query.isEmpty()) return {};
    if (!connection_) throw std::logic_error("a value list needs the condition's connection");
    platform::db::Recordset rows = connection_->query(field.query);
    std::vector<ValueItem> items;
    for (; !rows.eof(); rows.moveNext()) {
        const platform::Variant& title = rows.value(1);
        items.push_back({rows.value(0), title.textOrEmpty()});
    }
    return items;
}

const std::vector<ConditionRow>& Condition::rows() const { return rows_; }

void Condition::addRow(const ConditionRow& row) {
    // Called for its exception alone: a row that is refused never reaches the list.
    rowField(row);
    rows_.push_back(row);
}

void Condition::setRow(int index, const ConditionRow& row) {
    rowField(row);
    // at() throws std::out_of_range for a bad index; a negative one becomes a huge unsigned number
    // and is caught the same way.
    rows_.at(static_cast<std::size_t>(index)) = row;
}

void Condition::removeRow(int index) {
    // erase() checks nothing, and an iterator outside the list would be undefined behaviour, so
    // the index is tested first.
    if (index < 0 || index >= static_cast<int>(rows_.size()))
        throw std::out_of_range("no condition row at this index");
    rows_.erase(rows_.begin() + index);
}

// The shared check of addRow and setRow: an unknown field and one that is not offered both throw
// std::invalid_argument.
const SearchField& Condition::rowField(const ConditionRow& row) const {
    const SearchField* f = field(row.field);
    if (!f || !isOffered(*f))
        throw std::invalid_argument("no search field offered of this name: " +
                                    row.field.toStdString());
    return *f;
}

}  // namespace controls
