/*
 * A tree widget serves as a flat dr-down list: fill turns values into formatted text, showOver
 * places the list over a cell and focuses it, and chosen reports the row picked by Enter or a left
 * click. A key that types text hides the list and is replayed to the typing target. After a choice
 * or a loss of focus the list only signals, leaving it to the receiver to close it.
 */
#include "controls/ui/CellList.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/Format.h"

namespace controls {

namespace {

// A key that types text, not a command (Ctrl, Alt and Meta make it a command).
bool typed(const QKeyEvent& event) {
    // Keys such as Backspace and Escape can carry a control character as their text, hence the
    // isPrint test.
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

CellList::CellList(QWidget* parent) : QTreeWidget(parent) {
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // Hidden explicitly, as a child widget would otherwise appear together with its parent.
    hide();
}

void CellList::fill(const std::vector<CellListColumn>& columns,
                    const std::vector<std::vector<platform::Variant>>& rows) {
    clearList();
    const int count = static_cast<int>(columns.size());
    setColumnCount(count);
    auto* captions = new QTreeWidgetItem;
    for (int c = 0; c < count; ++c) {
        captions->setText(c, columns[c].caption);
        captions->setTextAlignment(c, columns[c].alignment | Qt::AlignVCenter);
    }
    // The tree takes ownership of the header item, as it does of the row items added below.
    setHeaderItem(captions);
    for (int c = 0; c < count; ++c) setColumnWidth(c, columns[c].width);
    QList<QTreeWidgetItem*> items;
    for (const std::vector<platform::Variant>& row : rows) {
        auto* item = new QTreeWidgetItem;
        for (int c = 0; c < count; ++c) {
            // Each row must hold at least as many values as there are columns.
            item->setText(c, platform::Format(row[static_cast<std::size_t>(c)], columns[c].format));
            item->setTextAlignment(c, columns[c].alignment | Qt::AlignVCenter);
        }
        items << item;
    }
    addTopLevelItems(items);
}

void CellList::clearList() {
    clear();
    setColumnCount(0);
}

QString CellList::text(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void CellList::setTypingTarget(QWidget* target) { typingTarget_ = target; }

void CellList::showOver(const QRect& cell) {
    QRect place(cell.topLeft(), QSize(std::max(width(), cell.width()), height()));
    // QRect::bottom() is top + height - 1, hence the - 1. In a parent 300 high, a list 120 high
    // placed at 250 gets bottom 299 and so top 180; a list taller than its parent gets top 0.
    if (parentWidget() && place.bottom() > parentWidget()->height())
        place.moveBottom(std::max(parentWidget()->height(), place.height()) - 1);
    if (parentWidget() && place.right() > parentWidget()->width())
        place.moveRight(std::max(parentWidget()->width(), place.width()) - 1);
    setGeometry(place);
    show();
    raise();
    setFocus();
    if (topLevelItemCount() > 0) setCurrentItem(topLevelItem(0));
}

void CellList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        emit chosen(indexOfTopLevelItem(currentItem()));
        return;
    }
    if (typingTarget_ && typed(*event)) {
        QKeyEvent key(QEvent::KeyPress, event->key(), event->modifiers(), event->text(),
                      event->isAutoRepeat(), static_cast<quint16>(event->count()));
        // Held in a local variable because setFocus makes this list emit focusLost, whose receiver
        // may set another target. The focus moves before hide, since hiding a focused widget lets
        // Qt pass the focus to some other one.
        QWidget* target = typingTarget_;
        target->setFocus();
        hide();
        QCoreApplication::sendEvent(target, &key);
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

// The row is chosen once the view has done with the click, so the choice may empty the list.
void CellList::mouseReleaseEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    QTreeWidget::mouseReleaseEvent(event);
    // A release on the empty space below the rows has an invalid index and chooses nothing.
    if (event->button() == Qt::LeftButton && pressed.isValid() &&
        pressed.row() == currentIndex().row())
        emit chosen(pressed.row());
}

void CellList::focusOutEvent(QFocusEvent* event) {
    QTreeWidget::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason)
        emit focusLost();
}

}  // namespace controls
