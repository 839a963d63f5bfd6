/*
 * Shares the width of the rows' area among a table's columns. fit() works out a wanted and a least
 * width per column from the defaults, the values, the heading and the footer, has fitColumns
 * settle them, and applies the result. given_ remembers what was applied, so that a section found
 * at another width on the next run is taken as resized by the user and kept. A resize of the
 * viewport or new default widths start a run.
 */
#include "controls/ui/ColumnFitter.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>

#include "controls/ColumnFit.h"
#include "controls/GridSource.h"
#include "controls/ui/GridFooter.h"
#include "controls/ui/GridHeader.h"

namespace controls {

namespace {

constexpr int kLeastCharacters = 6;  // a text column narrowed below its caption

// The width the widest of the rows' values needs, as the table measures it.
int widestValue(const QAbstractItemView& table, int column) {
    return table.sizeHintForColumn(column);
}

}  // namespace

ColumnFitter::ColumnFitter(QTableView& table, const GridFooter* footer)
    : QObject(&table), table_(table), footer_(footer), viewport_(table.viewport()) {
    viewport_->installEventFilter(this);
}

void ColumnFitter::setDefaultWidths(std::vector<int> widths) {
    defaults_ = std::move(widths);
    // With -1 throughout, no present width counts as the user's, so the next fit() sets the
    // visible columns afresh.
    given_.assign(defaults_.size(), -1);
    fit();
}

bool ColumnFitter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport_ && event->type() == QEvent::Resize) fit();
    return QObject::eventFilter(watched, event);
}

void ColumnFitter::fit() {
    const QHeaderView& header = *table_.horizontalHeader();
    // Columns past the given defaults are skipped below and keep their width.
    const int count = std::min(static_cast<int>(defaults_.size()), header.count());
    const GridSource* source = gridSource(table_.model());
    const auto* wrapped = qobject_cast<const GridHeader*>(&header);
    const int least = table_.fontMetrics().averageCharWidth() * kLeastCharacters;
    std::vector<int> order;  // model columns in the order shown
    std::vector<FitColumn> columns;
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (column >= count) continue;
        const auto at = static_cast<std::size_t>(column);
        FitColumn fitted{defaults_[at], 0, false, false};
        // The default caps the minimum: with a size hint of 60 and `least` at 42, a default of 200
        // may shrink to 60, while a default of 50 has 50 as its minimum.
        fitted.minimum = std::min(fitted.width, std::max(header.sectionSizeHint(column), least));
        if (source && at < source->columns().size()) {
            const GridColumn& shown = source->columns()[at];
            fitted.amount = isAmountColumn(shown);
            if (shown.shownWhole)
                fitted.width = fitted.minimum = std::max(fitted.width, widestValue(table_, column));
        }
        const int heading = wrapped ? wrapped->wholeWidth(column) : 0;
        const int total = footer_ ? footer_->textWidth(column) : 0;
        // Heading and footer raise the minimum along with the width, so narrowing does not start
        // below them.
        fitted.width = std::max({fitted.width, heading, total});
        fitted.minimum = std::max({fitted.minimum, heading, total});
        if (header.isSectionHidden(column)) {
            // A hidden column asks for no room, and being marked kept it leaves its entry in
            // given_ as it was.
            fitted = {0, 0, false, true};
        } else if (given_[at] >= 0 && header.sectionSize(column) != given_[at]) {
            // Given 120 and found at 150, the column stays at 150; given_ still says 120, so later
            // runs keep it too, until it is back at exactly 120.
            fitted.width = header.sectionSize(column);
            fitted.kept = true;
        }
        order.push_back(column);
        columns.push_back(fitted);
    }
    const std::vector<int> widths = fitColumns(columns, viewport_->width());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // `order`, `columns` and `widths` run in parallel, by position shown, while given_ goes by
        // model column.
        if (columns[i].kept) continue;
        const auto column = static_cast<std::size_t>(order[i]);
        table_.setColumnWidth(order[i], widths[i]);
        given_[column] = widths[i];
    }
}

}  // namespace controls
