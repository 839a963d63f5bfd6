/*
 * Gathers the filters for a partner situation and runs the report from them. The constructor
 * builds the controls, connects them and only then loads the starting values, because checking
 * optToti fires the handler that fills both partner lists. TipuriTerti holds the filter on partner
 * kinds and is set before each refill. On "Ok", choices copies the controls into a plain
 * structure, prepareSituation turns that into a refusal, a follow-up or a situation query, and
 * cmdJurnalOK_Click acts on the one it got.
 */
#include "settlement/ui/frmRapScadentar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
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
#include "platform/MessageCodes.h"
#include "settlement/SituationReport.h"

namespace settlement {

namespace {

// Selects the widest range: with three entries the choices are 0 and 2. An empty list gets -1 from
// either expression, which means no selection.
void selectFirstAndLast(QComboBox& first, QComboBox& last) {
    first.setCurrentIndex(first.count() > 0 ? 0 : -1);
    last.setCurrentIndex(last.count() - 1);
}

// The values are matched by position, not by name, so their order here matters.
SituationAccounts companyAccounts() {
    return {data::ContClienti,  data::ContFurnizori, data::ContFurnizoriImobilizari,
            data::ContDebitori, data::ContCreditori, data::ContAvansTrezorerie,
            data::ContCDifConv, data::ContVDifConv};
}

// The company name of the report header, read through the reports' Data Environment.
QString companyName() {
    // Each call puts a new DataEnv in DataEnvSocietate and gives it the login's connection string
    // before reading from it.
    data::DataEnvSocietate = std::make_unique<data::DataEnv>();
    data::DataEnvSocietate->setConnectionString(data::StrConexiune);
    return data::companyName(*data::DataEnvSocietate);
}

}  // namespace

frmRapScadentar::frmRapScadentar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRapScadentar"));
    setWindowTitle(kSituationTitle);
    buildControls();
    connectHandlers();
    Form_Load();
}

bool frmRapScadentar::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmRapScadentar::connectHandlers() {
    // toggled fires when the button goes on and when it goes off; the lists are refilled only for
    // on.
    connect(optToti, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) optToti_Click();
    });
    connect(optDetalii, &QRadioButton::toggled, frmDetalii, &QWidget::setEnabled);
    // clicked comes from the user, not from setChecked, so setting a box in code does not refill
    // the lists.
    for (QCheckBox* box : {optClienti, optFurnizori, optDebitori, optCreditori, optPersonal})
        connect(box, &QCheckBox::clicked, this, [this] { kindBox_Click(); });
    // activated is sent only for a choice by the user, so refilling the lists in code does not
    // call the handler again.
    connect(cboTertDeLa, &QComboBox::activated, this, &frmRapScadentar::cboTertDeLa_Click);
    // The list is enabled first because a disabled widget cannot take the focus.
    connect(chkCC, &QCheckBox::toggled, this, [this](bool ticked) {
        controls::setListEnabled(*cboCC, ticked);
        if (ticked) {
            cboCC->setFocus();
        } else {
            cboCC->setCurrentIndex(-1);
        }
    });
    connect(chkCodSucursala, &QCheckBox::toggled, this, [this](bool ticked) {
        txtCodSucursala->setEnabled(ticked);
        if (ticked) {
            txtCodSucursala->setFocus();
        } else {
            txtCodSucursala->clear();
        }
    });
    // The two options exclude each other: ticking this one clears and locks chkDetaliiMarca, and
    // unticking unlocks it without bringing its tick back.
    connect(chkDetalii, &QCheckBox::toggled, this, [this](bool ticked) {
        if (ticked) chkDetaliiMarca->setChecked(false);
        chkDetaliiMarca->setEnabled(!ticked);
    });
    connect(ckbDeviza, &QCheckBox::toggled, this, [this](bool ticked) {
        controls::setListEnabled(*cboCodDeviza, ticked);
        // Clearing the index also clears the text of an editable list, so the text has to be set
        // after it.
        cboCodDeviza->setCurrentIndex(-1);
        cboCodDeviza->setEditText(ticked ? QString() : QStringLiteral("LEI"));
    });
    // Unlike the cost centre, the chosen journal stays when its box is unticked; choices passes
    // the tick along with the text.
    connect(ckbJurnal, &QCheckBox::toggled, this,
            [this](bool ticked) { controls::setListEnabled(*cboJurnalVanzare, ticked); });
    connect(cmdJurnalOK, &QPushButton::clicked, this, &frmRapScadentar::cmdJurnalOK_Click);
    controls::closeOnExit(this, cmdJurnalCancel);
}

