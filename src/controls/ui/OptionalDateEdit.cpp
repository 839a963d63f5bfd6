/*
 * Pairs a check box with a date edit so that the two together can hold no date. The check box
 * alone decides whether there is a date, and showDate brings the edit into line with it, switching
 * between last_ and the blank minimum. Both a tick by the user and a call of setDate end in
 * showDate.
 */
#include "controls/ui/OptionalDateEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

namespace controls {

namespace {

// The date edit's minimum stands for no date and shows as a blank.
const QDate kNoDate(1752, 9, 14);

}  // namespace

OptionalDateEdit::OptionalDateEdit(QWidget* parent)
    : QWidget(parent), check_(new QCheckBox), edit_(new QDateEdit), last_(QDate::currentDate()) {
    edit_->setCalendarPopup(true);
    edit_->setMinimumDate(kNoDate);
    // Qt shows this text while the edit holds its minimum date; an empty text would turn the
    // feature off, hence the space.
    edit_->setSpecialValueText(QStringLiteral(" "));
    edit_->setDate(kNoDate);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(check_);
    layout->addWidget(edit_, 1);
    setFocusProxy(check_);
    setTabOrder(check_, edit_);
    connect(check_, &QCheckBox::toggled, this, [this](bool held) {
        showDate(held);
        if (held) edit_->setFocus();
    });
    showDate(false);
}

std::optional<QDate> OptionalDateEdit::date() const {
    if (!check_->isChecked()) return std::nullopt;
    return edit_->date();
}

void OptionalDateEdit::setDate(const std::optional<QDate>& date) {
    if (date) last_ = *date;
    // Without the blocker a change of the tick would also run the toggled handler, which can move
    // the focus to the date edit.
    const QSignalBlocker blocker(check_);
    check_->setChecked(date.has_value());
    showDate(date.has_value());
}

void OptionalDateEdit::setDisplayFormat(const QString& format) { edit_->setDisplayFormat(format); }

QCheckBox* OptionalDateEdit::checkBox() const { return check_; }

QDateEdit* OptionalDateEdit::dateEdit() const { return edit_; }

void OptionalDateEdit::showDate(bool held) {
    // The test against kNoDate keeps a repeated call with false from overwriting last_ with the
    // blank date.
    if (!held && edit_->date() != kNoDate) last_ = edit_->date();
    edit_->setEnabled(held);
    edit_->setDate(held ? last_ : kNoDate);
}

}  // namespace controls
