/*
 * Lays a typing session over a date box by filtering the events of the box and of its inner line
 * edit. Keys and clicks start or feed the session through typing(), typed() puts its text and
 * selection into the edit, and finish() closes it before an event that would act on the box's
 * date. The session counts only while its text equals the edit's, so a text changed from elsewhere
 * makes it stale. DateBoxes attaches one filter to each box as it is polished.
 */
#include "controls/ui/DateBoxTyping.h"

#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

#include "controls/AfiseazaMesaj.h"

namespace controls {

namespace {

// A modifier pressed alone must not end the typing, since it may only be the start of a
// combination.
bool modifierOnly(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_NumLock;
}

// F4 and Alt+Down drop a box's calendar, as they drop a combo's list.
bool dropsCalendar(const QKeyEvent& key) {
    return (key.key() == Qt::Key_F4 && !(key.modifiers() & Qt::AltModifier)) ||
           (key.key() == Qt::Key_Down && (key.modifiers() & Qt::AltModifier));
}

// Opens the box's calendar as a click on its arrow does: the toolkit gives it no key.
void dropCalendar(QDateTimeEdit& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        box.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, box.mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // This press passes through DateBoxTyping's own filter too; keyPress has already finished the
    // typing, so it goes on to the box.
    QCoreApplication::sendEvent(&box, &press);
}

bool shortcut(const QKeyEvent& key) {
    if (modifierOnly(key.key())) return false;
    return (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) ||
           (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35);
}

}  // namespace

// The edit is found by the toolkit's internal name for it and dereferenced at once, so the box
// must have that direct child.
DateBoxTyping::DateBoxTyping(QDateTimeEdit& box)
    : QObject(&box),
      box_(box),
      edit_(*box.findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"),
                                       Qt::FindDirectChildrenOnly)) {
    box_.installEventFilter(this);
    edit_.installEventFilter(this);
}

bool DateBoxTyping::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            return watched == &box_ && keyPress(*static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == &edit_) return mousePress(*static_cast<QMouseEvent*>(event));
            // A press on the box outside its text, such as on the arrow, is swallowed when the
            // typed date is refused, so no calendar opens on it.
            return !finish();
        case QEvent::ShortcutOverride:
            // A shortcut (a button's mnemonic) sees the date typed, or nothing when refused.
            if (watched == &box_ && shortcut(*static_cast<QKeyEvent*>(event)) && !finish()) {
                event->accept();
                return true;
            }
            return false;
        // The wheel steps the date the box holds, so the typed one has to be taken first.
        case QEvent::Wheel:
            return !finish();
        case QEvent::FocusOut:
            if (watched == &box_ && !finish()) {
                // Switching windows or opening a popup does not pull the focus back. For other
                // reasons the return is queued, because the focus change is still in progress
                // here.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                    QTimer::singleShot(0, &box_, [box = QPointer<QDateTimeEdit>(&box_)] {
                        if (box) box->setFocus();
                    });
            }
            return false;
        default:
            return false;
    }
}

bool DateBoxTyping::keyPress(const QKeyEvent& key) {
    if (modifierOnly(key.key())) return false;
    const bool plain = !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const QString text = key.text();
    if (plain && !box_.isReadOnly() && text.size() == 1) {
        // A selected section leaves the cursor at its end: with the month of "12.05.2024" selected
        // the cursor is at 5, but the section starts at 3.
        const int at = edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
        if (DateTyping* typing = this->typing(at); typing && typing->type(text.at(0))) {
            typed();
            return true;
        }
    }
    const bool arrow = key.key() == Qt::Key_Left || key.key() == Qt::Key_Right;
    // Left and Right move between sections only while a session is under way; otherwise they fall
    // through to the box.
    if (plain && arrow && typing_ && typing_->text() == edit_.text()) {
        typing_->step(key.key() == Qt::Key_Left ? -1 : 1);
        typed();
        return true;
    }
    // A refused date uses up the key, so Enter or Tab does nothing further; after an accepted one
    // the key goes on to the box.
    if (!finish()) return true;
    if (!dropsCalendar(key) || !box_.calendarPopup() || box_.isReadOnly()) return false;
    dropCalendar(box_);
    return true;
}

bool DateBoxTyping::mousePress(const QMouseEvent& mouse) {
    if (mouse.button() != Qt::LeftButton || !box_.isEnabled()) return false;
    const int at = edit_.cursorPositionAt(mouse.position().toPoint());
    DateTyping* typing = this->typing(at);
    if (!typing) return false;
    // typing() uses the position only when it begins a session, so one already under way has to be
    // moved to the clicked section.
    typing->moveTo(at);
    if (!box_.hasFocus()) box_.setFocus(Qt::MouseFocusReason);
    typed();
    return true;
}

DateTyping* DateBoxTyping::typing(int position) {
    if (!typing_ || typing_->text() != edit_.text())
        typing_ = DateTyping::over(box_.displayFormat(), edit_.text(), position);
    // The pointer leads into typing_ and dies with its reset, so it must not be used after typed()
    // or finish().
    return typing_ ? &*typing_ : nullptr;
}

void DateBoxTyping::typed() {
    // A complete but refused date gives no message here; it stays on show until finish() judges
    // it. setDate comes before the text is written because it can rewrite the edit itself.
    if (typing_->atEnd() && typing_->refusal(box_.minimumDate(), box_.maximumDate()).isEmpty())
        box_.setDate(typing_->date());
    if (!typing_) return;  // the date's handlers ended the typing
    // Keeps the box from hearing of the half-typed text and parsing it.
    const QSignalBlocker blocker(edit_);
    if (edit_.text() != typing_->text()) {
        // The box's own check would turn a text of no date into a neighbouring one.
        const QValidator* check = edit_.validator();
        edit_.setValidator(nullptr);
        edit_.setText(typing_->text());
        edit_.setValidator(check);
    }
    edit_.setSelection(typing_->sectionStart(), typing_->sectionLength());
}

bool DateBoxTyping::finish() {
    if (!typing_) return true;
    const DateTyping typing = *typing_;
    // Reset before setDate and the message, whose handlers or focus changes can call finish()
    // again; the nested call then finds nothing to do.
    typing_.reset();
    // Something else has replaced the text, so the session is dropped without touching the date.
    if (typing.text() != edit_.text()) return true;
    const QString refusal = typing.refusal(box_.minimumDate(), box_.maximumDate());
    if (refusal.isEmpty()) box_.setDate(typing.date());
    box_.setDate(box_.date());  // shows the date held again
    if (box_.hasFocus()) box_.setCurrentSectionIndex(typing.section());
    return accepted(refusal);
}

// The filter sits on the application object, which must exist before this is constructed.
DateBoxes::DateBoxes() { QCoreApplication::instance()->installEventFilter(this); }

bool DateBoxes::eventFilter(QObject* watched, QEvent* event) {
    // A box can be polished more than once; the child lookup keeps it from getting a second
    // filter.
    if (event->type() == QEvent::Polish)
        if (auto* box = qobject_cast<QDateTimeEdit*>(watched);
            box && !box->findChild<DateBoxTyping*>(QString(), Qt::FindDirectChildrenOnly))
            new DateBoxTyping(*box);
    return false;
}

}  // namespace controls
