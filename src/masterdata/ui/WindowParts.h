#pragma once

#include <QString>
#include <span>
#include <vector>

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

// The widths (pixels) that hold that many characters in each of the table's first columns, never
// less than the column's caption.
std::vector<int> columnWidths(const QTableView& table, std::span<const int> characters);
// Gives the table's first columns those widths.
void setColumnWidths(QTableView& table, std::span<const int> characters);

}  // namespace masterdata
