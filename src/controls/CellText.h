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
// from True/False; any other text stays the text typed (keptValue refuses it in a number or a
// date field).
platform::Variant valueFromText(const QString& text, const QString& declaredType);

// What a cell keeps of a value meant for it: the value, or why the column cannot hold it.
struct KeptValue {
    platform::Variant value;
    QString refusal;  // empty when the value is kept
};

// A value for a cell of the column, its field of the given declared type: a text valueFromText
// could not read is refused in a number or a date field. An amount column (amountColumn) keeps an
// emptied cell as 0 and a number as readAmount keeps it, refusing others as amountRefusal does;
// any other number field that is NOT NULL keeps an emptied cell as 0.
KeptValue keptValue(const platform::Variant& value, const GridColumn& column,
                    const QString& declaredType, bool notNull = false);

// The refusal of a typed text that is no date.
QString noDateRefusal();

// A number field shown in the named format "Standard" holds lei.
bool amountColumn(const GridColumn& column, const QString& declaredType);

// A column of that declared type holds numbers.
bool isNumberField(const QString& declaredType);
// A column of that declared type holds yes/no values.
bool isYesNoField(const QString& declaredType);

}  // namespace controls
