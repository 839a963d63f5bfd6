#pragma once

class QLabel;
class QPlainTextEdit;

// The "Important !" heading and explanation at the top of the period-end windows.
namespace closing::ui {

enum class HeadingColour { LightRed, Red, Orange };

// The heading in bold (keeping the label's font otherwise), in `colour`.
void importantHeading(QLabel& label, HeadingColour colour);

// The explanation: read-only, in the window-background colour on the desktop colour, its lines
// unwrapped and the box just large enough for them.
void explanationBox(QPlainTextEdit& box);

}  // namespace closing::ui
