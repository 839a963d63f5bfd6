#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QString>

namespace controls {

// The typed-in lists, their ranges and the date boxes of the report request windows.

// A named list the user may type into, what is typed never added to its entries; with
// `characters`, a WideListCombo that wide.
QComboBox* typedList(const QString& name, int characters = 0);

// A named date box in `format`, with a calendar to pick from; its date is set by the window.
QDateEdit* datePicker(const QString& name, const QString& format = QStringLiteral("dd/MM/yyyy"));

// Two lists captioned `from` and `to`, one above the other, the lists taking the width.
QGridLayout* rangeOf(QComboBox* first, QComboBox* last,
                     const QString& from = QStringLiteral("De la"),
                     const QString& to = QStringLiteral("la"));

}  // namespace controls
