#pragma once

#include <functional>
#include <vector>

#include "controls/Condition.h"

class QWidget;

// The editors of a condition row's values.
namespace controls {

// An editor for a value of the field, starting at `value`: a combo of the value list when the
// field has a query (typed text allowed unless the field is list only), a date editor for a
// date (today when the value reads as no date), a line edit otherwise.
QWidget* valueEditor(const SearchField& field, const std::vector<ValueItem>& list,
                     const ConditionValue& value);

// The value an editor of valueEditor holds: an entry of the list (picked, or typed as its
// title) with its code, else the text; a date as dd.MM.yyyy.
ConditionValue editedValue(const QWidget& editor);

// Runs `changed` after every change of the editor's value.
void onValueEdited(QWidget& editor, const std::function<void()>& changed);

}  // namespace controls
