/*
 * Loads a statement's rows into memory and gives access to them by field, with cloning and
 * requery. The rows and the file's handle live in a Data object that clones share, while each
 * recordset has its own Cursor for view order, filter and pending edit. Loading comes first and
 * arrange last, since the view is built over the loaded rows. After close, access through data()
 * raises error 3704.
 */
#include "platform/db/Recordset.h"

#include "platform/db/RecordsetData.h"

namespace platform::db {

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Recordset Recordset::open(Connection& connection, const QString& sql, const Params& params) {
    connection.requireOpen();
    auto data = std::make_shared<Data>();
    data->handle = connection.handle_;
    data->sql = sql;
    data->params = params;
    data->load();
    Recordset recordset;
    recordset.data_ = std::move(data);
    recordset.cursor_ = std::make_unique<Cursor>();
    recordset.arrange();
    return recordset;
}

Recordset::Data& Recordset::data() const {
    if (!data_)
        raiseError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    return *data_;
}

bool Recordset::isOpen() const { return data_ != nullptr; }

void Recordset::close() {
    data_.reset();
    cursor_.reset();
}

// The handle sits in the shared Data, so clones holding the same rows are disconnected along with
// this one.
void Recordset::disconnect() { data().handle.reset(); }

bool Recordset::isConnected() const { return data_ && data_->handle; }

int Recordset::fieldCount() const { return data().columns(); }

// Passing also proves the recordset open, since data() raises otherwise; field and value therefore
// use data_ directly afterwards.
void Recordset::checkField(int index) const {
    if (index < 0 || index >= data().columns())
        raiseError(
            3265,
            QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                           "name or ordinal."));
}

const Field& Recordset::field(int index) const {
    checkField(index);
    return data_->fields[static_cast<std::size_t>(index)];
}

// The first match wins: with columns ID, NAME, id, asking for "Id" gives 0, and the third column
// is reachable only by position.
int Recordset::fieldIndex(const QString& name) const {
    const std::vector<Field>& fields = data().fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.size() == name.size() &&
            fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

const Variant& Recordset::value(int index) const {
    checkField(index);
    const Cursor& c = *cursor_;
    // The order matters: a probed row hides the pending edit, and the edit's values hide the
    // stored row. Only the last case needs a current row.
    if (c.probeRow >= 0) return data_->row(c.probeRow)[index];
    if (c.edit.active) return c.edit.values[static_cast<std::size_t>(index)];
    return data_->row(currentRow())[index];
}

int Recordset::existingField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        raiseError(
            3265,
            QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                           "name or ordinal.") +
                QStringLiteral(" (") + name + QLatin1Char(')'));
    return index;
}

const Variant& Recordset::value(const QString& name) const { return value(existingField(name)); }

Recordset Recordset::clone() const {
    Recordset copy;
    data();
    copy.data_ = data_;
    copy.cursor_ = std::make_unique<Cursor>();
    copy.arrange();
    return copy;
}

void Recordset::requery() {
    const Data& old = data();
    if (!old.handle) raiseError(3219, QStringLiteral("Operation is not allowed in this context."));
    // Loading into a separate Data means a failing statement leaves the present rows, view and
    // pending edit untouched.
    auto fresh = std::make_shared<Data>();
    fresh->handle = old.handle;
    fresh->sql = old.sql;
    fresh->params = old.params;
    fresh->optimisticLocking = old.optimisticLocking;
    fresh->load();
    data_ = std::move(fresh);  // clones keep the rows they had
    Cursor& c = *cursor_;
    c.edit = Cursor::Edit();
    // Names are resolved again after the swap because the new result may have its columns at other
    // positions.
    const FieldLookup lookup = [this](const QString& name) { return fieldIndex(name); };
    c.sortKeys = parseSort(c.sortSpec, lookup);
    if (c.criteria) c.criteria = std::make_shared<Criteria>(c.filterText, lookup);
    arrange();
}

}  // namespace platform::db
