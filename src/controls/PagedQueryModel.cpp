/*
 * Sets up a paged view of an SQL statement: which fields it has, which are shown, in what order
 * its rows come and where a given row lies. Opening a query reads the statement's shape, resolves
 * names to field indexes, builds the page statements and then counts, and these steps lean on what
 * earlier ones stored. Once a query is set, fields_ runs parallel to columns_. A new query, order
 * or page size drops the cached pages inside a model reset, so no page read under the old
 * arrangement is left.
 */
#include "controls/PagedQueryModel.h"

#include <algorithm>

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetFilter.h"

namespace controls {

using platform::db::Recordset;

void PagedQueryModel::raiseBadArguments() {
    throw platform::Error(3001, QStringLiteral("Arguments are of the wrong type, are out of "
                                               "acceptable range, or are in conflict with one "
                                               "another."));
}

namespace {

[[noreturn]] void noSuchField(const QString& name) {
    throw platform::Error(3265,
                          QStringLiteral("Item cannot be found in the collection corresponding to "
                                         "the requested name or ordinal. (") +
                              name + QLatin1Char(')'));
}

}  // namespace

PagedQueryModel::PagedQueryModel(QObject* parent) : QAbstractTableModel(parent) {}

PagedQueryModel::~PagedQueryModel() = default;

void PagedQueryModel::setQuery(Query query) {
    beginResetModel();
    try {
        clear();
        connection_.open(query.path);
        const Recordset shape = connection_.query(pagedsql::shapeSql(query.sql), query.params);
        for (int f = 0; f < shape.fieldCount(); ++f) fieldNames_ << shape.field(f).name;
        // Stored before the key and sort are checked, because order() and count() read query_ and
        // not the argument.
        query_ = std::move(query);
        if (query_.key.isEmpty()) raiseBadArguments();
        for (const QString& field : query_.key) requireField(field);
        if (!explicitColumns_) {
            columns_.clear();
            for (const QString& name : fieldNames_) columns_.push_back(GridColumn{name});
        }
        fields_ = resolveColumns(columns_);
        // Footers may have been set while no query was open, or for another statement's columns.
        checkFooters(footers_, fields_.size());
        order(parseOrder(query_.sort));
        count();
    } catch (...) {
        // Whatever step failed, the connection is closed and the half-built state dropped before
        // the reset ends, so views find an empty model. The caller still gets the error.
        clear();
        endResetModel();
        throw;
    }
    endResetModel();
    emit queryChanged();
    emit footersChanged();
}

const PagedQueryModel::Query& PagedQueryModel::query() const { return query_; }

void PagedQueryModel::requery() {
    if (!connection_.isOpen()) return;
    beginResetModel();
    // Ends the reset on every way out, also when count() throws.
    struct End {
        PagedQueryModel* model;
        ~End() { model->endResetModel(); }
    } end{this};
    cache_.clear();
    failed_ = false;
    count();
    emit footersChanged();
}

// Footers, explicitly set columns, paging and the error handler survive; they are settings of the
// model, not of the query.
void PagedQueryModel::clear() {
    connection_.close();
    query_ = Query{};
    fieldNames_.clear();
    fields_.clear();
    if (!explicitColumns_) columns_.clear();
    forgetFooters();
    keptSums_.clear();
    rows_ = 0;
    counting_ = false;
    order_.clear();
    pageSql_.clear();
    reversedSql_.clear();
    cache_.clear();
    failed_ = false;
}

int PagedQueryModel::fieldIndex(const QString& name) const {
    for (int f = 0; f < fieldNames_.size(); ++f)
        if (fieldNames_[f].compare(name, Qt::CaseInsensitive) == 0) return f;
    return -1;
}

int PagedQueryModel::requireField(const QString& name) const {
    const int field = fieldIndex(name);
    if (field < 0) noSuchField(name);
    return field;
}

std::vector<int> PagedQueryModel::resolveColumns(const std::vector<GridColumn>& columns) const {
    std::vector<int> fields;
    for (const GridColumn& column : columns) fields.push_back(requireField(column.field));
    return fields;
}

void PagedQueryModel::setColumns(std::vector<GridColumn> columns) {
    std::vector<int> fields;
    // Names are resolved into a local vector before the reset begins, so an unknown field throws
    // with the model unchanged. While closed, fields_ stays empty until setQuery resolves the
    // columns.
    if (connection_.isOpen()) {
        fields = resolveColumns(columns);
        checkFooters(footers_, fields.size());
    }
    beginResetModel();
    fields_ = std::move(fields);
    columns_ = std::move(columns);
    explicitColumns_ = true;
    forgetFooters();
    endResetModel();
    if (connection_.isOpen()) emit footersChanged();
}

const std::vector<GridColumn>& PagedQueryModel::columns() const { return columns_; }

int PagedQueryModel::columnOfField(const QString& field) const {
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].field.compare(field, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
    return -1;
}

std::vector<pagedsql::OrderTerm> PagedQueryModel::parseOrder(const QString& spec) const {
    std::vector<pagedsql::OrderTerm> terms;
    const auto lookup = [this](const QString& name) { return fieldIndex(name); };
    // The terms take the field names as the statement spells them, whatever letter case the sort
    // text used.
    for (const platform::db::SortKey& key : platform::db::parseSort(spec, lookup))
        terms.push_back(pagedsql::OrderTerm{fieldNames_[key.field], key.descending});
    return terms;
}

// Callers hold a model reset open around this, since every row may move. It also clears failed_,
// which lets reading start again after an error.
void PagedQueryModel::order(std::vector<pagedsql::OrderTerm> sort) {
    order_ = pagedsql::totalOrder(sort, query_.key);
    pageSql_ = pagedsql::pageSql(query_.sql, order_, false);
    reversedSql_ = pagedsql::pageSql(query_.sql, order_, true);
    cache_.clear();
    failed_ = false;
}

// The SQL yields how many rows come before the match, which is the row's index counted from 0;
// null means no match. Parameters are bound in the order pushed: the statement's own, then the
// limit or the statement's own again, then the values sought.
int PagedQueryModel::findRow(const QStringList& fields, const platform::db::Params& values,
                             int within) {
    if (!connection_.isOpen()) return -1;
    if (fields.isEmpty() || fields.size() != static_cast<qsizetype>(values.size()))
        raiseBadArguments();
    QStringList names;
    for (const QString& field : fields) names << fieldNames_[requireField(field)];
    platform::db::Params params = query_.params;
    QString sql;
    // Rows not counted yet are looked through up to `within`, which finds the same row.
    if (within >= 0 && (within < rows_ || counting_)) {
        params.emplace_back(within);
        sql = pagedsql::positionWithinSql(query_.sql, order_, names);
    } else {
        params.insert(params.end(), query_.params.begin(), query_.params.end());
        sql = pagedsql::positionSql(query_.sql, order_, names);
    }
    params.insert(params.end(), values.begin(), values.end());
    const platform::Variant before = connection_.scalar(sql, params);
    if (before.isNull()) return -1;
    // With 201 rows counted so far, valid indexes end at 200; a match at 201 needs the rest
    // counted before callers can use the row.
    if (before.toInt() >= rows_) countRest();
    return before.toInt();
}

void PagedQueryModel::sortRows(const QString& spec) {
    if (!connection_.isOpen()) return;
    // Parsed before the reset begins, so an unknown field throws with no reset left open.
    std::vector<pagedsql::OrderTerm> sort = parseOrder(spec.isEmpty() ? query_.sort : spec);
    beginResetModel();
    order(std::move(sort));
    endResetModel();
}

void PagedQueryModel::sort(int column, Qt::SortOrder order) {
    if (!connection_.isOpen() || column < 0 || column >= columnCount()) return;
    const QString& field = fieldNames_[fields_[static_cast<std::size_t>(column)]];
    beginResetModel();
    // The parameter hides the method's name, hence this->. The key fields are still added as
    // tie-breakers by order().
    this->order({pagedsql::OrderTerm{field, order == Qt::DescendingOrder}});
    endResetModel();
}

void PagedQueryModel::setPaging(int pageRows, int cachedPages) {
    beginResetModel();
    pageRows_ = std::max(pageRows, 1);
    // Also empties the cache, which is needed because the pages held were cut to the old size.
    cache_.setCapacity(cachedPages);
    endResetModel();
}

int PagedQueryModel::cachedRows() const { return cache_.heldRows(); }

void PagedQueryModel::setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

}  // namespace controls
