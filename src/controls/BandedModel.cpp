/*
 * Lays parent rows and their chapter rows out as the flat rows of one table. setBands fixes the
 * columns and the chapter name and empties the model; setRows then finds the fields and counts the
 * children by them, so it has to come second. placeBlocks turns child counts and expanded flags
 * into the first row of each block, and value, data and headerData find their block through that
 * list. Whatever changes a count or a flag must therefore call placeBlocks before the views read
 * again.
 */
#include "controls/BandedModel.h"

#include <QFont>
#include <algorithm>

#include "controls/CellText.h"
#include "platform/Error.h"

namespace controls {

using platform::Variant;
using platform::db::ShapedRecordset;

namespace {

// Turns a negative index, the sign of a missing field, into error 3265, as the callers use the
// result directly as a position.
int fieldOf(const ShapedRecordset& rows, const QString& name) {
    const int field = rows.fieldIndex(name);
    if (field < 0)
        throw platform::Error(3265, QStringLiteral("Item cannot be found in the collection "
                                                   "corresponding to the requested name or "
                                                   "ordinal."));
    return field;
}

}  // namespace

BandedModel::BandedModel(QObject* parent) : QAbstractTableModel(parent) {}

BandedModel::~BandedModel() = default;

void BandedModel::setBands(std::vector<GridColumn> parentColumns, const QString& chapter,
                           std::vector<GridColumn> childColumns) {
    beginResetModel();
    parentColumns_ = static_cast<int>(parentColumns.size());
    columns_ = std::move(parentColumns);
    columns_.insert(columns_.end(), childColumns.begin(), childColumns.end());
    chapter_ = chapter;
    rows_ = ShapedRecordset();
    fields_.clear();
    childCounts_.clear();
    expanded_.clear();
    placeBlocks();
    endResetModel();
}

// The steps that look up chapters and fields, and so can throw, fill local lists before
// beginResetModel. An error thus leaves the old rows in place and no reset half done.
void BandedModel::setRows(ShapedRecordset rows) {
    std::vector<int> fields;
    std::vector<int> counts;
    const auto blocks = rows.isOpen() ? static_cast<int>(rows.recordCount()) : 0;
    for (int b = 0; b < blocks; ++b)
        counts.push_back(static_cast<int>(rows.chapterAt(b, chapter_).recordCount()));
    for (int c = 0; c < static_cast<int>(columns_.size()); ++c) {
        // A child column's field is looked up in the first block's chapter and the index then
        // serves the chapters of all blocks. Without blocks there is no chapter to ask, so the
        // index stays -1; the table then has no rows whose cells could use it.
        const QString& name = columns_[static_cast<std::size_t>(c)].field;
        if (!rows.isOpen())
            fields.push_back(-1);
        else if (c < parentColumns_)
            fields.push_back(fieldOf(rows, name));
        else
            fields.push_back(blocks > 0 ? fieldOf(rows.chapterAt(0, chapter_), name) : -1);
    }
    beginResetModel();
    rows_ = std::move(rows);
    fields_ = std::move(fields);
    childCounts_ = std::move(counts);
    expanded_.assign(childCounts_.size(), false);
    placeBlocks();
    endResetModel();
}

const ShapedRecordset& BandedModel::rows() const { return rows_; }

// The style is kept by column number, and neither setBands nor setRows clears it.
void BandedModel::setColumnStyle(int column, RowStyle style) { styles_[column] = style; }

// A running sum of the block sizes. With child counts 3, 0 and 2 and only the first block
// expanded, the sizes are 3, 1 and 1, so the first rows are 0, 3 and 4 and the total is 5.
void BandedModel::placeBlocks() {
    firstRows_.clear();
    rowTotal_ = 0;
    for (int b = 0; b < blockCount(); ++b) {
        firstRows_.push_back(rowTotal_);
        rowTotal_ += blockRowCount(b);
    }
}

int BandedModel::parentColumnCount() const { return parentColumns_; }

int BandedModel::blockCount() const { return static_cast<int>(childCounts_.size()); }

// Finds the first block that starts after the row; the one before it holds the row. With first
// rows 0, 3 and 4, row 2 gives block 0 and row 3 gives block 1. The row must be one the model
// shows: a negative row gives -1, and a row past the end gives the last block.
int BandedModel::blockOfRow(int row) const {
    const auto after = std::upper_bound(firstRows_.begin(), firstRows_.end(), row);
    return static_cast<int>(after - firstRows_.begin()) - 1;
}

int BandedModel::firstRowOfBlock(int block) const {
    return firstRows_[static_cast<std::size_t>(block)];
}

// At least 1, so that an expanded block without children keeps the row its parent cells stand on.
int BandedModel::blockRowCount(int block) const {
    return isExpanded(block) ? std::max(1, childCount(block)) : 1;
}

int BandedModel::childCount(int block) const {
    return childCounts_[static_cast<std::size_t>(block)];
}

bool BandedModel::isExpanded(int block) const { return expanded_[static_cast<std::size_t>(block)]; }

// The block's first row is there in both states, so only the rows after it come and go: a block of
// 3 children at row 4 inserts or removes rows 5 and 6.
void BandedModel::setExpanded(int block, bool expanded) {
    if (isExpanded(block) == expanded) return;
    const int first = firstRowOfBlock(block);
    const int extra = std::max(1, childCount(block)) - 1;
    // With no child or a single one the row count stays the same, and Qt must not be told of an
    // empty range of rows.
    if (extra > 0) {
        if (expanded)
            beginInsertRows(QModelIndex(), first + 1, first + extra);
        else
            beginRemoveRows(QModelIndex(), first + 1, first + extra);
    }
    // The flag and the first rows change between the begin and end calls, because views read the
    // new row count as soon as the end call signals.
    expanded_[static_cast<std::size_t>(block)] = expanded;
    placeBlocks();
    if (extra > 0) {
        if (expanded)
            endInsertRows();
        else
            endRemoveRows();
    }
    // The first row stays but its child cells fill or empty and its header mark flips, which the
    // row signals don't tell the views.
    emit dataChanged(index(first, 0), index(first, columnCount() - 1));
    emit headerDataChanged(Qt::Vertical, first, first);
}

Variant BandedModel::value(int row, int column) const {
    const int block = blockOfRow(row);
    const int offset = row - firstRowOfBlock(block);
    const int field = fields_[static_cast<std::size_t>(column)];
    // Parent values stand on the block's first row alone; the rows below it give Null.
    if (column < parentColumns_) return offset == 0 ? rows_.valueAt(block, field) : Variant::null();
    // The second test covers an expanded block without children: it shows one row at offset 0, yet
    // has no child row to read.
    if (!isExpanded(block) || offset >= childCount(block)) return Variant::null();
    return rows_.chapterAt(block, chapter_).valueAt(offset, field);
}

const std::vector<GridColumn>& BandedModel::columns() const { return columns_; }

void BandedModel::sortRows(const QString&) {}

int BandedModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowTotal_;
}

int BandedModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant BandedModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return QVariant();
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    const auto style = styles_.find(index.column());
    switch (role) {
        case Qt::DisplayRole:
            return cellText(value(index.row(), index.column()), column);
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(column.alignment);
        case Qt::FontRole: {
            if (style == styles_.end() || !style->second.bold) return QVariant();
            QFont font;
            font.setBold(true);
            return font;
        }
        case Qt::ForegroundRole:
            if (style == styles_.end() || !style->second.foreground.isValid()) return QVariant();
            return style->second.foreground;
        case Qt::BackgroundRole:
            if (style == styles_.end() || !style->second.background.isValid()) return QVariant();
            return style->second.background;
        default:
            return QVariant();
    }
}

QVariant BandedModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole || section < 0 || section >= rowCount()) return QVariant();
        const int block = blockOfRow(section);
        // An empty text rather than an invalid value: the rows below a block's first and the
        // blocks without children show a blank header, with neither a mark nor a row number.
        if (firstRowOfBlock(block) != section || childCount(block) == 0) return QString();
        return isExpanded(block) ? QStringLiteral("-") : QStringLiteral("+");
    }
    if (role != Qt::DisplayRole || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns_[static_cast<std::size_t>(section)];
    // A column without a caption is headed by its field name.
    return column.caption.isEmpty() ? column.field : column.caption;
}

}  // namespace controls
