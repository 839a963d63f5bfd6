/*
 * Runs the reopening of the financial year from a window where the date is shown but cannot be
 * edited. Form_Load reads that date once, keeps it in closingDate_ and displays it. "Ok" joins it
 * with the tick box and the company's account settings into one ReopeningRequest for
 * redeschideExercitiul. The window closes only when that call returns true.
 */
#include "closing/ui/frmPrelRedes.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "closing/ReopeningRun.h"
#include "closing/ui/ImportantNote.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/KeyAccounts.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"

namespace closing::ui {

namespace {

using controls::button;
using controls::named;

// The lines are broken by hand because the explanation box does not wrap: each entry is one line
// on screen, and the longest one sets the width of the box.
const QStringList kWarning = {
    QStringLiteral("  Operatia de redeschidere va sterge inregistrarile din exercitiul financiar "
                   "curent si  va genera un "),
    QStringLiteral("document intern cu soldurile initiale pentru exercitiul financiar urmator. Nu "
                   "lansati aceasta optiune daca "),
    QStringLiteral("nu ati tinut evidenta contabila pentru exercitiul financiar curent cu "
                   "Dureska. "),
    QStringLiteral("  Pentru conturile de terti, se vor prelua in documentul REDESCHIDERE din "
                   "jurnalul OD, toate "),
    QStringLiteral("inregistrarile nemarcate daca selectati optiunea Preluare componenta solduri; "
                   "in caz contrar, se vor "),
    QStringLiteral("prelua soldurile finale."),
};

// The size is a double passed to setPointSizeF because setPointSize takes whole points only and
// the heading uses 13.5.
QFont arial(double points) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace

frmPrelRedes::frmPrelRedes(QWidget* parent)
    : QWidget(parent),
      Label1(named(new QLabel(QStringLiteral("Important!")), QStringLiteral("Label1"))),
      Text1(named(new QPlainTextEdit, QStringLiteral("Text1"))),
      Label2(named(new QLabel(QStringLiteral("La data")), QStringLiteral("Label2"))),
      lblData(named(new QLabel, QStringLiteral("lblData"))),
      chkCompSold(named(new QCheckBox(QStringLiteral("Preluare componenta solduri")),
                        QStringLiteral("chkCompSold"))),
      lblStare(named(new QLabel(QStringLiteral("...")), QStringLiteral("lblStare"))),
      cmdOK(button(QStringLiteral("cmdOK"), QStringLiteral("Ok"),
                   QStringLiteral("Lansare operatiune de REDESCHIDERE"))),
      cmdCancel(button(QStringLiteral("cmdCancel"), QStringLiteral("Iesire"),
                       QStringLiteral("Inchidere fereastra"))) {
    setObjectName(QStringLiteral("frmPrelRedes"));
    setWindowTitle(QStringLiteral("Redeschidere Exercitiu Financiar"));

    // Set first, since importantHeading works on the font already on the label and keeps its
    // family and size.
    Label1->setFont(arial(13.5));
    importantHeading(*Label1, HeadingColour::LightRed);
    lblData->setFont(arial(12));

    // The text must be in place before explanationBox, which sizes the box to its lines. The extra
    // newline leaves an empty seventh line below the six of kWarning.
    Text1->setPlainText(kWarning.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    explanationBox(*Text1);

    auto* options = named(new QGroupBox(QStringLiteral("Optiuni")), QStringLiteral("Frame1"));
    auto* optionRows = new QVBoxLayout(options);
    auto* date = new QHBoxLayout;
    date->addWidget(Label2);
    date->addWidget(lblData);
    date->addStretch(1);
    optionRows->addLayout(date);
    optionRows->addWidget(chkCompSold);

    layOutNoteWindow(*this, *Label1, *Text1, {options, lblStare}, {cmdOK, cmdCancel});

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    controls::closeOnExit(this, cmdCancel);
    Form_Load();
}

// Each event passes through keepFixedBorder and then takes its normal course in QWidget.
bool frmPrelRedes::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// The closing date is the end of the fiscal year as the window opens; without it "Ok" stays
// disabled.
void frmPrelRedes::Form_Load() {
    try {
        closingDate_ = data::GetDataSfarsitExercitiu();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical);
        // closingDate_ is still a null date at this point, and the disabled button keeps it from
        // reaching redeschideExercitiul.
        cmdOK->setEnabled(false);
        return;
    }
    lblData->setText(platform::formatDate(closingDate_));
}

// The account roots and settings are read at the click, while the date is the one read at opening.
// A setting changed while the window is open therefore counts, but the date used stays the one on
// display.
void frmPrelRedes::cmdOK_Click() {
    ReopeningRequest request;
    request.closingDate = closingDate_;
    // For third-party accounts the tick takes over the unmarked entries one by one; without it
    // only their final balances are carried over, as the text in the window explains.
    request.componentaSold = chkCompSold->isChecked();
    request.roots = data::RadaciniConturi::curente();
    request.tvaNeexigibila = data::ContTVANeexigibila;
    // On false the window stays open with the tick box as it was, so the user can start again.
    if (redeschideExercitiul(request, {data::ClasaCheltuieli, data::ClasaVenituri}))
        controls::closeWindow(this);
}

}  // namespace closing::ui
