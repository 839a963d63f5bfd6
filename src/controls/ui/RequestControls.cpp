#include "controls/ui/RequestControls.h"

#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"

namespace controls {

QComboBox* typedList(const QString& name, int characters) {
    auto* combo = named(characters > 0 ? new WideListCombo(characters) : new QComboBox, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QDateEdit* datePicker(const QString& name, const QString& format) {
    auto* picker = named(new QDateEdit, name);
    picker->setDisplayFormat(format);
    picker->setCalendarPopup(true);
    return picker;
}

}  // namespace controls
