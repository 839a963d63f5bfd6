#pragma once

#include <Qt>
#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QWidget;

// The "Important !" heading and explanation at the top of the period-end windows.
namespace closing::ui {

enum class HeadingColour { LightRed, Red, Orange };

// The heading in bold (keeping the label's font otherwise), in `colour`.
void importantHeading(QLabel& label, HeadingColour colour);

// The explanation: read-only and never focused, in the window-background colour on the
// desktop colour, its lines unwrapped and the box just large enough for them.
void explanationBox(QPlainTextEdit& box);

// Lays the window out in one column of fixed size: the heading, the explanation, `body` (each
// widget with `bodyAlignment`) and the strip of `buttons` at the right.
void layOutNoteWindow(QWidget& window, QLabel& heading, QPlainTextEdit& explanation,
                      std::initializer_list<QWidget*> body, std::initializer_list<QWidget*> buttons,
                      Qt::Alignment bodyAlignment = {});

}  // namespace closing::ui
