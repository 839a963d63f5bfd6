// Reading the rows of a PagedQueryModel, a page at a time, and showing them.
#include <algorithm>

#include "controls/CellText.h"
#include "controls/PagedQueryModel.h"
#include "platform/Dialogs.h"
#include "platform/db/Recordset.h"

namespace controls {

using platform::Variant;
using platform::db::Recordset;

// One query reads the whole page. Its last two parameters are the number of rows and the rows to
// skip, in the order of LIMIT and OFFSET, after the statement's own.
Page PagedQueryModel::readPage(int number) const {
    const int first = number * pageRows_;
    // Until the rows are all counted their end is not known: pages are read whole, from the start.
    const int end = counting_ ? first + pageRows_ : std::min(first + pageRows_, rows_);
    const int fromEnd = rows_ - end;
    // A page nearer the end than the start is read in reverse order, so that fewer rows are
    // skipped. With 1000 rows and pages of 100, page 8 starts at 800 and leaves 100 rows after it,
    // so 100 rows are skipped instead of 800.
    const bool reversed = !counting_ && fromEnd < first;
    platform::db::Params params = query_.params;
    params.emplace_back(end - first);
    params.emplace_back(reversed ? fromEnd : first);
    Recordset rows = connection_.query(reversed ? reversedSql_ : pageSql_, params);
    Page page;
    page.fields = rows.fieldCount();
    page.values.reserve(static_cast<std::size_t>(rows.recordCount() * page.fields));
    const int n = rows.recordCount();
    for (int r = 0; r < n; ++r) {
        // Positions count from 1. A reversed run arrives last row first, so it is walked from n
        // down to 1 and the page still holds the model's order.
        rows.setAbsolutePosition(reversed ? n - r : r + 1);
        for (int f = 0; f < page.fields; ++f) page.values.push_back(rows.value(f));
    }
    return page;
}

const Page& PagedQueryModel::pageOf(int row) const {
    const int number = row / pageRows_;
    if (const Page* page = cache_.find(number)) return *page;
    return cache_.insert(number, readPage(number));
}

Variant PagedQueryModel::rowValue(int row, int field) const {
    if (row < 0 || row >= rows_) return Variant();
    const Page& page = pageOf(row);
    // With pages of 100, row 250 is row 50 of page 2.
    const int within = row % pageRows_;
    // A page read after other programs removed rows may come up short.
    return within < page.rows() ? page.value(within, field) : Variant();
}

Variant PagedQueryModel::value(int row, int column) const {
    return rowValue(row, fields_[static_cast<std::size_t>(column)]);
}

Variant PagedQueryModel::fieldValue(int row, const QString& field) const {
    return rowValue(row, requireField(field));
}

int PagedQueryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_;
}

int PagedQueryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(fields_.size());
}

QVariant PagedQueryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    // The column was checked against the size of fields_, so columns_ must keep one entry for each
    // of its entries.
    const GridColumn& column = columns_[static_cast<std::size_t>(index.column())];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(column.alignment);
    if (role != Qt::DisplayRole || failed_) return QVariant();
    // Reading a cell may run a query while a view paints. Its error is reported here instead of
    // passing through Qt's painting code; value() and fieldValue() let it reach their caller.
    try {
        return cellText(value(index.row(), index.column()), column);
    } catch (const platform::Error& error) {
        report(error);
        return QVariant();
    }
}

void PagedQueryModel::report(const platform::Error& error) const {
    // Set before the report, because a message box can let the view repaint, and those cells must
    // come back empty without another query.
    failed_ = true;  // one report, not one per cell painted
    if (errorHandler_)
        errorHandler_(error);
    else
        platform::Dialogs::instance().standardMessage(platform::errorText(error));
}

QVariant PagedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const GridColumn& column = columns_[static_cast<std::size_t>(section)];
    return column.caption.isEmpty() ? column.field : column.caption;
}

}  // namespace controls
