/*
 * Walks the focus chain of a window and lists the widgets at which Tab would stop.
 */
#include "support/ui/TabChain.h"

#include <QWidget>

namespace testsupport {

QStringList tabChain(const QWidget& window) {
    QStringList chain;
    // The chain is a ring, so arriving back at the window ends the walk.
    for (const QWidget* w = window.nextInFocusChain(); w && w != &window;
         w = w->nextInFocusChain()) {
        if (!window.isAncestorOf(w) || !w->isVisibleTo(&window) || !w->isEnabled() ||
            !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        chain << (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                            : w->objectName());
    }
    return chain;
}

}  // namespace testsupport
