#pragma once

#include <QObject>
#include <optional>

#include "controls/DateTyping.h"

class QDateTimeEdit;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;

namespace controls {

// A date box takes a date as typed (DateTyping): a click selects the section under the mouse,
// digits replace it and go on to the next, and the box takes the date shown once its last
// section is typed. Leaving the box, Enter, a click on its arrow, a shortcut and any other key
// end the typing: a text that shows no date the box can take is refused with a message, the box
// showing its previous date again (and keeping the focus when it was leaving for another
// control). Boxes of another display format keep the toolkit's typing. F4 and Alt+Down drop the
// calendar of a box that has one.
class DateBoxTyping : public QObject {
    Q_OBJECT
public:
    // Owned by `box`.
    explicit DateBoxTyping(QDateTimeEdit& box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPress(const QKeyEvent& key);
    bool mousePress(const QMouseEvent& mouse);
    // The typing over the text shown, begun in the section at `position` when not under way.
    DateTyping* typing(int position);
    // Takes the date a text typed to its end shows; shows the text and its section.
    void typed();
    // Ends the typing; false when its text was refused.
    bool finish();

    QDateTimeEdit& box_;
    QLineEdit& edit_;
    std::optional<DateTyping> typing_;
};

// Every date box of the application, once polished, types as DateBoxTyping says, for as long
// as the object lives.
class DateBoxes : public QObject {
    Q_OBJECT
public:
    DateBoxes();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace controls
