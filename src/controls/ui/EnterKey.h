#pragma once

#include <QKeyEvent>

namespace controls {

// Return or the keypad's Enter.
inline bool isEnterKey(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace controls
