#pragma once

#include <QString>

#include "controls/GridColumn.h"
#include "platform/Variant.h"

// Text forms of grid cells: shown, and typed into an editor.
namespace controls {

// The text a column shows for a stored value: the value list's text, else "Da"/"Nu" for a yes/no
// value, else the same mask for any secret, else the value through the column's mask, else the
// value's own text; Null and Empty show empty.
QString cellText(const platform::Variant& value, const GridColumn& column);

// The text an editor starts from: the value's own text (Romanian number and date forms).
QString editText(const platform::Variant& value);

// The value to store for a typed text in a column of the given declared type: empty text gives
// Null; a number column takes a Romanian number, a date column a date, a yes/no column -1/0
// from True/False; any other text is stored as typed.
platform::Variant valueFromText(const QString& text, const QString& declaredType);

// A column of that declared type holds numbers.
bool isNumberField(const QString& declaredType);
// A column of that declared type holds yes/no values.
bool isYesNoField(const QString& declaredType);

}  // namespace controls
