#include "statements/ui/AssociationPanel.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

namespace statements::ui {

AssociationPanel::AssociationPanel(QTreeWidget* tree, QWidget* parent)
    : QWidget(parent),
      pctConturi(new QWidget(this)),
      lstConturiNeasoc(new QTreeWidget(pctConturi)),
      cboContOperator(new QComboBox(pctConturi)),
      cboContTip(new QComboBox(pctConturi)),
      cmdContDreapta(new QPushButton(pctConturi)),
      cmdContStanga(new QPushButton(pctConturi)),
      lstConturiAsoc(new QTreeWidget(pctConturi)),
      pctAsocRanduri(new QWidget(this)),
      lstRanduriNeasoc(new QTreeWidget(pctAsocRanduri)),
      cboOperator(new QComboBox(pctAsocRanduri)),
      cmdDreapta(new QPushButton(pctAsocRanduri)),
      cmdStanga(new QPushButton(pctAsocRanduri)),
      cmdStergeAsoc(new QPushButton(pctAsocRanduri)),
      lstAsoc(new QTreeWidget(pctAsocRanduri)),
      tree_(tree) {
    setObjectName(QStringLiteral("pctASOC"));
}

void AssociationPanel::loadRow(std::int64_t idRow, int code, bool total) {
    idRow_ = idRow;
    code_ = code;
    pctAsocRanduri->setVisible(total);
    pctConturi->setVisible(!total);
}

}  // namespace statements::ui
