#include "controls/ui/MdiChild.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QVariant>

namespace controls {

namespace {

const char* const kMaximised = "opensMaximised";

}  // namespace

void closeWindow(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

void keepFixedBorder(QWidget* window, QEvent* event) {
    if (event->type() != QEvent::ParentChange) return;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void onReactivation(QWidget* window, QEvent* event, std::function<void()> activated) {
    if (event->type() != QEvent::ParentChange) return;
    auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (!frame) return;
    QObject::connect(frame, &QMdiSubWindow::windowStateChanged, window,
                     [activated = std::move(activated), first = true](
                         Qt::WindowStates old, Qt::WindowStates now) mutable {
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
