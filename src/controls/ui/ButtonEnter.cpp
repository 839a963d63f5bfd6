/*
 * An event filter on the application object turns a plain Enter press on a focused button into a
 * click and lets other events through.
 */
#include "controls/ui/ButtonEnter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

#include "controls/ui/EnterKey.h"

namespace controls {

ButtonEnter::ButtonEnter() { QCoreApplication::instance()->installEventFilter(this); }

bool ButtonEnter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    // The keypad's Enter carries KeypadModifier, so that one is masked out; Enter with Ctrl or
    // Shift is left alone.
    if (!isEnterKey(key) || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    QAbstractButton* button = qobject_cast<QPushButton*>(watched);
    if (!button) button = qobject_cast<QToolButton*>(watched);
    if (!button || !button->hasFocus()) return false;
    button->click();
    return true;
}

}  // namespace controls
