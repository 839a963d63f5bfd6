/*
 * Collects the date, document number and kind of a reversal and has StornareNota() write it. The
 * constructor fixes the note number and lays out the fields; cmdStornare_Click() then runs its
 * checks in turn: closed month, input, date and till balance. A check that fails returns with the
 * dialog still open and its fields unchanged, so the user can correct them. Once StornareNota()
 * has returned without an error, the callback refreshes the caller and the dialog closes.
 */
#include "journal/ui/frmStornare.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/LoginState.h"
#include "data/PostingChecks.h"
#include "data/TillBalance.h"
#include "journal/Reversal.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace journal {

namespace {

using controls::button;
using controls::named;

constexpr int kDocumentLength = 12;

}  // namespace

// ndi_ is a copy, so a later change of NdiDeStornat does not alter which note this window
// reverses.
frmStornare::frmStornare(std::function<void()> ref, QWidget* parent)
    : QDialog(parent),
      lblNDI(named(new QLabel, QStringLiteral("lblNDI"))),
      dtpDataInr(named(new QDateEdit(QDate::currentDate()), QStringLiteral("dtpDataInr"))),
      txtDoc(named(new QLineEdit, QStringLiteral("txtDoc"))),
      fraStornare(named(new QGroupBox(QStringLiteral("Stornare")), QStringLiteral("fraStornare"))),
      optRosu(named(new QRadioButton(QStringLiteral("Rosu")), QStringLiteral("optRosu"))),
      optNegru(named(new QRadioButton(QStringLiteral("Negru")), QStringLiteral("optNegru"))),
      cmdStornare(button(QStringLiteral("cmdStornare"), QStringLiteral("Stornare"))),
      cmdClose(button(QStringLiteral("cmdClose"), QStringLiteral("Iesire"))),
      ndi_(data::NdiDeStornat),
      ref_(std::move(ref)) {
    setObjectName(QStringLiteral("frmStornare"));
    setWindowTitle(QStringLiteral("Stornare"));
    controls::setWhiteBackground(*this);

    lblNDI->setText(QString::number(ndi_));
    QFont noteFont(QStringLiteral("Arial"));
    noteFont.setPointSizeF(9.75);
    noteFont.setBold(true);
    lblNDI->setFont(noteFont);
    dtpDataInr->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dtpDataInr->setCalendarPopup(true);
    txtDoc->setMaxLength(kDocumentLength);

    // Sharing the group box as parent makes the two radio buttons exclusive. Neither is checked at
    // first, so the user has to choose.
    auto* kinds = new QHBoxLayout(fraStornare);
    kinds->addWidget(optRosu);
    kinds->addWidget(optNegru);

    auto* fields = new QGridLayout;
    fields->addWidget(named(new QLabel(QStringLiteral("NDI")), QStringLiteral("Label1")), 0, 0);
    fields->addWidget(lblNDI, 0, 1);
    fields->addWidget(named(new QLabel(QStringLiteral("Data")), QStringLiteral("lblFieldLabel_0")),
                      1, 0);
    fields->addWidget(dtpDataInr, 1, 1);
    fields->addWidget(
        named(new QLabel(QStringLiteral("Nr. Document")), QStringLiteral("lblFieldLabel_6")), 2, 0);
    fields->addWidget(txtDoc, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(fields);
    layout->addWidget(fraStornare);
    layout->addWidget(controls::buttonStrip({cmdStornare, cmdClose}));

    connect(cmdStornare, &QPushButton::clicked, this, &frmStornare::cmdStornare_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmStornare::cmdStornare_Click() {
    const QDate day = dtpDataInr->date();
    // Stays empty when no kind was chosen. reversalRefusal() has to refuse that case, because
    // *kind is read further down without another test.
    std::optional<TipStornare> kind;
    if (optRosu->isChecked()) kind = TipStornare::Rosu;
    if (optNegru->isChecked()) kind = TipStornare::Negru;
    try {
        if (data::EsteLunaInchisa(day)) {
            controls::AfiseazaMesaj(data::closedPeriodMessage(), platform::kMsgInformation);
            return;
        }
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdStornare_Click"), platform::ObjectKind::Form,
                                 objectName());
        return;
    }
    if (!controls::accepted(reversalRefusal(txtDoc->text(), kind)) ||
        !data::EsteDataInregistrareValida(day))
        return;
    try {
        platform::db::Connection company(
            platform::db::pathFromConnectionString(data::StrConexiune));
        // The note's till movements are checked for the chosen day before anything is written; a
        // false answer leaves without a reversal.
        if (!data::confirmaSoldCasa(company, data::miscariNotaScoasa(company, ndi_), day)) return;
        // A result of 0 means the note was not found. After the message the code still runs on to
        // the refresh, so the browser drops the vanished note.
        if (StornareNota(company, ndi_, day, txtDoc->text(), *kind) == 0)
            controls::AfiseazaMesaj(missingNoteMessage(ndi_), platform::kMsgCritical);
    } catch (const platform::Error& e) {
        // The standard message is the fallback for errors that AfiseazaRefuzProgram() does not
        // take on itself.
        if (!controls::AfiseazaRefuzProgram(e))
            platform::Dialogs::instance().standardMessage(
                platform::errorText(e), platform::kMsgCritical, reversalErrorTitle(*kind));
        return;
    }
    // Called without a test, so the constructor must be given a non-empty function; calling an
    // empty std::function throws.
    ref_();
    accept();
}

}  // namespace journal
