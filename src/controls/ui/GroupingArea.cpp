/*
 * Keeps an ordered list of column numbers and shows it as a row of chips that the mouse can add
 * to, reorder and empty. A press, on a chip or on the watched header, records the column; a later
 * move starts a drag that carries the column number as mime data. A drop turns the pointer's place
 * into a position and goes through insertColumn, which serves new and moved columns alike. Chip
 * places are not stored but worked out from the list, the captions and the font each time, so
 * painting and hit testing agree.
 */
#include "controls/ui/GroupingArea.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace controls {

namespace {

// Marks the drags this strip accepts; dragColumn writes the format, and the drag and drop handlers
// look for it.
const QString kMime = QStringLiteral("application/x-dureska-grid-column");
constexpr int kGap = 4;
constexpr int kPad = 6;

}  // namespace

GroupingArea::GroupingArea(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
    setAcceptDrops(true);
}

void GroupingArea::watchHeader(QHeaderView* header) {
    header_ = header;
    // A header's mouse events go to its viewport, so the filter must sit there and not on the
    // header.
    header->viewport()->installEventFilter(this);
}

QList<int> GroupingArea::columns() const { return columns_; }

// `position` counts places in the list as it is before the call. With [3, 5, 7], putting column 3
// at position 3 removes it from place 0, lowers the position to 2 and gives [5, 7, 3].
void GroupingArea::insertColumn(int position, int column) {
    QList<int> columns = columns_;
    const int at = static_cast<int>(columns.indexOf(column));
    if (at >= 0) {
        columns.removeAt(at);
        // Taking out an earlier entry shifts the later ones down by one, so the target shifts too.
        if (at < position) --position;
    }
    // The clamp turns a position outside the list into its start or end.
    columns.insert(std::clamp(position, 0, static_cast<int>(columns.size())), column);
    // A chip dropped back on its own place changes nothing and must not emit changed.
    if (columns == columns_) return;
    columns_ = columns;
    update();
    emit changed();
}

void GroupingArea::moveColumn(int from, int to) {
    if (from < 0 || from >= columns_.size() || to < 0 || to >= columns_.size() || from == to)
        return;
    columns_.move(from, to);
    update();
    emit changed();
}

void GroupingArea::removeColumn(int column) {
    if (!columns_.removeOne(column)) return;
    update();
    emit changed();
}

// Emits nothing: GridView::setModel relies on that, and GridView::clearGroupColumns sends its own
// signal.
void GroupingArea::clear() {
    columns_.clear();
    update();
}

void GroupingArea::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

QSize GroupingArea::sizeHint() const {
    // Text height plus 12 inside the frame; a chip is text height plus 6, which leaves 3 pixels
    // above and below it.
    return QSize(QFrame::sizeHint().width(), fontMetrics().height() + 2 * kPad + 2 * frameWidth());
}

QString GroupingArea::caption(int column) const {
    // Without a header or model the bare column number stands in for the heading.
    if (!header_ || !header_->model()) return QString::number(column);
    return header_->model()->headerData(column, Qt::Horizontal).toString();
}

// One rectangle per entry of columns_, in the same order, so an index here is also an index there.
// A caption 40 pixels wide makes a chip of 52, and the next chip starts 56 further right.
QList<QRect> GroupingArea::chipRects() const {
    QList<QRect> rects;
    int x = frameWidth() + kGap;
    const int height = fontMetrics().height() + kPad;
    for (int column : columns_) {
        const int width = fontMetrics().horizontalAdvance(caption(column)) + 2 * kPad;
        rects << QRect(x, (this->height() - height) / 2, width, height);
        x += width + kGap;
    }
    return rects;
}

int GroupingArea::chipAt(const QPoint& point) const {
    const QList<QRect> rects = chipRects();
    for (int i = 0; i < rects.size(); ++i)
        if (rects[i].contains(point)) return i;
    return -1;
}

int GroupingArea::insertionAt(const QPoint& point) const {
    const QList<QRect> rects = chipRects();
    // Only the horizontal place counts: left of a chip's centre means before that chip, and right
    // of the last centre means the end.
    for (int i = 0; i < rects.size(); ++i)
        if (point.x() < rects[i].center().x()) return i;
    return static_cast<int>(rects.size());
}

