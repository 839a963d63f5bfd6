#include "statements/ui/PairsPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/ui/Named.h"

namespace statements::ui {

using controls::named;

PairsPanel::PairsPanel(QTreeWidget*, QWidget* parent)
    : QWidget(parent),
      lstPerechi(named(new QTreeWidget, QStringLiteral("lstPerechi"))),
      cboRandUnu(named(new QComboBox, QStringLiteral("cboRandUnu"))),
      cboRandDoi(named(new QComboBox, QStringLiteral("cboRandDoi"))),
      cmdAddPereche(controls::button(QStringLiteral("cmdAddPereche"), QStringLiteral("Adaugare"))),
      cmdSavePereche(controls::button(QStringLiteral("cmdSavePereche"), QStringLiteral("Salvare"))),
      cmdStergePereche(
          controls::button(QStringLiteral("cmdStergePereche"), QStringLiteral("Stergere"))) {
    setObjectName(QStringLiteral("pctRanduriPerechi"));
}

void PairsPanel::loadForm(int code) { code_ = code; }

bool PairsPanel::eventFilter(QObject* watched, QEvent* event) {
    return QWidget::eventFilter(watched, event);
}

}  // namespace statements::ui
