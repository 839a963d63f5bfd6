#pragma once

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace controls {

// The checks a window runs when the user leaves one of its controls (a Validate that keeps
// the focus). A control's check runs when the focus moves from it to another control of the
// same window: not for a popup list or calendar, nor for another window. A refused value
// takes the focus back to the control once, with a queued call; until it is back no check
// runs, so two refusing controls never hand the focus to and fro.
class LeaveChecks : public QObject {
    Q_OBJECT
public:
    // Checks controls of `window`, which owns the object.
    explicit LeaveChecks(QWidget& window);

    // Runs `check` when the focus leaves `control`; false refuses the value.
    void watch(QWidget& control, std::function<bool()> check);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    QHash<QObject*, std::function<bool()>> checks_;
    bool busy_ = false;  // a check runs, or a refused control waits for the focus
};

}  // namespace controls
