/*
 * Drives the balance request window: it fills the lists, proposes a period, enables the boxes that
 * suit the chosen kind of balance and gathers the answers into a BalanceRequest. The constructor
 * builds the controls, loads the defaults and connects the handlers last, so the loading triggers
 * none of them. Choosing a kind leads to the member selectKind, which gets the rules from the free
 * function of the same name and applies them to the boxes.
 */
#include "reports/ui/frmRapBalanta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/MdiChild.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "platform/MessageCodes.h"

namespace reports {

namespace {

// The background of an editable box in one of the system colours: the tooltip background
// (ToolTipBase), the button face (Button) or the window background (Base).
void paintBackground(QWidget& box, QPalette::ColorRole colour) {
    // The colour is looked up in the application's palette, because an earlier call may have
    // replaced Base in the box's own.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, QApplication::palette().color(colour));
    box.setPalette(palette);
}

// The given colour counts only while the box is unlocked; a locked one gets the button face.
void setLocked(QWidget& box, bool locked, QPalette::ColorRole enabledColour) {
    box.setEnabled(!locked);
    paintBackground(box, locked ? QPalette::Button : enabledColour);
}

}  // namespace

frmRapBalanta::frmRapBalanta(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRapBalanta"));
    setWindowTitle(QStringLiteral("Listare Balanta"));
    buildControls();
    Form_Load();
    connectHandlers();
}

bool frmRapBalanta::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmRapBalanta::connectHandlers() {
    // A change of choice toggles two buttons, the one switched off and the one switched on. Only
    // the latter acts, so the rules are applied once, for the new kind.
    const auto onSelected = [this](QRadioButton* option, BalanceKind kind) {
        connect(option, &QRadioButton::toggled, this, [this, kind](bool checked) {
            if (checked) selectKind(kind);
        });
    };
    onSelected(optSintetica, BalanceKind::Synthetic);
    onSelected(optPartiala, BalanceKind::Analytic);
    onSelected(optClienti, BalanceKind::Clients);
    onSelected(optFurnizori, BalanceKind::Suppliers);
    onSelected(optDebitori, BalanceKind::Debtors);
    onSelected(optCreditori, BalanceKind::Creditors);
    connect(ckbDeviza, &QCheckBox::toggled, this, [this] { ckbDeviza_Click(); });
    connect(ChkCC, &QCheckBox::toggled, this, [this] { ChkCC_Click(); });
    connect(cboCC, &QComboBox::activated, this, &frmRapBalanta::cboCC_Click);
    auto* checks = new controls::LeaveChecks(*this);
    checks->watch(*txtNrCaractere, [this] { return txtNrCaractere_Validate(); });
    connect(cmdBalantaOK, &QPushButton::clicked, this, &frmRapBalanta::cmdBalantaOK_Click);
    controls::closeOnExit(this, cmdBalantaCancel);
}

void frmRapBalanta::Form_Load() {
    const data::Period year = data::fiscalYearInForce();
    const data::Period period =
        data::upToLastEntry(year, QDate::currentDate(), data::lastEntryInYear(year));
    DTPickerdela->setDate(period.first);
    DTPickerla->setDate(period.last);
    InitializareOptiuni();
    const QStringList accounts = data::FillComboBox(QStringLiteral("cboContdela"));
    for (QComboBox* combo : {cboContdela, cboContla}) {
        combo->addItems(accounts);
        // Filling an empty combo box selects its first entry. Index and text are cleared so that
        // no account is proposed.
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
    }
    cboCodDeviza->addItems(data::FillComboBox(QStringLiteral("cboCodDeviza")));
    Opt8Col->setChecked(true);
    optSintetica->setChecked(true);
    // The option's handler is not connected yet, so the rules for the starting kind are applied by
    // hand.
    selectKind(BalanceKind::Synthetic);
    // This replaces the first currency, which filling the list may have selected.
    cboCodDeviza->setEditText(QStringLiteral("LEI"));
    setLocked(*cboCodDeviza, true, QPalette::Base);
    // A null recordset leaves the cost centre list unfilled, and the window still opens.
    if (const data::RecordsetPtr centres =
            data::LoadDataCombo(QStringLiteral("SELECT COD,TITLU FROM Vu_CC ORDER BY TITLU"),
                                QStringLiteral("TITLU"), QStringLiteral("COD")))
        controls::bindDataCombo(*cboCC, *centres, QStringLiteral("TITLU"), QStringLiteral("COD"));
    cboCC->setCurrentIndex(-1);
    cboCC->setEnabled(false);
}

// The text "3" is a starting value; selectKind overwrites it with the grouping text of the kind.
void frmRapBalanta::InitializareOptiuni() {
    setLocked(*cboCodDeviza, !ckbDeviza->isChecked(), QPalette::Base);
    txtNrCaractere->setEnabled(optPartiala->isChecked());
    txtNrCaractere->setText(QStringLiteral("3"));
}

void frmRapBalanta::selectKind(BalanceKind kind) {
    const PartnerRoots roots{data::ContClienti, data::ContFurnizori, data::ContDebitori,
                             data::ContCreditori};
    // The longest account length is looked up for the analytic balance alone; the other kinds pass
    // 0.
    const int longest = kind == BalanceKind::Analytic ? data::GetMaxLengthCONT() : 0;
    // The qualified name is needed: inside the class, a bare selectKind would find this member
    // instead of the free function.
    const KindControls c = reports::selectKind(kind, roots, longest, bounds_);
    // This must come before the kind's own values are applied, because it resets the grouping box
    // to "3" and sets whether it is enabled.
    InitializareOptiuni();
    cboContdela->setEditText(c.lowerText);
    setLocked(*cboContdela, !c.lowerEnabled,
              c.lowerHighlighted ? QPalette::ToolTipBase : QPalette::Button);
    cboContla->setEditText(c.upperText);
    // Enabling and colouring are separate here, so the upper box can be highlighted even while
    // disabled. The lower box, set through setLocked, shows its highlight only when enabled.
    cboContla->setEnabled(c.upperEnabled);
    paintBackground(*cboContla, c.upperHighlighted ? QPalette::ToolTipBase : QPalette::Button);
    txtNrCaractere->setText(c.groupingText);
    txtNrCaractere->setEnabled(c.groupingEnabled);
    OptionDupaCont->setEnabled(c.sortEnabled);
}

void frmRapBalanta::ckbDeviza_Click() {
    const bool ticked = ckbDeviza->isChecked();
    setLocked(*cboCodDeviza, !ticked, QPalette::ToolTipBase);
    // Clearing the index also empties the edit text, so the text has to be set afterwards. Ticked,
    // the box is left blank for a currency to be entered; unticked, it returns to LEI.
    cboCodDeviza->setCurrentIndex(-1);
    cboCodDeviza->setEditText(ticked ? QString() : QStringLiteral("LEI"));
}

void frmRapBalanta::ChkCC_Click() {
    const bool ticked = ChkCC->isChecked();
    cboCC->setEnabled(ticked);
    if (ticked) {
        // The list is enabled first, since a disabled widget cannot take the focus.
        cboCC->setFocus();
    } else {
        cboCC->setCurrentIndex(-1);
    }
}

void frmRapBalanta::cboCC_Click(int index) { TextCC->setText(cboCC->itemData(index).toString()); }

// Returns false once a refusal has been shown. An empty text that is not refused becomes "0", so
// the request carries a number.
bool frmRapBalanta::txtNrCaractere_Validate() {
    const QString refusal = groupingLengthRefusal(txtNrCaractere->text());
    if (!refusal.isEmpty()) {
        controls::AfiseazaMesaj(refusal, platform::kMsgExclamation);
        return false;
    }
    if (txtNrCaractere->text().isEmpty()) txtNrCaractere->setText(QStringLiteral("0"));
    return true;
}

BalanceKind frmRapBalanta::kind() const {
    if (optPartiala->isChecked()) return BalanceKind::Analytic;
    if (optClienti->isChecked()) return BalanceKind::Clients;
    if (optFurnizori->isChecked()) return BalanceKind::Suppliers;
    if (optDebitori->isChecked()) return BalanceKind::Debtors;
    if (optCreditori->isChecked()) return BalanceKind::Creditors;
    // The synthetic balance is also the answer when no option is checked.
    return BalanceKind::Synthetic;
}

// Copies the texts as they stand, without checking them; prepareBalance decides whether the
// request is refused. The cost centre is the code in TextCC, not the title shown in cboCC.
BalanceRequest frmRapBalanta::readRequest() const {
    BalanceRequest r;
    r.kind = kind();
    r.start = DTPickerdela->date();
    r.end = DTPickerla->date();
    r.lowerText = cboContdela->currentText();
    r.upperText = cboContla->currentText();
    r.currencyTicked = ckbDeviza->isChecked();
    r.currencyText = cboCodDeviza->currentText();
    r.openingBalances = ckbSoldInitiale->isChecked();
    r.groupingLength = txtNrCaractere->text();
    r.costCentre = TextCC->text();
    r.eightColumns = Opt8Col->isChecked();
    r.sortByAccount = OptionDupaCont->isChecked();
    return r;
}

}  // namespace reports
