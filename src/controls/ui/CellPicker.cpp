#include "controls/ui/CellPicker.h"

#include <QAbstractItemView>
#include <QLineEdit>

#include "controls/ui/ComboFill.h"

namespace controls {

CellPicker::CellPicker(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    installAutoComplete(*this);
    hide();
}

void CellPicker::fill(const platform::db::Recordset& rows, const QString& listField,
                      const QString& boundColumn) {
    bindDataCombo(*this, rows, listField, boundColumn);
}

QString CellPicker::displayedText() const { return currentText(); }

int CellPicker::matchingItem() const {
    // An item spelt as typed (letter case aside) before one that differs in diacritics only.
    const int spelt = findText(currentText(), Qt::MatchFixedString);
    return spelt >= 0 ? spelt : findItemFolded(*this, currentText(), Qt::MatchFixedString);
}

bool CellPicker::matchesItem() const { return matchingItem() >= 0; }

QString CellPicker::boundText() const {
    const int item = matchingItem();
    return item < 0 ? QString() : itemData(item).toString();
}

void CellPicker::showOver(const QRect& cell) {
    setGeometry(cell);
    show();
    raise();
    setFocus();
    lineEdit()->selectAll();  // typing replaces the text
    showPopup();
}

}  // namespace controls
