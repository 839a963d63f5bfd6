/*
 * Turns a command's window mode into a window on the screen. open() first looks for an instance
 * with the same key where the mode is a single child or a single window, and otherwise calls the
 * factory and hands the result to showChild, showWindow or runModal. The key travels as a dynamic
 * property of the window itself, so finding it again needs no table of keys. Separate windows
 * without an owner are also held in separate_, as the main window does not delete them.
 */
#include "shell/ui/WindowModes.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <stdexcept>

#include "controls/ui/MdiCentring.h"
#include "controls/ui/MdiChild.h"
#include "platform/WaitCursor.h"
#include "platform/ui/WidgetDialogs.h"

namespace shell {

namespace {

const char* const kKey = "windowKey";

}  // namespace

WindowModes::WindowModes(QMainWindow& main, QMdiArea& area) : main_(main), area_(area) {}

void WindowModes::open(controls::WindowMode mode, const QString& key,
                       const controls::WindowFactory& create) {
    using controls::WindowMode;
    switch (mode) {
        case WindowMode::SingleChild:
            if (QMdiSubWindow* open = openChild(key)) {
                // Activating a minimised child would leave it an icon, so it is restored first.
                if (open->isMinimized()) open->showNormal();
                area_.setActiveSubWindow(open);
            } else {
                const platform::WaitCursor wait;
                showChild(create(), key);
            }
            return;
        case WindowMode::NewChild:
            showChild(create(), QString());
            return;
        case WindowMode::SingleWindow:
        case WindowMode::SingleWindowOwned:
            if (QWidget* open = openWindow(key)) {
                open->raise();
                open->activateWindow();
            } else {
                const platform::WaitCursor wait;
                showWindow(create(), key, mode == WindowMode::SingleWindowOwned);
            }
            return;
        case WindowMode::NewWindow:
        case WindowMode::NewWindowOwned:
            showWindow(create(), QString(), mode == WindowMode::NewWindowOwned);
            return;
        case WindowMode::NewModal:
        case WindowMode::NewModalOwned:
            runModal(create(), mode == WindowMode::NewModalOwned);
            return;
        case WindowMode::SingleModalOwned: {
            // The inner block ends the wait cursor once the dialog is built; otherwise it would
            // stay over the dialog for as long as that runs.
            QWidget* window = nullptr;
            {
                const platform::WaitCursor wait;
                window = create();
            }
            runModal(window, true);
            return;
        }
        case WindowMode::None:
            break;
    }
    // Reached by WindowMode::None; every window mode above returns.
    throw std::logic_error("a command without a window way opens no window");
}

void WindowModes::closeSeparateWindows() {
    for (const QPointer<QWidget>& window : separate_) {
        if (window) window->close();
        // With WA_DeleteOnClose, close() leaves the deletion to the event loop, so an accepted
        // window may still exist here too. If it is already gone, the pointer is null and delete
        // does nothing.
        delete window.data();  // the program is ending: one that refused goes all the same
    }
    separate_.clear();
}

QMdiSubWindow* WindowModes::openChild(const QString& key) const {
    // A child shown without a key has no such property and reads as an empty string, so `key` must
    // not be empty.
    for (QMdiSubWindow* sub : area_.subWindowList())
        if (sub->property(kKey).toString() == key) return sub;
    return nullptr;
}

QWidget* WindowModes::openWindow(const QString& key) const {
    const auto isOpen = [&key](const QWidget* window) {
        return window && window->isWindow() && window->isVisible() &&
               window->property(kKey).toString() == key;
    };
    // Windows without an owner are in separate_, owned ones are direct children of the main
    // window; both places are searched. The isWindow test passes over the main window's ordinary
    // child widgets.
    for (const QPointer<QWidget>& window : separate_)
        if (isOpen(window)) return window;
    for (QWidget* owned : main_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (isOpen(owned)) return owned;
    return nullptr;
}

void WindowModes::showChild(QWidget* window, const QString& key) {
    if (!window) return;  // its loading failed, and it said so
    const bool maximised = controls::opensMaximised(window);
    QMdiSubWindow* sub = area_.addSubWindow(window);
    // Set on the frame: closing it deletes it together with the window inside, and the key is then
    // free for a new instance.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (!key.isEmpty()) sub->setProperty(kKey, key);
    if (maximised) {
        sub->showMaximized();
    } else {
        controls::centreInArea(*sub);
        sub->show();
    }
    area_.setActiveSubWindow(sub);
    // Opened while the main window is not yet active again (a message box just closed): the
    // focus kept here makes the new child, not the last one, active when the main window is.
    if (!main_.isActiveWindow()) sub->setFocus();
}

void WindowModes::showWindow(QWidget* window, const QString& key, bool owned) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!key.isEmpty()) window->setProperty(kKey, key);
    if (owned) {
        // Setting a parent resets the window flags, so they are passed again, with Qt::Window to
        // keep it a top-level window and not a widget inside the main one. It also hides the
        // window, so show() has to come later.
        window->setParent(&main_, window->windowFlags() | Qt::Window);
    } else {
        // Entries of windows closed since are dropped here, which keeps the list from growing with
        // each opening.
        std::erase_if(separate_, [](const QPointer<QWidget>& w) { return w.isNull(); });
        separate_.emplace_back(window);
    }
    controls::centreOverArea(*window, area_);
    window->show();
}

void WindowModes::runModal(QWidget* window, bool owned) {
    // Ownership is taken before the type test, so a window that is no dialog is deleted when the
    // exception leaves.
    std::unique_ptr<QWidget> keep(window);
    auto* dialog = qobject_cast<QDialog*>(window);
    if (!dialog) throw std::logic_error("a modal way needs a dialog");
    if (owned) dialog->setParent(&main_, dialog->windowFlags());
    // Deletion on close would destroy the dialog a second time, beside `keep`.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);  // deleted here
    platform::execModal(*dialog);
}

}  // namespace shell
