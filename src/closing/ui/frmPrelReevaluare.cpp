/*
 * Takes the revaluation of foreign-currency balances through two stages on one connection. The
 * first checks the currency and the day and works out which days to tell the user about; the
 * second, after the messages and any question, has SoldPeMarca stage the note. The code and rate
 * found by the check are passed on to both later calls. The day picked selects the rate, while
 * inceput_ and sfarsit_, fixed at load, bound the period revalued.
 */
#include "closing/ui/frmPrelReevaluare.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "closing/Revaluation.h"
#include "closing/ui/ImportantNote.h"
#include "controls/AfiseazaMesaj.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"
#include "controls/ui/WindowLook.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "journal/ui/TransferListener.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"

namespace closing::ui {

namespace {

using controls::button;
using controls::named;

const QString kFereastra = QStringLiteral("frmPrelReevaluare");

const QStringList kExplicatie = {
    QStringLiteral("Operatia de reevaluare solduri in devize va genera un document intern in"),
    QStringLiteral("grila de preluare documente Diverse care va contine inregistrari de"),
    QStringLiteral("diferente de curs valutar."),
    QStringLiteral("Daca marcarea nu este corecta, operatia de reevaluare nu se poate efectua."),
};

// `procedure` names the step that failed, not necessarily the function: cmdOK_Click reports its
// second stage as "SoldPeMarca".
void reportError(const platform::Error& e, const char* procedure) {
    controls::AfiseazaEroare(e, QString::fromLatin1(procedure), platform::ObjectKind::Form,
                             kFereastra);
}

}  // namespace

frmPrelReevaluare::frmPrelReevaluare(QWidget* parent) : QWidget(parent) {
    setObjectName(kFereastra);
    setWindowTitle(QStringLiteral("Reevaluare solduri in devize"));
    // Must come first: the widget pointers have no value until buildControls sets them, and both
    // the connections and Form_Load use them.
    buildControls();
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    controls::closeOnExit(this, cmdCancel);
    Form_Load();
}

void frmPrelReevaluare::buildControls() {
    controls::setWhiteBackground(*this);
    Label1 = named(new QLabel(QStringLiteral("Important !")), QStringLiteral("Label1"));
    importantHeading(*Label1, HeadingColour::Orange);

    Text1 = named(new QPlainTextEdit(kExplicatie.join(QLatin1Char('\n'))), QStringLiteral("Text1"));
    explanationBox(*Text1);

    Frame2 = named(new QGroupBox(QStringLiteral("Deviza")), QStringLiteral("Frame2"));
    cboCodDeviza = named(new controls::WideListCombo(16), QStringLiteral("cboCodDeviza"));
    // The user may type a code as well as pick one, and NoInsert keeps typed text out of the list.
    // The text may thus match no entry, and it is checkRevaluation that judges it.
    cboCodDeviza->setEditable(true);
    cboCodDeviza->setInsertPolicy(QComboBox::NoInsert);
    DTPicker = named(new QDateEdit, QStringLiteral("DTPicker"));
    DTPicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker->setCalendarPopup(true);
    auto* deviza = new QLabel(QStringLiteral(" Deviza"));
    deviza->setBuddy(cboCodDeviza);
    auto* laData = new QLabel(QStringLiteral("La data"));
    laData->setBuddy(DTPicker);
    auto* choice = new QGridLayout(Frame2);
    choice->addWidget(deviza, 0, 0);
    choice->addWidget(cboCodDeviza, 0, 1);
    choice->addWidget(laData, 0, 2);
    choice->addWidget(DTPicker, 0, 3);
    choice->setColumnStretch(1, 1);

    cmdOK = button(QStringLiteral("cmdOK"), QStringLiteral("&Ok"));
    cmdCancel = button(QStringLiteral("cmdCancel"), QStringLiteral("I&esire"),
                       QStringLiteral("Inchidere fereastra"));

    layOutNoteWindow(*this, *Label1, *Text1, {Frame2}, {cmdOK, cmdCancel});
}

bool frmPrelReevaluare::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmPrelReevaluare::Form_Load() {
    try {
        DTPicker->setDate(data::GetDataSfarsitExercitiu());
        cboCodDeviza->addItems(data::FillComboBox(QStringLiteral("cboCodDeviza")));
        // Adding items to an empty combo selects the first one; clearing that leaves the field
        // blank, so no currency is revalued by default.
        cboCodDeviza->setCurrentIndex(-1);
        inceput_ = data::GetDataInceputExercitiu();
        // Copied from the picker while it still holds the year's end, and not changed by later
        // picks. With a year ending on 31/12/2024, choosing 30/12/2024 changes the day of the
        // rate, but the period still runs to 31/12.
        sfarsit_ = DTPicker->date();
    } catch (const platform::Error& e) {
        // Without the fiscal year there is no period to revalue.
        reportError(e, "Form_Load");
        // A failure to fill the currency list lands here too, with inceput_ and sfarsit_ still
        // unset.
        cmdOK->setEnabled(false);
    }
}

void frmPrelReevaluare::cmdOK_Click() {
    // Declared outside the try blocks because the second stage reuses the connection and the
    // results of the first. Each click opens the database anew.
    platform::db::Connection db;
    RevaluationCheck check;
    RevaluationDays days;
    try {
        db.open(platform::db::pathFromConnectionString(data::StrConexiune));
        const QDate day = DTPicker->date();
        check = checkRevaluation(db, cboCodDeviza->currentText(), day, sfarsit_);
        // Worked out only for an accepted check; on a refusal `days` keeps its defaults and is not
        // read, since the handler returns first.
        if (check.refuz.isEmpty()) days = revaluationDays(db, check.cod, check.curs, day, sfarsit_);
    } catch (const platform::Error& e) {
        reportError(e, "cmdOK_Click");
        return;
    }
    // The notice does not stop the run and may come together with a refusal, in which case it is
    // shown first.
    if (!check.anunt.isEmpty()) controls::AfiseazaMesaj(check.anunt, platform::kMsgOkOnly);
    if (!check.refuz.isEmpty()) {
        controls::AfiseazaMesaj(check.refuz, check.butoane);
        return;
    }
    // With nothing to ask, the text is only shown and the run goes on. Otherwise "No" is the
    // default button, and any answer but "Yes" leaves the window open with nothing staged.
    if (!days.question)
        controls::AfiseazaMesaj(days.text, platform::kMsgInformation);
    else if (controls::AfiseazaMesaj(days.text, platform::kMsgYesNo | platform::kMsgQuestion |
                                                    platform::kMsgDefaultButton2) !=
             platform::kAnswerYes)
        return;

    QString refuz;
    QString omise;
    try {
        // Lives only inside the try block, so the wait cursor is gone before any message below
        // appears, also when SoldPeMarca throws.
        const platform::WaitCursor wait;
        refuz = SoldPeMarca(db, data::NumeUtilizator,
                            {check.cod, check.curs, data::ContCDifConv, data::ContVDifConv},
                            data::RadaciniConturi::curente(), inceput_, sfarsit_, &omise);
    } catch (const platform::Error& e) {
        reportError(e, "SoldPeMarca");
        // An error while staging closes the window, whereas one in the first stage leaves it open.
        controls::closeWindow(this);
        return;
    }
    // SoldPeMarca has two ways to speak: a returned text means refusal and ends the run, while
    // `omise` accompanies a note that was staged and is shown as a warning after the confirmation.
    if (!refuz.isEmpty()) {
        controls::AfiseazaMesaj(refuz, platform::kMsgCritical);
        return;
    }
    journal::notifyTransfer(journal::TransferTarget::Voucher);
    controls::AfiseazaMesaj(QStringLiteral("Nota de reevaluare a fost salvata in grila Diverse !"),
                            platform::kMsgInformation);
    if (!omise.isEmpty()) controls::AfiseazaMesaj(omise, platform::kMsgExclamation);
    controls::closeWindow(this);
}

}  // namespace closing::ui
