/*
 * Turns QComboBox's activated into chosen unless a key or the wheel caused it. Both input handlers
 * hold moving_ true while the base class acts, and Enter with a current item emits chosen
 * directly.
 */
#include "controls/ui/ChoiceCombo.h"

#include <QKeyEvent>
#include <QScopedValueRollback>

namespace controls {

ChoiceCombo::ChoiceCombo(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!moving_) emit chosen(index);
    });
}

void ChoiceCombo::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex() >= 0) {
        emit chosen(currentIndex());
        return;
    }
    // The base class emits activated inside this call, so the guard lasts long enough.
    const QScopedValueRollback moving(moving_, true);
    QComboBox::keyPressEvent(event);
}

void ChoiceCombo::wheelEvent(QWheelEvent* event) {
    const QScopedValueRollback moving(moving_, true);
    QComboBox::wheelEvent(event);
}

}  // namespace controls
