/*
 * Finds the host by casting the top-level window of the calling widget, then passes the request on
 * to it. Both functions throw std::logic_error when that window is no WindowHost, so a widget must
 * already sit inside the main window when it calls them, not while it still has no parent.
 */
#include "controls/ui/WindowHost.h"

#include <QWidget>
#include <stdexcept>

namespace controls {

void openWindow(const QWidget& from, WindowMode mode, const QString& key,
                const WindowFactory& create) {
    auto* host = dynamic_cast<WindowHost*>(from.window());
    if (!host) throw std::logic_error("a window that no main window holds opens no window");
    host->openWindow(mode, key, create);
}

void openCommandWindow(const QWidget& from, const QString& name) {
    auto* host = dynamic_cast<WindowHost*>(from.window());
    if (!host) throw std::logic_error("a window that no main window holds opens no window");
    host->openCommandWindow(name);
}

}  // namespace controls
