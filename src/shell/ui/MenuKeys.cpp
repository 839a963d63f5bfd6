#include "shell/ui/MenuKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>

namespace shell {

namespace {

QString mnemonicText(const QWidget& widget) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&widget); label && label->buddy())
        return label->text();
    return {};
}

// The keys that reach `widget`: its mnemonic and, for a button, its own key.
bool answers(const QWidget& widget, const QKeySequence& key) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget);
        button && !button->shortcut().isEmpty() && button->shortcut() == key)
        return true;
    const QString text = mnemonicText(widget);
    return !text.isEmpty() && QKeySequence::mnemonic(text) == key;
}

}  // namespace

MenuKeys::MenuKeys(QMainWindow& main, QMdiArea& area) : QObject(&main), main_(main), area_(area) {
    // Shortcuts reach their owners and keys the focus, both anywhere in the window.
    QCoreApplication::instance()->installEventFilter(this);
}

bool MenuKeys::inMainWindow(const QObject* watched) const {
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return widget && widget->window() == &main_;
}

// The one enabled widget in sight in the active child that answers `key`; null for none or
// several.
QWidget* MenuKeys::childTarget(const QKeySequence& key) const {
    const QMdiSubWindow* child = area_.activeSubWindow();
    if (!child || !child->widget()) return nullptr;
    QWidget* found = nullptr;
    for (QWidget* widget : child->widget()->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || !answers(*widget, key)) continue;
        if (found) return nullptr;
        found = widget;
    }
    return found;
}

// The enabled menu of the menu bar whose mnemonic is `key`; null for none.
QAction* MenuKeys::menuOf(const QKeySequence& key) const {
    for (QAction* menu : main_.menuBar()->actions()) {
        if (menu->isEnabled() && menu->isVisible() && QKeySequence::mnemonic(menu->text()) == key)
            return menu;
    }
    return nullptr;
}

// Opens `menu` with its first item active, as a menu opened from the keyboard opens: Enter
// chooses that item. The menu takes it as the Down key does, which opens no submenu.
void MenuKeys::openMenu(QAction* menu) {
    main_.menuBar()->setActiveAction(menu);
    if (QMenu* items = menu->menu(); items && items->isVisible() && !items->activeAction()) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(items, &down);
    }
}

bool MenuKeys::takeShortcut(const QKeySequence& key) {
    if (QAction* menu = menuOf(key)) {
        openMenu(menu);
        return true;
    }
    QWidget* target = childTarget(key);
    if (!target) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(target))
        button->click();
    else
        qobject_cast<QLabel*>(target)->buddy()->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void MenuKeys::openFirstMenu() {
    for (QAction* menu : main_.menuBar()->actions()) {
        if (menu->isEnabled() && menu->isVisible()) {
            openMenu(menu);
            return;
        }
    }
}

bool MenuKeys::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Shortcut:
            return inMainWindow(watched) &&
                   takeShortcut(static_cast<QShortcutEvent*>(event)->key());
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress: {
            if (!inMainWindow(watched)) return false;
            const auto* key = static_cast<QKeyEvent*>(event);
            altAlone_ = key->key() == Qt::Key_Alt &&
                        (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
            if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_F10 &&
                key->modifiers() == Qt::NoModifier) {
                openFirstMenu();
                return true;
            }
            return false;
        }
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!altAlone_ || key->key() != Qt::Key_Alt || !inMainWindow(watched)) return false;
            altAlone_ = false;
            openFirstMenu();
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::WindowDeactivate:  // Alt went with a key of the window manager
            altAlone_ = false;
            return false;
        default:
            return false;
    }
}

}  // namespace shell
