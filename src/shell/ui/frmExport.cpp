/*
 * Collects a period and passes it, with the state of the open company, to GenerateXML. The
 * constructor builds the controls and ends with Form_Load, which sets the fiscal year's dates and
 * opens the connection kept for the dialog's life. A click on Export gathers everything into one
 * ExportRequest, so the generator gets its settings from there and not from the controls.
 */
#include "shell/ui/frmExport.h"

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
#include "data/DatabaseAccess.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "shell/BranchExport.h"

namespace shell {

namespace {

using controls::button;
using controls::named;

// The day comes first, as in 31.12.2024, whatever the system's locale; the calendar popup offers
// the same choice by mouse.
QDateEdit* datePicker(const char* name) {
    auto* picker = named(new QDateEdit, name);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

}  // namespace

frmExport::frmExport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExport"));
    setWindowTitle(QStringLiteral("Export"));
    controls::setWhiteBackground(*this);

    Frame1 = named(new QGroupBox, "Frame1");
    QFont bold = Frame1->font();
    bold.setBold(true);
    // Child widgets inherit the font, so the labels and date boxes placed in the frame turn bold
    // with its title.
    Frame1->setFont(bold);
    dtDataDeLa = datePicker("dtDataDeLa");
    dtPanaLa = datePicker("dtPanaLa");
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("De la")));
    period->addWidget(dtDataDeLa);
    period->addWidget(new QLabel(QStringLiteral("la")));
    period->addWidget(dtPanaLa);
    period->addStretch(1);
    auto* frame = new QVBoxLayout(Frame1);
    // One label to a line; the last introduces the period, whose row is therefore added right
    // after the loop.
    for (const char* text : {"Se vor exporta urmatoarele tabele: ", "- CONTURI", "- TERTI",
                             "- INREGISTRARI cuprinse in intervalul:"})
        frame->addWidget(new QLabel(QString::fromLatin1(text)));
    frame->addLayout(period);

    cmdExport = button(QStringLiteral("cmdExport"), QStringLiteral("Export"));
    cmdIesire = button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"));
    picButtons = named(controls::buttonStrip({cmdExport, cmdIesire}), "picButtons");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(picButtons);

    connect(cmdExport, &QPushButton::clicked, this, &frmExport::cmdExport_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::reject);
    // Comes last, as it writes into the date boxes made above.
    Form_Load();
}

void frmExport::Form_Load() {
    // The folder is fixed when the window opens; the company code, chart kind and head office flag
    // are read at each click.
    databasesFolder_ = data::CaleBazeDate;
    const data::Period year = data::fiscalYearInForce();
    // The whole fiscal year, first day to last, is just the starting proposal; the click reads
    // whatever dates the boxes hold by then.
    dtDataDeLa->setDate(year.first);
    dtPanaLa->setDate(year.last);
    // A failure is reported and goes no further, so the constructor finishes and the window still
    // opens.
    try {
        data::DeschideConexiune(connection_);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 QStringLiteral("frmExport"));
    }
}

void frmExport::cmdExport_Click() {
    ExportRequest request;
    request.databasesFolder = databasesFolder_;
    request.companyCode = data::GetCodSocietate();
    request.start = dtDataDeLa->date();
    request.end = dtPanaLa->date();
    request.chartKind = data::TipPlanConturi;
    request.headOffice = data::EsteSocietateCentru;
    request.moment = QDateTime::currentDateTime();
    // When GenerateXML returns false, no message comes from here and the window stays open, as it
    // also does after a success.
    if (GenerateXML(request, connection_))
        controls::AfiseazaMesaj(QStringLiteral("Export cu succes"), platform::kMsgInformation);
}

}  // namespace shell
