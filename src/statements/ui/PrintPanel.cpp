/*
 * Builds the panel that evaluates, corrects and prints one form over a period, and hands its three
 * buttons to the functions that do the work. The panel keeps no form code of its own: each click
 * reads it from the current node of the shared tree, so a node must be selected before a button is
 * used. Calculation takes both ends of the period, while the listing takes only its last day.
 * Failures of the calculation are caught here.
 */
#include "statements/ui/PrintPanel.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/Named.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "statements/Evaluation.h"
#include "statements/StepError.h"
#include "statements/ui/DesignerPanels.h"
#include "statements/ui/DesignerTree.h"
#include "statements/ui/StatementListing.h"
#include "statements/ui/frmModifFormular.h"

namespace statements::ui {

using controls::button;
using controls::named;

PrintPanel::PrintPanel(QTreeWidget* tree, QWidget* parent)
    : QWidget(parent),
      fraTiparire(named(new QGroupBox(QStringLiteral("Tiparire")), QStringLiteral("fraTiparire"))),
      dtDataDeLa(controls::dateBox(QStringLiteral("dtDataDeLa"))),
      dtDataPanaLa(controls::dateBox(QStringLiteral("dtDataPanaLa"))),
      cmdRecalcul(button(QStringLiteral("cmdRecalcul"), QStringLiteral("Calc&ul"))),
      cmdModificare(button(QStringLiteral("cmdModificare"), QStringLiteral("&Modificare"))),
      cmdOK(button(QStringLiteral("cmdOK"), QStringLiteral("&Listare"))),
      tree_(tree) {
    setObjectName(QStringLiteral("pctTiparire"));
    const data::Period year = data::fiscalYearInForce();
    dtDataDeLa->setDate(year.first);
    dtDataPanaLa->setDate(year.last);

    // The widgets are created without a parent here; the layouts put them under the group box and
    // the panel, which then delete them.
    auto* perioada = new QFormLayout(fraTiparire);
    perioada->addRow(QStringLiteral("Data de la :"), dtDataDeLa);
    perioada->addRow(QStringLiteral("pana la :"), dtDataPanaLa);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdRecalcul, cmdModificare, cmdOK}) buttons->addWidget(b);
    perioada->addRow(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fraTiparire);
    layout->addStretch();

    connect(cmdRecalcul, &QPushButton::clicked, this, &PrintPanel::cmdRecalcul_Click);
    connect(cmdModificare, &QPushButton::clicked, this, &PrintPanel::cmdModificare_Click);
    connect(cmdOK, &QPushButton::clicked, this, &PrintPanel::cmdOK_Click);
}

// The form's code is the number held in the key of the current node, read afresh at each call.
int PrintPanel::code() const { return static_cast<int>(keyNumber(nodeKey(tree_->currentItem()))); }

// The period as the pickers show it, the opening from the first day's year; a failure in the
// system box naming the step's line, else what the evaluation tells (notesMessage).
void PrintPanel::cmdRecalcul_Click() {
    EvaluationRequest cerere;
    cerere.code = code();
    cerere.openingYear = dtDataDeLa->date().year();
    cerere.first = dtDataDeLa->date();
    cerere.last = dtDataPanaLa->date();
    cerere.constants = true;
    cerere.user = data::NumeUtilizator;
    // Stays empty when the evaluation throws, so a failure shows its own report and no second
    // message follows it.
    QString note;
    try {
        platform::db::Connection db = designerConnection();
        note = notesMessage(evaluateForm(db, cerere));
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::designerErrorReport(
            e, QStringLiteral("InsertBilantInTemp"), kDesignerForm, stepLine(e)));
    }
    if (!note.isEmpty()) controls::AfiseazaMesaj(note, platform::kMsgExclamation);
}

void PrintPanel::cmdModificare_Click() { modificaFormular(code(), this); }

// The current node is dereferenced for the title, so it must exist. Only the last day of the
// period is passed on.
void PrintPanel::cmdOK_Click() {
    listarebilant(code(), tree_->currentItem()->text(0), dtDataPanaLa->date());
}

}  // namespace statements::ui
