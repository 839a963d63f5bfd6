/*
 * Runs a control's check from its focus-out event and, on refusal, queues the focus's return.
 */
#include "controls/ui/LeaveChecks.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace controls {

LeaveChecks::LeaveChecks(QWidget& window) : QObject(&window), window_(window) {}

void LeaveChecks::watch(QWidget& control, std::function<bool()> check) {
    // Watching a control again replaces its check.
    checks_.insert(&control, std::move(check));
    control.installEventFilter(this);
}

bool LeaveChecks::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::FocusOut || busy_) return false;
    const auto check = checks_.constFind(watched);
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    // Qt has already set the new focus widget when FocusOut arrives, so this is where the focus is
    // going.
    const QWidget* next = QApplication::focusWidget();
    if (check == checks_.cend() || reason == Qt::PopupFocusReason ||
        reason == Qt::ActiveWindowFocusReason || !next || !window_.isAncestorOf(next))
        return false;
    // Set before the check, which may move the focus itself, for instance by showing a message
    // box.
    busy_ = true;
    if ((*check)()) {
        busy_ = false;
        return false;
    }
    // The focus comes back after the move under way has ended; leaving the control it
    // comes from checks nothing.
    QTimer::singleShot(0, this,
                       [this, control = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                           if (control) control->setFocus();
                           busy_ = false;
                       });
    // The focus-out is let through even after a refusal, so the control still sees it.
    return false;
}

}  // namespace controls
