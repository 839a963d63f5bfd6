/*
 * Asks for a month, one journal or all of them, and how much account detail, then shows one of two
 * register previews. The constructor builds and wires the controls and ends with Form_Load, which
 * puts in the starting values. On OK the controls are read once into a request: without details
 * its month goes to showJournalRegister on the shared data environment, with details the whole
 * request goes through ListareRJDetalii, which opens a connection of its own. Both paths catch
 * platform errors and report them under the name of the procedure that failed.
 */
#include "reports/ui/frmRapRJ.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/ListingAside.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"
#include "controls/ui/WindowLook.h"
#include "data/DataEnv.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "reports/JournalRegisterDetail.h"

namespace reports {

namespace {

using controls::button;
using controls::named;

constexpr int kJournalCharacters = 24;

// The procedure name is passed in because both listing paths report through here.
void reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form,
                             QStringLiteral("frmRapRJ"));
}

// Shows the refusal of a typed number of account characters; true when there is none.
bool lengthAccepted(const QString& text) {
    // An empty refusal means the text is accepted, so the message box appears only when there is
    // something to tell.
    const QString refusal = prefixLengthRefusal(text);
    if (refusal.isEmpty()) return true;
    controls::AfiseazaMesaj(refusal, platform::kMsgExclamation);
    return false;
}

}  // namespace

