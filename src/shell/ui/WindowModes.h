#pragma once

#include <QPointer>
#include <QString>
#include <vector>

#include "controls/ui/CommandTable.h"

class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace shell {

// Shows the windows of the main window's commands in their ways: MDI children of `area`,
// separate windows, and modal dialogs run through platform::Dialogs. A window of a single
// way is known by its key, whichever command opened it. A child made to open maximised
// (controls::openMaximised) is shown maximised, any other centred in the client area; a separate
// window opens over the middle of the client area.
class WindowModes {
public:
    WindowModes(QMainWindow& main, QMdiArea& area);

    // Shows the window `key` in `mode`; a single way brings an open instance to the front
    // instead of calling `create`. Modal ways return once the dialog is closed.
    void open(controls::WindowMode mode, const QString& key, const controls::WindowFactory& create);

    // Closes the separate windows still open that have no owner.
    void closeSeparateWindows();

private:
    QMdiSubWindow* openChild(const QString& key) const;
    QWidget* openWindow(const QString& key) const;
    void showChild(QWidget* window, const QString& key);
    void showWindow(QWidget* window, const QString& key, bool owned);
    void runModal(QWidget* window, bool owned);

    QMainWindow& main_;
    QMdiArea& area_;
    std::vector<QPointer<QWidget>> separate_;
};

}  // namespace shell
