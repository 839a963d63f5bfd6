/*
 * Drives the request window: it fills the lists, keeps the controls in step with the chosen kind
 * and runs the ledger on OK. Choosing an option stores the kind in TipCarteMare, resets the
 * controls and applies what kindControls() returns. On OK the controls are copied into a plain
 * request, which prepareLedger() refuses or turns into a query and report settings; the
 * cost-centre kind goes to ShowCC() instead. Construction relies on its order: the widgets must
 * exist before the handlers are connected, and the handlers before Form_Load() checks the first
 * option.
 */
#include "ledger/ui/frmRapCarteMare.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/ListingAside.h"
#include "controls/ui/MdiChild.h"
#include "data/DataEnv.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "ledger/LedgerQuery.h"
#include "ledger/LedgerReport.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"

namespace ledger {

namespace {

using controls::setListEnabled;
using controls::setListText;

// Fills an editable list, keeping the text in its edit field.
void fillKeepingText(QComboBox& list, const QStringList& entries) {
    // Qt makes the first entry current when an empty combo box receives entries, which overwrites
    // the edit field. The text is therefore saved first and put back once the selection is
    // cleared.
    const QString text = list.currentText();
    list.addItems(entries);
    list.setCurrentIndex(-1);
    setListText(list, text);
}

}  // namespace

frmRapCarteMare::frmRapCarteMare(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRapCarteMare"));
    setWindowTitle(QStringLiteral("Listare Carte Mare"));
    buildControls();
    connectHandlers();
    Form_Load();
}

bool frmRapCarteMare::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmRapCarteMare::connectHandlers() {
    // `toggled` fires for the option that loses the mark as well as for the one that gains it;
    // only the latter may select a kind. OptTR and optOperatie get no handler, so TipCarteMare
    // does not take their kinds.
    const auto onSelected = [this](QRadioButton* option, LedgerKind kind) {
        connect(option, &QRadioButton::toggled, this, [this, kind](bool checked) {
            if (checked) selectKind(kind);
        });
    };
    onSelected(optGlobala, LedgerKind::Global);
    onSelected(optPartiala, LedgerKind::Partial);
    onSelected(optUnjurnal, LedgerKind::Journal);
    onSelected(optClienti, LedgerKind::Clients);
    onSelected(optFurnizori, LedgerKind::Suppliers);
    onSelected(optCC, LedgerKind::CostCentres);
    connect(ckbDeviza, &QCheckBox::toggled, this, [this] { ckbDeviza_Click(); });
    connect(cmdCMOK, &QPushButton::clicked, this, &frmRapCarteMare::cmdCMOK_Click);
    controls::closeOnExit(this, cmdCMCancel);
}

void frmRapCarteMare::Form_Load() {
    ActualizeazaControale();
    cbxFont->addItems(
        {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")});
    cbxFont->setCurrentText(QStringLiteral("8"));
    // The run refuses a start after today.
    const data::Period period =
        data::startingByToday(data::fiscalYearInForce(), QDate::currentDate());
    DTPickerdela->setDate(period.first);
    DTPickerla->setDate(period.last);
    // ckbDeviza is not among these and stays clear, so the window opens in LEI.
    for (QCheckBox* box : {ckbCumuliant, ckbAfisSoldPer, ckbInregMarcate, chkDetaliiCont})
        box->setChecked(true);
    // This fires selectKind(Global), which writes the default bounds into the still empty account
    // lists. The fills below keep those texts.
    optGlobala->setChecked(true);
    fillKeepingText(*cboCodJurnal, data::FillComboBox(QStringLiteral("cboCodJurnal")));
    const QStringList accounts = data::FillComboBox(QStringLiteral("cboContdela"));
    fillKeepingText(*cboContdela, accounts);
    fillKeepingText(*cboContla, accounts);
    fillKeepingText(*cboCodDeviza, data::FillComboBox(QStringLiteral("cboCodDeviza")));
    const QStringList centres = costCentreEntries(data::FillComboBox(QStringLiteral("cboPrimCC")));
    for (QComboBox* list : {cboPrimCC, cboUltimCC}) {
        // Both lists stay enabled for good; whether they can be reached depends on frmCC being
        // shown.
        fillKeepingText(*list, centres);
        setListEnabled(*list, true);
    }
    cboCodDeviza->setEditText(QStringLiteral("LEI"));
}

void frmRapCarteMare::ActualizeazaControale() {
    // Reads TipCarteMare, so selectKind() has to store the new kind before it calls this reset.
    frmCC->setVisible(TipCarteMare == LedgerKind::CostCentres);
    for (QComboBox* list : {cboContdela, cboContla, cboCodJurnal}) setListEnabled(*list, false);
    DTPickerdela->setEnabled(true);
    DTPickerla->setEnabled(true);
    setListEnabled(*cboCodDeviza, ckbDeviza->isChecked());
}

void frmRapCarteMare::selectKind(LedgerKind kind) {
    TipCarteMare = kind;
    ActualizeazaControale();
    const KindControls c =
        kindControls(kind, PartnerAccounts{data::ContClienti, data::ContFurnizori});
    if (c.firstAndLastEntries) {
        // The range is opened to the whole list: with 5 entries, indexes 0 and 4. For an empty
        // list count() - 1 is -1, which Qt takes as no selection.
        cboPrimCC->setCurrentIndex(0);
        cboUltimCC->setCurrentIndex(cboUltimCC->count() - 1);
        fraConturi->setEnabled(true);
        cboContdela->setCurrentIndex(0);
        cboContla->setCurrentIndex(cboContla->count() - 1);
    } else {
        setListText(*cboContdela, c.lowerText);
        setListText(*cboContla, c.upperText);
    }
    // Comes after the reset, which has disabled all three lists; only the kinds that allow a
    // choice enable them again.
    setListEnabled(*cboContdela, c.accountsEnabled);
    setListEnabled(*cboContla, c.accountsEnabled);
    setListEnabled(*cboCodJurnal, c.journalEnabled);
    // Empties the edit field only; the journal entries stay in the list.
    if (c.journalCleared) cboCodJurnal->setEditText(QString());
}

void frmRapCarteMare::ckbDeviza_Click() {
    const bool ticked = ckbDeviza->isChecked();
    // While the box is clear, prepareLedger() uses LEI without reading this list.
    setListEnabled(*cboCodDeviza, ticked);
    cboCodDeviza->setEditText(ticked ? QString() : QStringLiteral("LEI"));
    if (cboCodDeviza->count() > 0) cboCodDeviza->setCurrentIndex(0);
}

// A plain copy with no checks: the bounds, journal and currency are whole list texts, and
// prepareLedger() takes the codes out of them.
LedgerRequest frmRapCarteMare::request() const {
    LedgerRequest r;
    r.kind = TipCarteMare;
    r.lowerText = cboContdela->currentText();
    r.upperText = cboContla->currentText();
    r.journalText = cboCodJurnal->currentText();
    r.start = DTPickerdela->date();
    r.end = DTPickerla->date();
    r.currencyTicked = ckbDeviza->isChecked();
    r.currencyText = cboCodDeviza->currentText();
    r.markedLines = ckbInregMarcate->isChecked();
    r.cumulativeRow = ckbCumuliant->isChecked();
    r.periodRow = ckbAfisSoldPer->isChecked();
    r.fontSize = cbxFont->currentText();
    r.partnerAccounts = {data::ContClienti, data::ContFurnizori};
    return r;
}

// chkDetaliiCont is read here only; the other kinds have no use for it.
CostCentreLedgerRequest frmRapCarteMare::costCentreRequest() const {
    CostCentreLedgerRequest r;
    r.firstAccount = cboContdela->currentText();
    r.lastAccount = cboContla->currentText();
    r.firstCentre = cboPrimCC->currentText();
    r.lastCentre = cboUltimCC->currentText();
    r.start = DTPickerdela->date();
    r.end = DTPickerla->date();
    r.inCurrency = ckbDeviza->isChecked();
    r.currency = cboCodDeviza->currentText();
    r.cumulative = ckbCumuliant->isChecked();
    r.periodTotals = ckbAfisSoldPer->isChecked();
    r.markedLines = ckbInregMarcate->isChecked();
    r.accountDetails = chkDetaliiCont->isChecked();
    r.fontSize = cbxFont->currentText();
    return r;
}

void frmRapCarteMare::runCostCentreLedger() {
    QString focus;
    {
        // The inner block ends the aside before the focus is moved below.
        const controls::ListingAside aside(*this);
        focus = ShowCC(costCentreRequest(), QDateTime::currentDateTime());
    }
    // ShowCC() returns the object name of the control to go to, or an empty text for none. The
    // names set in buildControls() must match it; an unknown name moves nothing.
    if (QWidget* list = focus.isEmpty() ? nullptr : findChild<QWidget*>(focus)) list->setFocus();
}

void frmRapCarteMare::cmdCMOK_Click() {
    if (optCC->isChecked()) return runCostCentreLedger();
    if (OptTR->isChecked()) return;  // the cash flow has no ledger here
    try {
        // One date serves both the period check and the issue date, even if midnight passes during
        // the run.
        const QDate today = QDate::currentDate();
        LedgerRun run = prepareLedger(request(), today);
        // Tested before a connection is set up, so a refused request costs no database work.
        if (!run.refusal.isEmpty()) {
            platform::Dialogs::instance().standardMessage(run.refusal);
            return;
        }
        // Replaces the shared data environment. Its connection string has to be set before
        // companyName() is given it.
        data::DataEnvSocietate = std::make_unique<data::DataEnv>();
        data::DataEnvSocietate->setConnectionString(data::StrConexiune);
        run.report.company = data::companyName(*data::DataEnvSocietate);
        data::ShapedStart opened = openLedger(run.query);
        // Without a reader the run ends with no message from here; an opened but empty ledger is
        // reported below.
        if (!opened.reader) return;
        if (opened.first.recordCount() == 0) {
            controls::AfiseazaMesaj(emptyLedgerMessage(run.query.start, run.query.end));
            setFocus();
            return;
        }
        // Lives until the report call returns or throws. On an error it is destroyed before the
        // handler below shows its message.
        const controls::ListingAside aside(*this);
        showLedgerReport(run.query, std::move(opened), run.report);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(ledgerErrorReport(e));
    }
}

}  // namespace ledger
