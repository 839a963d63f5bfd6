/*
 * Copies what a grid shows into a GridSnapshot, which printing then uses in place of the live
 * widgets. gridSnapshot first settles the visible columns in screen order, then reads the rows
 * that printedRows picks and the footers through that same list, so that the texts of a row line
 * up with the columns. printGrid takes such a snapshot and hands it on with the settings.
 */
#include "controls/ui/GridPrinting.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <set>

#include "controls/GridPrint.h"
#include "controls/GridSource.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"

namespace controls {

namespace {

// The first row's alignment, the column's own when the grid has no rows.
Qt::Alignment columnAlignment(const QAbstractItemModel& model, int column) {
    if (model.rowCount() > 0) {
        // A model may return the alignment as the flag type or as a plain number, so both forms
        // are read; no value at all falls through to the column's own alignment.
        const QVariant value = model.index(0, column).data(Qt::TextAlignmentRole);
        if (value.metaType() == QMetaType::fromType<Qt::Alignment>())
            return value.value<Qt::Alignment>();
        if (value.isValid()) return Qt::Alignment(value.toInt());
    }
    const GridSource* source = gridSource(&model);
    if (source && column < static_cast<int>(source->columns().size()))
        return source->columns()[static_cast<std::size_t>(column)].alignment;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

std::vector<int> printedRows(const QTableView& table, bool selectedRowsOnly) {
    // The set sorts the rows and drops duplicates: selected ranges 5 to 6 and 2, with 5 selected
    // again in another column, give 2, 5, 6. One selected cell is enough to take its whole row.
    std::set<int> rows;
    if (selectedRowsOnly) {
        for (const QItemSelectionRange& range : table.selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    } else {
        for (int row = 0; row < table.model()->rowCount(); ++row) rows.insert(row);
    }
    // The line that adds a row holds no row.
    const auto* model = qobject_cast<const WriteThroughModel*>(table.model());
    std::vector<int> shown;
    for (int row : rows)
        if (!table.isRowHidden(row) && !(model && model->isNewRowLine(row))) shown.push_back(row);
    return shown;
}

}  // namespace

GridSnapshot gridSnapshot(const GridView& grid, bool selectedRowsOnly) {
    GridSnapshot snapshot;
    const QAbstractItemModel* model = grid.model();
    // Without a model the snapshot stays empty, with no columns, rows or footers.
    if (!model) return snapshot;
    const QTableView& table = *grid.table();
    const QHeaderView& header = *table.horizontalHeader();
    std::vector<int> columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        // The header counts by screen position, while the model, the widths and the footers go by
        // logical column.
        const int column = header.logicalIndex(visual);
        if (header.isSectionHidden(column)) continue;
        columns.push_back(column);
        snapshot.columns.push_back({model->headerData(column, Qt::Horizontal).toString(),
                                    header.sectionSize(column), columnAlignment(*model, column),
                                    column});
    }
    for (int row : printedRows(table, selectedRowsOnly)) {
        QStringList texts;
        for (int column : columns) texts << model->index(row, column).data().toString();
        snapshot.rows.push_back(texts);
    }
    // isHidden tells whether the footer itself was hidden, so a grid whose window is not on screen
    // still gives its footers.
    if (!grid.footer()->isHidden())
        for (int column : columns) snapshot.footers << grid.footerText(column);
    return snapshot;
}

void printGrid(const GridView& grid, const GridPrintSettings& settings) {
    // Calls the overload that takes a snapshot; of the settings, only selectedRowsOnly matters for
    // gathering the rows.
    printGrid(gridSnapshot(grid, settings.selectedRowsOnly), settings);
}

}  // namespace controls
