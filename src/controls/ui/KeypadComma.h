#pragma once

class QLineEdit;

namespace controls {

// The keypad's decimal key types "," into the box, the Romanian decimal sign, whatever the
// keyboard layout sends for it.
void typeCommaFromKeypad(QLineEdit& edit);

}  // namespace controls
