/*
 * Lets a grid cell be filled from the keyboard through an editable combo laid over it. Key presses
 * arrive by event() for the box and by one filter for the open list and the text box; a plain Tab
 * is tried first, then typing in the open list, and what neither takes goes on to QComboBox.
 * Whether the closed box's text stands for an item, and that item's bound value, both come from
 * matchingItem(), so the two answers agree. The flag freshList_ links the list's opening to the
 * first key typed in it.
 */
#include "controls/ui/CellPicker.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "controls/ui/ComboFill.h"

namespace controls {

CellPicker::CellPicker(QWidget* parent) : QComboBox(parent) {
    // Has to come first, as lineEdit() is null until the combo is editable.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Installed before this object's own filter on the list: Qt calls the filter installed last
    // first, which lets typeFromList take a character before ListTypeAhead would.
    installAutoComplete(*this);
    view()->installEventFilter(this);  // sees the open list's keys before its type-ahead
    lineEdit()->installEventFilter(this);
    hide();
}

void CellPicker::fill(const platform::db::Recordset& rows, const QString& listField,
                      const QString& boundColumn) {
    bindDataCombo(*this, rows, listField, boundColumn);
}

QString CellPicker::displayedText() const { return currentText(); }

int CellPicker::matchingItem() const {
    // An item spelt as typed (letter case and blanks around aside) before one that differs in
    // diacritics only.
    const QString typed = currentText();
    const QString code = typed.trimmed();
    for (int i = 0; i < count(); ++i)
        if (itemText(i).trimmed().compare(code, Qt::CaseInsensitive) == 0) return i;
    if (const int folded = findItemFolded(*this, code, Qt::MatchFixedString); folded >= 0)
        return folded;
    // Typed with blanks around, the text is what it completes to when typed without them.
    if (code.isEmpty() || code == typed) return -1;
    // With the items "Ana" and "Ion", a typed " io " becomes "io", equals neither and begins
    // "Ion", so the result is 1; "io" typed without blanks has already given -1 above.
    return findItemFolded(*this, code, Qt::MatchStartsWith);
}

bool CellPicker::chooseMatchingItem() {
    const int item = matchingItem();
    // An exact comparison: text already spelt as the item is left to the usual handling of Enter,
    // and a second call after a success returns false.
    if (item < 0 || itemText(item) == currentText()) return false;
    setEditText(itemText(item));
    // setEditText announces no choice, so the signal is sent by hand.
    emit activated(item);
    return true;
}

bool CellPicker::matchesItem() const { return matchingItem() >= 0; }

// An item whose own data is empty gives the same result as no match; matchesItem() tells the two
// apart.
QString CellPicker::boundText() const {
    const int item = matchingItem();
    return item < 0 ? QString() : itemData(item).toString();
}

void CellPicker::showOver(const QRect& cell) {
    // Placed before the list opens, because the popup takes its position from the box.
    setGeometry(cell);
    show();
    raise();
    setFocus();
    lineEdit()->selectAll();  // typing replaces the text
    showPopup();
}

// Tab has to be caught here, since QWidget::event makes a focus move of it before keyPressEvent
// could see it.
bool CellPicker::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && takeOnTab(this, *static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::event(event);
}

bool CellPicker::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == view() || watched == lineEdit()) && event->type() == QEvent::KeyPress &&
        takeOnTab(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == view() && event->type() == QEvent::Show) freshList_ = true;
    if (watched == view() && event->type() == QEvent::KeyPress &&
        typeFromList(*static_cast<QKeyEvent*>(event)))
        return true;
    return QComboBox::eventFilter(watched, event);
}

bool CellPicker::takeOnTab(QObject* target, const QKeyEvent& key) {
    // While the Enter sent below is being handled, taking_ keeps a nested Tab from starting a
    // second round.
    if (key.key() != Qt::Key_Tab || key.modifiers() != Qt::NoModifier || taking_) return false;
    const bool open = view()->isVisible();
    if (!open && !matchesItem()) return false;
    if (open && !view()->currentIndex().isValid()) {
        hidePopup();
    } else {
        const QScopedValueRollback taking(taking_, true);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // sendEvent returns after the handlers have run, so the state tested below is the one they
        // left.
        QCoreApplication::sendEvent(target, &enter);
    }
    const QWidget* focus = window()->focusWidget();
    if (isVisible() && (focus == this || focus == lineEdit())) focusNextPrevChild(true);
    return true;
}

bool CellPicker::typeFromList(const QKeyEvent& key) {
    QLineEdit* edit = lineEdit();
    QAbstractItemView* list = view();
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (list->currentIndex().isValid()) return false;  // the list chooses its item
        // With nothing highlighted the list closes first, then the same key is replayed to the
        // text box with its modifiers and text.
        hidePopup();
        QKeyEvent enter(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
        QCoreApplication::sendEvent(edit, &enter);
        return true;
    }
    // Backspace counts as typing although its text is not printable.
    const bool backspace = key.key() == Qt::Key_Backspace;
    if (!backspace && (key.text().isEmpty() || !key.text().front().isPrint() ||
                       (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))))
        return false;
    // A Backspace as the first key after opening therefore leaves the text empty.
    if (freshList_) edit->clear();
    freshList_ = false;
    if (backspace)
        edit->backspace();
    else
        edit->insert(key.text());
    // A blank text would begin every item and highlight the first, so it is given no match.
    const int item = edit->text().trimmed().isEmpty()
                         ? -1
                         : findItemFolded(*this, edit->text(), Qt::MatchStartsWith);
    const QModelIndex match =
        item < 0 ? QModelIndex() : model()->index(item, modelColumn(), rootModelIndex());
    // An invalid index removes the highlight, which sends a following Enter down the text box
    // branch above.
    list->setCurrentIndex(match);
    if (match.isValid()) list->scrollTo(match, QAbstractItemView::PositionAtTop);  // and the next
    return true;
}

}  // namespace controls
