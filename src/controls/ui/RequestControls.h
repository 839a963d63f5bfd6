#pragma once

#include <QComboBox>
#include <QGridLayout>
#include <QString>

namespace controls {

// The typed-in lists and their ranges of the report request windows.

// A named list the user may type into, what is typed never added to its entries; with
// `characters`, a WideListCombo that wide.
QComboBox* typedList(const QString& name, int characters = 0);

// Two lists captioned `from` and `to`, one above the other, the lists taking the width.
QGridLayout* rangeOf(QComboBox* first, QComboBox* last,
                     const QString& from = QStringLiteral("De la"),
                     const QString& to = QStringLiteral("la"));

}  // namespace controls
