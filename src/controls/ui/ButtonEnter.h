#pragma once

#include <QObject>

namespace controls {

// Enter (Return or the keypad's Enter) on any push or tool button of the application that has
// the focus presses it, as Space does, for as long as the object lives.
class ButtonEnter : public QObject {
    Q_OBJECT
public:
    ButtonEnter();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace controls
