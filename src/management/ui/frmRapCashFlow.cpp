/*
 * Lets the user choose two dates and runs the cash flow report on them. The constructor creates
 * the widgets, lays them out, connects the buttons and last calls Form_Load, which puts the fiscal
 * year's bounds in both date boxes. Each click on Ok hands the current dates to showCashFlow
 * together with the shared data environment, which must already exist; the dialog itself keeps no
 * result and stays open.
 */
#include "management/ui/frmRapCashFlow.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/FiscalYearInForce.h"
#include "management/ui/CashFlowRun.h"
#include "platform/Error.h"

namespace management::ui {

using controls::named;

frmRapCashFlow::frmRapCashFlow(QWidget* parent)
    : QDialog(parent),
      fraData(named(new QGroupBox(QStringLiteral("Peri&oada")), QStringLiteral("fraData"))),
      lblDatadela(named(new QLabel(QStringLiteral("De la")), QStringLiteral("lblDatadela"))),
      DTPickerdela(controls::dateBox(QStringLiteral("DTPickerdela"), QStringLiteral("dd/MM/yyyy"),
                                     QDate::currentDate())),
      lblDatapanala(named(new QLabel(QStringLiteral("la")), QStringLiteral("lblDatapanala"))),
      DTPickerla(controls::dateBox(QStringLiteral("DTPickerla"), QStringLiteral("dd/MM/yyyy"),
                                   QDate::currentDate())),
      cmdOK(controls::button(QStringLiteral("cmdOK"), QStringLiteral("Ok"))),
      cmdCancel(controls::button(QStringLiteral("cmdCancel"), QStringLiteral("Iesire"))) {
    setObjectName(QStringLiteral("frmRapCashFlow"));
    setWindowTitle(QStringLiteral("Cash Flow"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    controls::setWhiteBackground(*this);

    auto* period = new QHBoxLayout(fraData);
    period->addWidget(lblDatadela);
    period->addWidget(DTPickerdela);
    period->addWidget(lblDatapanala);
    period->addWidget(DTPickerla);
    period->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes exactly the size its contents ask for and can't be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(fraData);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdCancel}));

    connect(cmdOK, &QPushButton::clicked, this, &frmRapCashFlow::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last because it writes to the date boxes; today's date, given to them above, is
    // replaced before the window is shown.
    Form_Load();
}

void frmRapCashFlow::Form_Load() {
    DTPickerdela->setEnabled(true);
    DTPickerla->setEnabled(true);
    const data::Period year = data::fiscalYearInForce();
    DTPickerdela->setDate(year.first);
    DTPickerla->setDate(year.last);
}

void frmRapCashFlow::cmdOK_Click() {
    // The pointer is dereferenced below, so a null one ends the click with an error message and
    // the dialog stays open.
    if (!data::DataEnvSocietate) {
        controls::AfiseazaEroare(
            platform::Error(platform::kErrObjectNotSet,
                            QStringLiteral("Object variable or With block variable not set")),
            QStringLiteral("cmdOK_Click"), platform::ObjectKind::Form, objectName(), 30);
        return;
    }
    // The returned balances are not needed here: showCashFlow reports its own errors and shows its
    // own preview or message.
    showCashFlow(*data::DataEnvSocietate, DTPickerdela->date(), DTPickerla->date());
}

}  // namespace management::ui
