/*
 * Minimises the window's MDI subwindow on construction and on destruction shows it again,
 * maximised if it was so before, otherwise normal.
 */
#include "controls/ui/ListingAside.h"

#include <QMdiSubWindow>

namespace controls {

ListingAside::ListingAside(QWidget& window)
    : child_(qobject_cast<QMdiSubWindow*>(window.parentWidget())) {
    if (!child_) return;
    state_ = child_->windowState();
    child_->showMinimized();
}

ListingAside::~ListingAside() {
    if (!child_) return;
    if (state_ & Qt::WindowMaximized)
        child_->showMaximized();
    else
        child_->showNormal();
}

}  // namespace controls
