/*
 * Paints one text per column beneath a table, placing each from the table's header at paint time
 * rather than keeping positions of its own. The texts are kept by logical column, so they stay
 * with their columns when these are moved or hidden. Header and scroll bar signals only ask for a
 * repaint; sectionRect then works out each cell anew, and paintEvent clips and draws it.
 */
#include "controls/ui/GridFooter.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>

#include "controls/GridSource.h"
#include "controls/ui/GridTable.h"

namespace controls {

namespace {

constexpr int kTextMargin = 3;  // between a text and its cell's sides

int frozenColumns(const QTableView* table) {
    const auto* grid = qobject_cast<const GridTable*>(table);
    return grid ? grid->frozenColumns() : 0;
}

int frozenWidth(const QTableView* table) {
    const auto* grid = qobject_cast<const GridTable*>(table);
    return grid ? grid->frozenWidth() : 0;
}

}  // namespace

// The table is neither owned nor guarded here, so it must outlive the footer's use of it.
GridFooter::GridFooter(QTableView* table, QWidget* parent) : QWidget(parent), table_(table) {
    QHeaderView* header = table->horizontalHeader();
    const auto repaint = [this] { update(); };
    connect(header, &QHeaderView::sectionResized, this, repaint);
    connect(header, &QHeaderView::sectionMoved, this, repaint);
    connect(header, &QHeaderView::geometriesChanged, this, repaint);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
}

void GridFooter::setText(int column, const QString& text) {
    texts_[column] = text;
    update();
}

QString GridFooter::text(int column) const { return texts_.value(column); }

// A text 50 pixels wide gives 56, with 3 pixels on either side.
int GridFooter::textWidth(int column) const {
    const QString shown = texts_.value(column);
    return shown.isEmpty() ? 0 : fontMetrics().horizontalAdvance(shown) + 2 * kTextMargin;
}

QRect GridFooter::sectionRect(int column) const {
    const QHeaderView* header = table_->horizontalHeader();
    if (column < 0 || column >= header->count() || header->isSectionHidden(column)) return QRect();
    // The viewport and the footer have no parent relation to rely on, so both are mapped to their
    // common window and subtracted. With the viewport at x 40 and the footer at x 10, left is 30,
    // and a section at 120 in the viewport is drawn from 150.
    const int left =
        table_->viewport()->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    // sectionPosition leaves the scroll offset out, which holds frozen columns still;
    // sectionViewportPosition includes it and can be negative for a column scrolled off to the
    // left.
    const int position = column < frozenColumns(table_) ? header->sectionPosition(column)
                                                        : header->sectionViewportPosition(column);
    return QRect(left + position, 0, header->sectionSize(column), height());
}

QSize GridFooter::sizeHint() const {
    return QSize(table_->sizeHint().width(), fontMetrics().height() + 6);
}

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    const QRect viewport(
        table_->viewport()->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0)),
        table_->viewport()->size());
    const QRect all(viewport.left(), 0, viewport.width(), height());
    // With frozen columns the others scroll beneath them.
    const int frozenCount = frozenColumns(table_);
    const int frozen = frozenWidth(table_);
    for (auto it = texts_.cbegin(); it != texts_.cend(); ++it) {
        const QRect cell = sectionRect(it.key());
        // Skips hidden and absent columns, whose texts stay stored until the column shows again.
        if (cell.isEmpty()) continue;
        // A scrolling column may reach under the frozen ones, so its left part is cut off. With
        // the viewport at 30 and 100 pixels frozen, it paints from 130 on.
        painter.setClipRect(it.key() < frozenCount ? all : all.adjusted(frozen, 0, 0, 0));
        painter.setPen(palette().color(QPalette::Mid));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's width and
        // height, hence the -1.
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        const GridSource* source = gridSource(table_->model());
        const Qt::Alignment alignment =
            source && it.key() < static_cast<int>(source->columns().size())
                ? source->columns()[static_cast<std::size_t>(it.key())].alignment
                : Qt::AlignLeft | Qt::AlignVCenter;
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(cell.adjusted(kTextMargin, 0, -kTextMargin, 0),
                         static_cast<int>(alignment), it.value());
    }
}

}  // namespace controls
