/*
 * Builds the editable combos and the two-row grid that captions a pair of them.
 */
#include "controls/ui/RequestControls.h"

#include <QLabel>

#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"

namespace controls {

QComboBox* typedList(const QString& name, int characters) {
    // Zero or a negative count gives a plain QComboBox, which Qt sizes by its own rules.
    auto* combo = named(characters > 0 ? new WideListCombo(characters) : new QComboBox, name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

// The returned layout has no parent: the caller must install it on a widget, and the labels made
// here get their parent only then.
QGridLayout* rangeOf(QComboBox* first, QComboBox* last, const QString& from, const QString& to) {
    auto* range = new QGridLayout;
    range->addWidget(new QLabel(from), 0, 0);
    range->addWidget(first, 0, 1);
    range->addWidget(new QLabel(to), 1, 0);
    range->addWidget(last, 1, 1);
    range->setColumnStretch(1, 1);
    return range;
}

}  // namespace controls
