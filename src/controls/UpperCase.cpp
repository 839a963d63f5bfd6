/*
 * Rewrites the text in place during validation and answers Acceptable for any input, so no
 * keystroke is refused.
 */
#include "controls/UpperCase.h"

#include "platform/RoText.h"

namespace controls {

UpperCaseValidator::UpperCaseValidator(QObject* parent) : QValidator(parent) {}

QValidator::State UpperCaseValidator::validate(QString& input, int&) const {
    input = platform::roUpper(input);
    return Acceptable;
}

}  // namespace controls
