#pragma once

#include <QString>
#include <span>

class QComboBox;
class QLineEdit;
class QTableView;

// Controls shared by the master-data windows.
namespace masterdata {

// A named edit box that turns what is typed into upper case.
QLineEdit* upperCaseBox(const QString& name, const QString& toolTip, int maxLength = 32767);

// The combo named and made editable: the user picks an entry or types a text of his own, which
// Enter never adds to the list.
QComboBox* editableCombo(QComboBox* combo, const QString& name, const QString& toolTip);

// Sets the widths of the table's first columns to hold that many characters each, never less
// than the column's caption.
void setColumnWidths(QTableView& table, std::span<const int> characters);

}  // namespace masterdata
