/*
 * One period window, with two date pickers and four buttons, serves both statements; the two
 * derived classes differ in name, title and form code. Calculating sends the code, the dates and
 * the user to evaluateForm, while printing passes the code and dates to ListareFormular without
 * evaluating anything. Correcting goes through modificaFormular, which computes the totals again,
 * and then prints. A print therefore needs an earlier calculation to have rows to show.
 */
#include "statements/ui/frmRapFormular.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/DataEnv.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "statements/Evaluation.h"
#include "statements/ui/StatementListing.h"
#include "statements/ui/frmModifFormular.h"

namespace statements::ui {

namespace {

using controls::button;
using controls::named;

// A new connection at each call, closed when the caller's variable goes out of scope, so the
// window holds none while it stays open.
platform::db::Connection conexiune() {
    return platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
}

// The buddy is what receives the focus when the label's "&" shortcut is pressed: "&De la" leads to
// DTPickerdela, while "La" has no shortcut.
QLabel* eticheta(const QString& text, const QString& name, QWidget* buddy) {
    auto* label = named(new QLabel(text), name);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

frmRapFormular::frmRapFormular(const StatementWindow& window, QWidget* parent)
    : QWidget(parent),
      CodFormular(window.code),
      Frame1(named(new QGroupBox(QStringLiteral("Perioada")), QStringLiteral("Frame1"))),
      DTPickerdela(controls::dateBox(QStringLiteral("DTPickerdela"))),
      DTPickerla(controls::dateBox(QStringLiteral("DTPickerla"))),
      cmdRecalcul(button(QStringLiteral("cmdRecalcul"), QStringLiteral("Calc&ul"))),
      cmdModificare(button(QStringLiteral("cmdModificare"), QStringLiteral("&Modificare"))),
      cmdOK(button(QStringLiteral("cmdOK"), QStringLiteral("&Listare"))),
      cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("I&esire"))) {
    setObjectName(window.name);
    setWindowTitle(window.caption);
    const data::Period year = data::fiscalYearInForce();
    DTPickerdela->setDate(year.first);
    DTPickerla->setDate(year.last);

    auto* perioada = new QGridLayout(Frame1);
    perioada->addWidget(eticheta(QStringLiteral("&De la"), QStringLiteral("Label1"), DTPickerdela),
                        0, 0);
    perioada->addWidget(DTPickerdela, 0, 1);
    perioada->addWidget(eticheta(QStringLiteral("La"), QStringLiteral("Label2"), DTPickerla), 0, 2);
    perioada->addWidget(DTPickerla, 0, 3);
    // The empty fifth column takes the spare width, so the labels and pickers stay together on the
    // left.
    perioada->setColumnStretch(4, 1);

    auto* layout = new QVBoxLayout(this);
    // Holds the window at its layout's size hint, so it can't be stretched.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Frame1);
    layout->addWidget(controls::buttonStrip({cmdRecalcul, cmdModificare, cmdOK, cmdCancel}));

    connect(cmdRecalcul, &QPushButton::clicked, this, &frmRapFormular::cmdRecalcul_Click);
    connect(cmdModificare, &QPushButton::clicked, this, &frmRapFormular::cmdModificare_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmRapFormular::cmdOK_Click);
    controls::closeOnExit(this, cmdCancel);
}

// keepFixedBorder sees the event first; the event then goes on to QWidget in every case, and
// QWidget's answer is the one returned.
bool frmRapFormular::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// The pickers' period as they stand, even with the first day after the last; then what the
// evaluation tells (notesMessage).
void frmRapFormular::cmdRecalcul_Click() {
    EvaluationRequest cerere;
    cerere.code = CodFormular;
    // The year of the first day, even when the period crosses into another: 1 July 2023 to 30 June
    // 2024 gives 2023.
    cerere.openingYear = DTPickerdela->date().year();
    cerere.first = DTPickerdela->date();
    cerere.last = DTPickerla->date();
    cerere.user = data::NumeUtilizator;
    // Declared outside the try so that it stays empty after a failure, which then shows the error
    // alone, and so that the message appears once the connection is closed.
    QString note;
    try {
        platform::db::Connection db = conexiune();
        note = notesMessage(evaluateForm(db, cerere));
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::designerErrorReport(
            e, QStringLiteral("InsertBilantInTemp"), QStringLiteral("frmModifFormular")));
    }
    if (!note.isEmpty()) controls::AfiseazaMesaj(note, platform::kMsgExclamation);
}

// Corrects the last evaluation, whatever the pickers show now.
void frmRapFormular::cmdModificare_Click() {
    // modificaFormular returns no result, so the print follows even when nothing was corrected or
    // the totals failed.
    modificaFormular(CodFormular, this);
    cmdOK_Click();
}

void frmRapFormular::cmdOK_Click() {
    ListareFormular(CodFormular, DTPickerdela->date(), DTPickerla->date());
}

// The code 10 goes to the evaluation and the correction, and makes ListareFormular choose the
// balance sheet print.
frmRapBilant::frmRapBilant(QWidget* parent)
    : frmRapFormular({QStringLiteral("frmRapBilant"), QStringLiteral("Listare Bilant"), 10},
                     parent) {}

// The code 20 takes the other branch of ListareFormular, the profit and loss print, which uses
// both dates.
frmRapCPP::frmRapCPP(QWidget* parent)
    : frmRapFormular(
          {QStringLiteral("frmRapCPP"), QStringLiteral("Contul de Profit si Pierdere"), 20},
          parent) {}

}  // namespace statements::ui
