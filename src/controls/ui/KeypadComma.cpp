/*
 * Swaps the keypad's period or comma key for a comma by filtering a line edit's key presses; the
 * same keys on the main keyboard pass through.
 */
#include "controls/ui/KeypadComma.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace controls {

namespace {

class KeypadComma : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!(key->modifiers() & Qt::KeypadModifier) ||
            (key->key() != Qt::Key_Period && key->key() != Qt::Key_Comma))
            return false;
        // insert replaces selected text, as typing would.
        static_cast<QLineEdit*>(watched)->insert(QStringLiteral(","));
        return true;
    }
};

}  // namespace

// The edit owns its filter.
void typeCommaFromKeypad(QLineEdit& edit) { edit.installEventFilter(new KeypadComma(&edit)); }

}  // namespace controls