void frmRapScadentar::Form_Load() {
    const data::Period year = data::fiscalYearInForce();
    DTPickerdela->setDate(year.first);
    DTPickerla->setDate(year.last);
    cboCodDeviza->addItems(data::FillComboBox(QStringLiteral("cboCodDeviza")));
    cboCodDeviza->setCurrentIndex(-1);
    cboCodDeviza->setEditText(QStringLiteral("LEI"));
    controls::setListEnabled(*cboCodDeviza, false);
    optEmitere->setChecked(true);
    // Going from unchecked to checked runs optToti_Click, which works only because the handlers
    // are already connected.
    optToti->setChecked(true);
    frmDetalii->setEnabled(false);
    if (const data::RecordsetPtr centres =
            data::LoadDataCombo(QStringLiteral("SELECT COD, TITLU FROM Vu_CC ORDER BY TITLU"),
                                QStringLiteral("TITLU"), QStringLiteral("COD")))
        controls::bindDataCombo(*cboCC, *centres, QStringLiteral("TITLU"), QStringLiteral("COD"));
    cboCC->setCurrentIndex(-1);
    controls::setListEnabled(*cboCC, false);
    ckbJurnal->setEnabled(true);
    cboJurnalVanzare->addItems(data::FillComboBox(QStringLiteral("cboJurnalVanzare")));
    cboJurnalVanzare->setCurrentIndex(cboJurnalVanzare->count() > 0 ? 0 : -1);
    controls::setListEnabled(*cboJurnalVanzare, false);
}

PartnerKinds frmRapScadentar::kinds() const {
    return {optClienti->isChecked(), optFurnizori->isChecked(), optDebitori->isChecked(),
            optCreditori->isChecked(), optPersonal->isChecked()};
}

// Filters by TipuriTerti as it stands, so callers set that first.
void frmRapScadentar::fillPartners(QComboBox& list) {
    list.clear();
    list.addItems(data::FillComboBox(list.objectName(), TipuriTerti));
}

void frmRapScadentar::optToti_Click() {
    TipuriTerti.clear();
    fillPartners(*cboTertDeLa);
    fillPartners(*cboTertLa);
    selectFirstAndLast(*cboTertDeLa, *cboTertLa);
    frmDetalii->setEnabled(false);
}

void frmRapScadentar::kindBox_Click() {
    TipuriTerti = GetListaTipuriTerti(kinds());
    fillPartners(*cboTertDeLa);
    fillPartners(*cboTertLa);
    selectFirstAndLast(*cboTertDeLa, *cboTertLa);
}

// Refills the end list and drops the entries before the chosen start, so the range cannot run
// backwards. With five names and position 2, the first two go, three remain and index 2, the old
// fifth name, is selected. Position 0 removes nothing.
void frmRapScadentar::cboTertDeLa_Click(int position) {
    TipuriTerti = optToti->isChecked() ? QString() : GetListaTipuriTerti(kinds());
    fillPartners(*cboTertLa);
    for (int n = 0; n < position && cboTertLa->count() > 0; ++n) cboTertLa->removeItem(0);
    cboTertLa->setCurrentIndex(cboTertLa->count() - 1);
}

// Copies values together with their ticks and leaves it to prepareSituation to weigh them.
// optScandenta is not read: byIssueDate being false stands for it. The cost centre goes as its
// code, or empty when none is chosen.
SituationChoices frmRapScadentar::choices() const {
    SituationChoices c;
    c.toti = optToti->isChecked();
    c.kinds = kinds();
    c.faraDetalii = chkDetalii->isChecked();
    c.detaliiMarca = chkDetaliiMarca->isChecked();
    c.byIssueDate = optEmitere->isChecked();
    c.start = DTPickerdela->date();
    c.end = DTPickerla->date();
    c.firstName = cboTertDeLa->currentText();
    c.lastName = cboTertLa->currentText();
    c.partnerCode = txtCod->text();
    c.auxiliaryCode = txtCodTertAuxiliar->text();
    c.currencyTicked = ckbDeviza->isChecked();
    c.currencyText = cboCodDeviza->currentText();
    c.openOnly = chkFacturiNeonorate->isChecked();
    c.costCentreTicked = chkCC->isChecked();
    c.costCentre = cboCC->currentIndex() < 0 ? QString() : cboCC->currentData().toString();
    c.branchTicked = chkCodSucursala->isChecked();
    c.branch = txtCodSucursala->text();
    c.journalTicked = ckbJurnal->isChecked();
    c.journalText = cboJurnalVanzare->currentText();
    return c;
}

void frmRapScadentar::cmdJurnalOK_Click() {
    try {
        const SituationRun run =
            prepareSituation(choices(), companyAccounts(), QDate::currentDate());
        if (!run.refusal.text.isEmpty()) {
            controls::AfiseazaMesaj(run.refusal.text, run.refusal.icon, run.refusal.title);
            // focus holds an object name; if no child has it, findChild gives null and the focus
            // stays put.
            if (!run.refusal.focus.isEmpty())
                if (auto* control = findChild<QWidget*>(run.refusal.focus)) control->setFocus();
            return;
        }
        // The follow-up has its own query and ends the run here, before the situation is opened.
        if (run.followUp) {
            OpenRPTDetaliiMarca(run.followUpQuery, run.report);
            return;
        }
        SituationReportSettings report = run.report;
        data::ShapedStart opened = openSituation(run.query);
        if (!opened.reader) return;
        // Has to be tested before opened is moved into showSituationReport. The company name is
        // read only once there are rows to show.
        if (opened.first.recordCount() == 0) {
            controls::AfiseazaMesaj(emptySituationMessage(run.query.start, run.query.end));
            return;
        }
        report.company = companyName();
        // Lives until showSituationReport returns or throws, so it has ended before the catch
        // shows its message.
        const controls::ListingAside aside(*this);
        showSituationReport(run.query, std::move(opened), report);
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(situationErrorReport(e), platform::kMsgCritical, kSituationTitle);
    }
}

}  // namespace settlement