void GroupingArea::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (columns_.isEmpty()) {
        const QRect text = contentsRect().adjusted(kPad, 0, -kPad, 0);
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(caption_, Qt::ElideRight, text.width()));
        return;
    }
    const QList<QRect> rects = chipRects();
    for (int i = 0; i < rects.size(); ++i) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.setBrush(palette().button());
        // drawRect with a one-pixel pen reaches one pixel past the rectangle at the right and
        // bottom, hence the adjustment.
        painter.drawRect(rects[i].adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rects[i], Qt::AlignCenter, caption(columns_[i]));
    }
}

void GroupingArea::mousePressEvent(QMouseEvent* event) {
    const int chip = chipAt(event->position().toPoint());
    // Holds the column, not the chip's place, since places change as the list does; -1 means no
    // chip was hit.
    pressedColumn_ = chip >= 0 ? columns_[chip] : -1;
    pressOnHeader_ = false;
    pressPoint_ = event->position().toPoint();
    QFrame::mousePressEvent(event);
}

void GroupingArea::mouseMoveEvent(QMouseEvent* event) {
    // The pointer must travel the system's drag distance first, so a slightly shaky click does not
    // start a drag.
    if ((event->buttons() & Qt::LeftButton) && pressedColumn_ >= 0 && !pressOnHeader_ &&
        (event->position().toPoint() - pressPoint_).manhattanLength() >=
            QApplication::startDragDistance())
        dragColumn(this, pressedColumn_);
    QFrame::mouseMoveEvent(event);
}

void GroupingArea::mouseDoubleClickEvent(QMouseEvent* event) {
    const int chip = chipAt(event->position().toPoint());
    if (chip >= 0) removeColumn(columns_[chip]);
}

bool GroupingArea::eventFilter(QObject* watched, QEvent* event) {
    // Returning false lets the header go on handling its clicks, sorting and resizing; only the
    // move that starts a drag is swallowed.
    if (!header_ || watched != header_->viewport()) return false;
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        pressPoint_ = mouse->position().toPoint();
        pressedColumn_ = header_->logicalIndexAt(pressPoint_);
        // pressedColumn_ is shared with the chips; this flag tells which of the two the press was
        // on.
        pressOnHeader_ = true;
    } else if (event->type() == QEvent::MouseMove && isVisible() && pressOnHeader_ &&
               pressedColumn_ >= 0) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Dragging a header upwards, off the header, takes the column towards the area.
        if ((mouse->buttons() & Qt::LeftButton) && mouse->position().y() < 0) {
            // Cleared before the drag, which runs its own event loop, so that one press starts at
            // most one drag.
            pressOnHeader_ = false;
            dragColumn(header_->viewport(), pressedColumn_);
            return true;
        }
    }
    return false;
}

void GroupingArea::dragColumn(QWidget* source, int column) {
    auto* mime = new QMimeData;
    mime->setData(kMime, QByteArray::number(column));
    auto* drag = new QDrag(source);
    drag->setMimeData(mime);
    // exec returns only after the drop, so when a chip lands in this strip dropEvent has already
    // reordered the list.
    const Qt::DropAction action = drag->exec(Qt::MoveAction);
    // A chip dropped outside the area leaves it.
    if (source == this && action == Qt::IgnoreAction) removeColumn(column);
    // Forgets the press, so further moves with the button held do not drag again.
    pressedColumn_ = -1;
}

void GroupingArea::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(kMime)) event->acceptProposedAction();
}

void GroupingArea::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData()->hasFormat(kMime)) event->acceptProposedAction();
}

void GroupingArea::dropEvent(QDropEvent* event) {
    bool ok = false;
    const int column = event->mimeData()->data(kMime).toInt(&ok);
    // Missing or non-numeric data fails the conversion, and the drop is left unaccepted.
    if (!ok) return;
    event->acceptProposedAction();
    insertColumn(insertionAt(event->position().toPoint()), column);
}

}  // namespace controls
