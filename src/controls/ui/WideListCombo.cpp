/*
 * Keeps the closed combo at a set character width while its list widens to the entries. showStart
 * puts the cursor of an editable box back at the first character after a new current index or a
 * loss of focus.
 */
#include "controls/ui/WideListCombo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>

namespace controls {

WideListCombo::WideListCombo(int characters, QWidget* parent) : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(characters);
    connect(this, &QComboBox::currentIndexChanged, this, &WideListCombo::showStart);
}

void WideListCombo::showPopup() {
    QAbstractItemView* list = view();
    // Adds the widest entry, the frame on both sides and the scroll bar, e.g. 300 + 2 * 1 + 17 =
    // 319 pixels. It is set before the base class opens the list.
    list->setMinimumWidth(list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

void WideListCombo::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    showStart();
}

void WideListCombo::showStart() {
    // lineEdit() is null while the combo is not editable.
    if (QLineEdit* box = lineEdit(); box && !hasFocus()) box->setCursorPosition(0);
}

}  // namespace controls
