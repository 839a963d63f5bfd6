#pragma once

#include <functional>

class QAbstractButton;
class QEvent;
class QWidget;

namespace controls {

// Helpers for a window that the main window shows inside an MDI subwindow.

// Closes the subwindow that holds the window, or the window itself when it has none.
void closeWindow(QWidget* window);

// Makes `exit` the window's way out: its click closes the window, and Escape pressed in the
// window, where no control of it takes the key (an open list or calendar closes first), clicks it.
void closeOnExit(QWidget* window, QAbstractButton* exit);

// Called from the window's event(): once the window is put into a subwindow, gives that
// subwindow a fixed border with a close box and no minimise or maximise box.
void keepFixedBorder(QWidget* window, QEvent* event);

// Called from the window's event(): once the window is put into a subwindow, runs `activated`
// each time that subwindow becomes the active one again, not the first time (which follows the
// window's loading).
void onReactivation(QWidget* window, QEvent* event, std::function<void()> activated);

// Called as the window is made: the main window shows it maximised rather than centred.
void openMaximised(QWidget* window);
bool opensMaximised(const QWidget* window);

}  // namespace controls
