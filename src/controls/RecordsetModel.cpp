/*
 * Shows a recordset as a Qt table that can be made editable. fields_ maps each shown column to a
 * field index, and cells are read through rowValue, which first moves the recordset's one cursor
 * to the row. New rows, a requery, a sort or new columns run inside a model reset, and
 * resolveColumns rebuilds fields_ when rows or columns change. An edit passes through editedValue,
 * which interprets it, and checkedValue, which may refuse it, before setData writes it. Reads and
 * writes share the cursor, so it must be placed again before each use.
 */
#include "controls/RecordsetModel.h"

#include <QFont>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"

namespace controls {

using platform::Variant;
using platform::db::Recordset;

RecordsetModel::RecordsetModel(QObject* parent) : QAbstractTableModel(parent) {}

RecordsetModel::~RecordsetModel() = default;

void RecordsetModel::resetWith(const std::function<void()>& work) {
    beginResetModel();
    // The destructor ends the reset even when the work throws, as a missing field does in
    // resolveColumns. Without it the views would stay in an unfinished reset.
    struct End {
        RecordsetModel* model;
        ~End() { model->endResetModel(); }
    } end{this};
    work();
}

void RecordsetModel::setRecordset(Recordset rows) {
    // Comes before the swap, so that a row a derived class still holds is written to the recordset
    // it belongs to.
    commitRow();
    resetWith([&] {
        rows_ = std::move(rows);
        resolveColumns();
    });
    // Sent once the reset has ended, so listeners find the new rows and columns in place. Nothing
    // is sent when the work throws.
    emit recordsetChanged();
}

const Recordset& RecordsetModel::recordset() const {
    rows_.fieldCount();  // error 3704 when closed
    return rows_;
}

void RecordsetModel::requery() {
    commitRow();
    resetWith([&] {
        rows_.requery();
        resolveColumns();
    });
    emit recordsetChanged();
}

void RecordsetModel::setColumns(std::vector<GridColumn> columns) {
    resetWith([&] {
        columns_ = std::move(columns);
        // From here on the columns outlive a change of rows: setRecordset and requery look the
        // same fields up again instead of making a column for each field.
        explicitColumns_ = true;
        resolveColumns();
    });
}

const std::vector<GridColumn>& RecordsetModel::columns() const { return columns_; }

void RecordsetModel::resolveColumns() {
    fields_.clear();
    // With no open rows fields_ stays empty, so columnCount gives 0 although columns_ may already
    // be set.
    if (!rows_.isOpen()) return;
    if (!explicitColumns_) {
        columns_.clear();
        for (int f = 0; f < rows_.fieldCount(); ++f) {
            GridColumn column;
            column.field = rows_.field(f).name;
            columns_.push_back(column);
        }
    }
    for (GridColumn& column : columns_) {
        const int field = rows_.fieldIndex(column.field);
        // The throw leaves fields_ with the columns resolved so far. If the second of three fields
        // is missing, the model shows one column.
        if (field < 0) rows_.value(column.field);  // raises error 3265 naming the field
        fields_.push_back(field);
        // A yes/no field shows as a check box unless the window names its values.
        if (column.valueList.empty() && isYesNoField(rows_.field(field).declaredType))
            column.checkBox = true;
    }
}

int RecordsetModel::columnOfField(const QString& field) const {
    for (std::size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c].field.compare(field, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
    return -1;
}

void RecordsetModel::setEditable(bool editable) { editable_ = editable; }

bool RecordsetModel::isEditable() const { return editable_; }

void RecordsetModel::setColumnStyle(int column, RowStyle style) {
    columnStyles_[column] = style;
    if (rowCount() > 0 && column < columnCount())
        emit dataChanged(index(0, column), index(rowCount() - 1, column));
}

void RecordsetModel::setRowStyleRule(RowStyleRule rule) {
    rowStyle_ = std::move(rule);
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void RecordsetModel::setTotalRowField(const QString& field) {
    totalRowField_ = field;
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

bool RecordsetModel::isTotalRow(int row) const {
    if (totalRowField_.isEmpty()) return false;
    // Looked up by name at each call, since the field's index can differ from one recordset to the
    // next.
    const int field = rows_.isOpen() ? rows_.fieldIndex(totalRowField_) : -1;
    if (field < 0) return false;
    const Variant flag = rowValue(row, field);
    return !flag.isNull() && flag.toBool();
}

double RecordsetModel::columnSum(int column) const {
    double sum = 0;
    for (int row = 0; row < rowCount(); ++row) {
        // Rows of 10 and 20 followed by their total row of 30 sum to 30, not 60.
        if (isTotalRow(row)) continue;
        const Variant cell = value(row, column);
        if (!cell.isNull()) sum += cell.toDouble();
    }
    return sum;
}

void RecordsetModel::setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }

void RecordsetModel::reportError(const platform::Error& error) const {
    if (errorHandler_) {
        errorHandler_(error);
        return;
    }
    platform::Dialogs::instance().standardMessage(platform::errorText(error));
}

// Closed rows count as 0, which makes data() return before it touches the recordset.
int RecordsetModel::recordRows() const { return rows_.isOpen() ? rows_.recordCount() : 0; }

int RecordsetModel::fieldOfColumn(int column) const {
    return fields_[static_cast<std::size_t>(column)];
}

Recordset& RecordsetModel::rows() { return rows_; }

// Model rows count from 0 and recordset positions from 1. It can be const because rows_ is
// mutable, yet it does move the cursor for everyone.
void RecordsetModel::moveTo(int row) const { rows_.setAbsolutePosition(row + 1); }

// Virtual, and used by value(), fieldValue() and columnSum, so a derived class that overrides it
// changes what they all read.
Variant RecordsetModel::rowValue(int row, int field) const {
    moveTo(row);
    return rows_.value(field);
}

Variant RecordsetModel::value(int row, int column) const {
    return rowValue(row, fieldOfColumn(column));
}

Variant RecordsetModel::fieldValue(int row, const QString& field) const {
    const int index = rows_.fieldIndex(field);
    if (index < 0) rows_.value(field);  // raises error 3265 naming the field
    return rowValue(row, index);
}

std::optional<Variant> RecordsetModel::editedValue(const QModelIndex& index, const QVariant& value,
                                                   int role) const {
    if (role == Qt::CheckStateRole && (flags(index) & Qt::ItemIsUserCheckable))
        return Variant(value.toInt() == Qt::Checked);
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return std::nullopt;
    const QString text = value.toString();
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    // A secret's editor opens empty, because data() hides the stored value. Blank text therefore
    // means untouched, not cleared.
    if (column.secret && text.trimmed().isEmpty()) return std::nullopt;  // kept
    // A text from the value list stores its item's value, not the text. Other texts are read by
    // the field's declared type.
    for (const ValueItem& item : column.valueList)
        if (item.text == text) return item.value;
    return valueFromText(text, rows_.field(fieldOfColumn(index.column())).declaredType);
}

// The caller must store the value returned here, not the one it passed in.
std::optional<Variant> RecordsetModel::checkedValue(int column, const Variant& value) const {
    const platform::db::Field& field = rows_.field(fieldOfColumn(column));
    const KeptValue kept = keptValue(value, columns_[static_cast<std::size_t>(column)],
                                     field.declaredType, field.notNull);
    if (!accepted(kept.refusal)) return std::nullopt;
    return kept.value;
}

void RecordsetModel::sortRows(const QString& spec) {
    // A pending row that could not be written stops the sort, leaving the rows as they are.
    if (!commitRow()) return;
    resetWith([&] { rows_.sort(spec); });
}

// A hook for derived classes that hold edits back: setRecordset, requery and sortRows call it
// before they touch the rows.
bool RecordsetModel::commitRow() { return true; }

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : recordRows();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    // Check-box columns answer with a tick alone; a text given here would be drawn beside the box.
    if (column.checkBox && (role == Qt::DisplayRole || role == Qt::EditRole)) return QVariant();
    switch (role) {
        case Qt::CheckStateRole: {
            if (!column.checkBox) return QVariant();
            const Variant cell = value(index.row(), index.column());
            return static_cast<int>(!cell.isNull() && cell.toBool() ? Qt::Checked : Qt::Unchecked);
        }
        case Qt::DisplayRole:
            return cellText(value(index.row(), index.column()), column);
        case Qt::EditRole:
            return column.secret ? QString() : editText(value(index.row(), index.column()));
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        case Qt::FontRole:
        case Qt::ForegroundRole:
        case Qt::BackgroundRole: {
            const bool total = isTotalRow(index.row());
            const auto own = columnStyles_.find(index.column());
            // With no rule, total row or column style there is nothing to combine, and an empty
            // result leaves the view its own look.
            if (!rowStyle_ && !total && own == columnStyles_.end()) return QVariant();
            // Styles are laid over one another: the row rule, then the total row's bold, then the
            // column's own style. A column colour replaces the row's if it is valid, while bold
            // can be added but not taken away.
            RowStyle style = rowStyle_ ? rowStyle_(index.row()) : RowStyle{};
            style.bold = style.bold || total;
            if (own != columnStyles_.end()) {
                style.bold = style.bold || own->second.bold;
                if (own->second.foreground.isValid()) style.foreground = own->second.foreground;
                if (own->second.background.isValid()) style.background = own->second.background;
            }
            if (role == Qt::ForegroundRole)
                return style.foreground.isValid() ? QVariant(style.foreground) : QVariant();
            if (role == Qt::BackgroundRole)
                return style.background.isValid() ? QVariant(style.background) : QVariant();
            if (!style.bold) return QVariant();
            QFont font;
            font.setBold(true);
            return font;
        }
        default:
            return QVariant();
    }
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns_[static_cast<std::size_t>(section)];
    return column.caption.isEmpty() ? column.field : column.caption;
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || !editable_) return flags;
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    if (!column.readOnly) flags |= column.checkBox ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable;
    return flags;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    std::optional<Variant> edited = editedValue(index, value, role);
    if (edited) edited = checkedValue(index.column(), *edited);
    if (!edited) return false;
    const int field = fieldOfColumn(index.column());
    try {
        moveTo(index.row());
        rows_.setValue(field, *edited);
        rows_.update();
    } catch (const platform::Error& error) {
        // Drops the half-made change so the row shows its stored values again. It comes before the
        // report, because a message box can let the view read cells, which moves the cursor.
        rows_.cancelUpdate();
        reportError(error);
        return false;
    }
    // The whole row is announced, since the row style rule may depend on the changed field and
    // restyle the other cells.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), columnCount() - 1));
    return true;
}

}  // namespace controls