// The controls are created without a parent. They get one when the layouts below, set on the two
// group boxes and on the window, take them in, and from then on Qt deletes them with the window.
frmRapRJ::frmRapRJ(QWidget* parent)
    : QWidget(parent),
      LunaAn(
          named(new QDateEdit(data::notBeforeYear(data::fiscalYearInForce(), QDate::currentDate())),
                QStringLiteral("LunaAn"))),
      Frame1(named(new QGroupBox(QStringLiteral(" &Jurnale")), QStringLiteral("Frame1"))),
      CheckToate(named(new QCheckBox(QStringLiteral(" Toate")), QStringLiteral("CheckToate"))),
      cboCodJurnal(
          named(new controls::WideListCombo(kJournalCharacters), QStringLiteral("cboCodJurnal"))),
      Frame0(named(new QGroupBox(QStringLiteral(" &Detaliu Conturi")), QStringLiteral("Frame0"))),
      chkDetalii(
          named(new QCheckBox(QStringLiteral("Detalii pe cont")), QStringLiteral("chkDetalii"))),
      txtNrCaractere(named(new QLineEdit, QStringLiteral("txtNrCaractere"))),
      chkCorespondenta(named(new QCheckBox(QStringLiteral("Corespondenta ")),
                             QStringLiteral("chkCorespondenta"))),
      CmdOK(button(QStringLiteral("CmdOK"), QStringLiteral("OK"))),
      cmdAnulare(button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"))) {
    setObjectName(QStringLiteral("frmRapRJ"));
    setWindowTitle(QStringLiteral("Registru Jurnal"));
    controls::setWhiteBackground(*this);

    LunaAn->setDisplayFormat(QStringLiteral("MM/yyyy"));
    LunaAn->setCalendarPopup(true);
    // Setting the box from code does not emit clicked, so CheckToate_Click does not run here;
    // Form_Load disables the journal list to match.
    CheckToate->setChecked(true);
    txtNrCaractere->setAlignment(Qt::AlignRight);
    controls::typeCommaFromKeypad(*txtNrCaractere);
    // The width is that of eight digits in the current font. It limits how wide the box is drawn,
    // not how much can be typed.
    txtNrCaractere->setMaximumWidth(
        txtNrCaractere->fontMetrics().horizontalAdvance(QLatin1Char('9')) * 8);

    auto* month = new QHBoxLayout;
    auto* monthLabel = named(new QLabel(QStringLiteral("&Luna")), QStringLiteral("lblLunaAn"));
    // The Alt+L shortcut marked in the label text works only through the buddy, which receives the
    // focus.
    monthLabel->setBuddy(LunaAn);
    month->addWidget(monthLabel);
    month->addWidget(LunaAn);
    month->addStretch();

    auto* journals = new QVBoxLayout(Frame1);
    journals->addWidget(CheckToate);
    journals->addWidget(cboCodJurnal);

    auto* details = new QGridLayout(Frame0);
    details->addWidget(chkDetalii, 0, 0, 1, 2);
    auto* lengthLabel =
        named(new QLabel(QStringLiteral("Nr Caractere Grupare")), QStringLiteral("Label"));
    lengthLabel->setBuddy(txtNrCaractere);
    details->addWidget(lengthLabel, 1, 0);
    details->addWidget(txtNrCaractere, 1, 1);
    details->addWidget(chkCorespondenta, 2, 0, 1, 2);

    auto* layout = new QVBoxLayout(this);
    // The window keeps the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(month);
    layout->addWidget(Frame1);
    layout->addWidget(Frame0);
    layout->addWidget(controls::buttonStrip({CmdOK, cmdAnulare}));

    auto* checks = new controls::LeaveChecks(*this);
    // The result of the check goes back to LeaveChecks, which is a child of this window and can
    // therefore capture it.
    checks->watch(*txtNrCaractere, [this] { return txtNrCaractere_Validate(); });
    connect(CheckToate, &QCheckBox::clicked, this, [this] { CheckToate_Click(); });
    connect(CmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    controls::closeOnExit(this, cmdAnulare);
    // Runs last, since it fills controls that must already exist.
    Form_Load();
}

// The result of keepFixedBorder is not used, so every event still reaches QWidget.
bool frmRapRJ::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmRapRJ::Form_Load() {
    txtNrCaractere->setText(QString::number(data::GetMaxLengthCONT()));
    cboCodJurnal->addItems(data::FillComboBox(QStringLiteral("cboCodJurnal")));
    // Filling an empty combo box can select its first item, so the selection is cleared after the
    // items are added. Until a journal is picked, request() then carries an empty journal text.
    cboCodJurnal->setCurrentIndex(-1);
    cboCodJurnal->setEnabled(false);
}

// The values are positional and must follow the field order of JournalRegisterRequest. The date is
// a full one although only month and year are displayed, and the number of characters travels as
// typed text, not yet converted.
JournalRegisterRequest frmRapRJ::request() const {
    return {LunaAn->date(), chkDetalii->isChecked(), cboCodJurnal->currentText(),
            txtNrCaractere->text(), chkCorespondenta->isChecked()};
}

void frmRapRJ::CheckToate_Click() {
    if (CheckToate->isChecked()) {
        // All journals: the box is emptied, since the detailed register takes any journal it holds.
        cboCodJurnal->setCurrentIndex(-1);
        // Disabling alone would not be enough: request() reads the current text whether or not the
        // box is enabled.
        cboCodJurnal->setEnabled(false);
    } else {
        cboCodJurnal->setEnabled(true);
        // The plain register is given only the month, so a choice of journal has effect only in
        // the detailed listing; picking one therefore turns details on.
        chkDetalii->setChecked(true);
    }
}

bool frmRapRJ::txtNrCaractere_Validate() {
    // An emptied box becomes 0 before the check, so what is checked is also what the user sees.
    if (txtNrCaractere->text().isEmpty()) txtNrCaractere->setText(QStringLiteral("0"));
    return lengthAccepted(txtNrCaractere->text());
}

void frmRapRJ::cmdOK_Click() {
    // Taken once, so the choice of path and the listing itself work from the same values.
    const JournalRegisterRequest asked = request();
    if (asked.detailed) {
        ListareRJDetalii(asked);
        return;
    }
    try {
        // A missing data environment is raised as an ordinary platform error, so it reaches the
        // same handler as a failed listing.
        if (!data::DataEnvSocietate)
            throw platform::Error(platform::kErrObjectNotSet,
                                  QStringLiteral("Object variable or With block variable not set"));
        // Lives until the end of the try block, so it is already undone when the handler below
        // shows its message.
        const controls::ListingAside aside(*this);
        showJournalRegister(*data::DataEnvSocietate, asked.month);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdOK_Click"));
    }
}

void frmRapRJ::ListareRJDetalii(const JournalRegisterRequest& request) {
    // A number typed without leaving the box is checked here.
    if (!lengthAccepted(request.prefixLength)) {
        txtNrCaractere->setFocus();
        return;
    }
    try {
        // Opened for this run only. It is declared before the aside object and so outlives it,
        // closing after the listing has ended.
        platform::db::Connection connection(
            platform::db::pathFromConnectionString(data::StrConexiune));
        const controls::ListingAside aside(*this);
        showDetailedRegister(connection, request);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("ListareRJDetalii"));
    }
}

}  // namespace reports
