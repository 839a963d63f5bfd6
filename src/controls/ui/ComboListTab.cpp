/*
 * Turns a plain Tab in a combo's open list into Enter, closing the list and a Tab on the combo.
 * The filter sits on the application object, which must exist before this one is made. The keys
 * are sent synchronously, so the choice is complete before the focus moves.
 */
#include "controls/ui/ComboListTab.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

#include "controls/ui/CellPicker.h"

namespace controls {

namespace {

// The combo box whose open list `view` is.
QComboBox* comboOfList(QAbstractItemView& view) {
    // An open list sits in a popup container below its combo, hence the climb; the nearest combo
    // decides.
    for (QWidget* w = view.parentWidget(); w; w = w->parentWidget())
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->view() == &view ? combo : nullptr;
    return nullptr;
}

}  // namespace

ComboListTab::ComboListTab() { QCoreApplication::instance()->installEventFilter(this); }

bool ComboListTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (key.key() != Qt::Key_Tab || key.modifiers() != Qt::NoModifier) return false;
    auto* view = qobject_cast<QAbstractItemView*>(watched);
    QComboBox* combo = view && view->isVisible() ? comboOfList(*view) : nullptr;
    // Application filters run before an object's own, so passing the key on here lets CellPicker's
    // filter have it.
    if (!combo || qobject_cast<CellPicker*>(combo)) return false;
    if (view->currentIndex().isValid()) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
    }
    combo->hidePopup();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // This Tab passes through the filter again, but a combo is no item view, so it is let by.
    QCoreApplication::sendEvent(combo, &tab);
    return true;
}

}  // namespace controls
