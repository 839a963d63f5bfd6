/*
 * Lets a window act on the MDI subwindow around it, which is its parent widget once the main
 * window has put it there. The exit button and Escape share one path: the key clicks the button,
 * and the click closes the window. The two event() helpers wait for ParentChange, as before that
 * there is no subwindow to work on.
 */
#include "controls/ui/MdiChild.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QVariant>

namespace controls {

namespace {

// Name of a dynamic property on the window; where it was never set, opensMaximised reads false.
const char* const kMaximised = "opensMaximised";

// Clicks the button on an Escape that reaches the window: one its controls left to it.
class EscapeClicks : public QObject {
public:
    // Being a child of the window, the filter goes with it.
    EscapeClicks(QWidget* window, QAbstractButton* button) : QObject(window), button_(button) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
        // click() does nothing on a disabled button, so Escape then closes nothing, though the key
        // is still used up.
        button_->click();
        return true;
    }

private:
    QAbstractButton* button_;
};

}  // namespace

void closeWindow(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

void closeOnExit(QWidget* window, QAbstractButton* exit) {
    QObject::connect(exit, &QAbstractButton::clicked, window, [window] { closeWindow(window); });
    new EscapeClicks(window, exit);
}

void keepFixedBorder(QWidget* window, QEvent* event) {
    if (event->type() != QEvent::ParentChange) return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

// Each move into a subwindow makes a new connection with its own `first` flag; it ends when the
// window or the subwindow is destroyed.
void onReactivation(QWidget* window, QEvent* event, std::function<void()> activated) {
    if (event->type() != QEvent::ParentChange) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!frame) return;
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, window,
                     [activated = std::move(activated), first = true](
                         Qt::WindowStates old, Qt::WindowStates now) mutable {
                         // Only the step from inactive to active counts: maximising an active
                         // subwindow also signals, but it was active before and is passed over.
                         if (!(now & Qt::WindowActive) || (old & Qt::WindowActive)) return;
                         if (first)
                             first = false;
                         else
                             activated();
                     });
}

void openMaximised(QWidget* window) { window->setProperty(kMaximised, true); }

bool opensMaximised(const QWidget* window) { return window->property(kMaximised).toBool(); }

}  // namespace controls
