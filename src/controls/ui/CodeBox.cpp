/*
 * Keeps a text box for codes and a combo in step. A change of the text moves the combo to the
 * matching entry, and so does the focus leaving the combo. Leaving the text box runs leave()
 * through LeaveChecks, which may respell the text and so move the combo again by the same signal.
 */
#include "controls/ui/CodeBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

#include "controls/AfiseazaMesaj.h"
#include "controls/TypedCode.h"
#include "controls/ui/LeaveChecks.h"

namespace controls {

CodeBox::CodeBox(QLineEdit& box, QComboBox& picker, LeaveChecks& checks, const QString& what,
                 CodeOf codeOf, Check check)
    : QObject(&box),
      box_(box),
      picker_(picker),
      what_(what),
      codeOf_(std::move(codeOf)),
      check_(std::move(check)) {
    box.setReadOnly(false);
    checks.watch(box, [this] { return leave(); });
    connect(&box, &QLineEdit::textChanged, this, &CodeBox::follow);
    picker.installEventFilter(this);
    // A combo that is not editable has no text part.
    if (picker.lineEdit()) picker.lineEdit()->installEventFilter(this);
}

bool CodeBox::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const QWidget* next = QApplication::focusWidget();
    // An opening list or a switch of windows takes the focus without the user being done with the
    // picker, and neither does a move between its own parts count as leaving.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
        (!next || (next != &picker_ && !picker_.isAncestorOf(next))))
        follow();
    return false;
}

// Compares exactly, letter case included; an empty code stands for no entry.
int CodeBox::entryOf(const QString& code) const {
    if (code.isEmpty()) return -1;
    for (int item = 0; item < picker_.count(); ++item)
        if (codeOf_(item) == code) return item;
    return -1;
}

void CodeBox::follow() { picker_.setCurrentIndex(entryOf(box_.text())); }

bool CodeBox::leave() {
    const QWidget* next = QApplication::focusWidget();
    // On the way to the picker a half-typed code is let through unchecked, as a choice there may
    // still replace it.
    if (next && (next == &picker_ || picker_.isAncestorOf(next))) return true;
    QStringList offered;
    for (int item = 0; item < picker_.count(); ++item) offered << codeOf_(item);
    TypedCode typed = typedCode(box_.text(), offered, what_);
    // The further check runs just for a code that typedCode accepted and that is not empty.
    if (typed.refusal.isEmpty() && check_ && !typed.code.isEmpty())
        typed.refusal = check_(typed.code);
    if (!accepted(typed.refusal)) return false;
    if (box_.text() != typed.code) box_.setText(typed.code);
    return true;
}

}  // namespace controls
