#include "controls/ui/MdiChild.h"

#include <QEvent>
#include <QMdiSubWindow>

namespace controls {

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

}  // namespace controls
