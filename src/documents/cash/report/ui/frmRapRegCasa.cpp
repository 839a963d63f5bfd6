/*
 * Builds the request window in code, gives it its starting values and, on "Ok", passes what its
 * controls hold to showCashRegister. The constructor creates the widgets, connects them and only
 * then calls Form_Load, which uses nearly all of them. The currency box governs the currency list:
 * ticking or clearing it enables or disables the list and resets its text. Nothing is checked
 * here, since request() only copies the controls.
 */
#include "documents/cash/report/ui/frmRapRegCasa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/ListingAside.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/RequestControls.h"
#include "controls/ui/WindowLook.h"
#include "data/DataEnv.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/ParametriSocietate.h"
#include "documents/cash/report/CashRegister.h"
#include "platform/Error.h"

namespace cash::report {

namespace {

using controls::named;
using controls::setListEnabled;
using controls::setListText;

// Boxes as wide as the window allows, their lists wide enough for the longest entry.
constexpr int kListCharacters = 24;

}  // namespace

frmRapRegCasa::frmRapRegCasa(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRapRegCasa"));
    setWindowTitle(QStringLiteral("Listare Registru de Casa"));
    controls::setWhiteBackground(*this);

    // The widgets are made without a parent. Adding them to a layout gives them one, so Qt deletes
    // them together with the window.
    fraData = named(new QGroupBox(QStringLiteral("Peri&oada")), QStringLiteral("fraData"));
    lblDela = named(new QLabel(QStringLiteral("De la")), QStringLiteral("lblDela"));
    DTPickerdela = controls::dateBox(QStringLiteral("DTPickerdela"));
    lblLa = named(new QLabel(QStringLiteral("la ")), QStringLiteral("lblLa"));
    DTPickerla = controls::dateBox(QStringLiteral("DTPickerla"));
    auto* period = new QHBoxLayout(fraData);
    period->addWidget(lblDela);
    period->addWidget(DTPickerdela);
    period->addWidget(lblLa);
    period->addWidget(DTPickerla);
    period->addStretch(1);

    fraConturi = named(new QGroupBox(QStringLiteral("Co&nt")), QStringLiteral("fraConturi"));
    cboCont = controls::typedList("cboCont", kListCharacters);
    (new QHBoxLayout(fraConturi))->addWidget(cboCont);

    fraDeviza = named(new QGroupBox(QStringLiteral("De&viza")), QStringLiteral("fraDeviza"));
    ckbDeviza = named(new QCheckBox, QStringLiteral("ckbDeviza"));
    cboCodDeviza = controls::typedList("cboCodDeviza", kListCharacters);
    auto* currency = new QHBoxLayout(fraDeviza);
    currency->addWidget(ckbDeviza);
    currency->addWidget(cboCodDeviza, 1);

    cmdOK = controls::button(QStringLiteral("cmdOK"), QStringLiteral("Ok"));
    cmdCancel = controls::button(QStringLiteral("cmdCancel"), QStringLiteral("Iesire"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraData);
    layout->addWidget(fraConturi);
    layout->addWidget(fraDeviza);
    layout->addStretch(1);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdCancel}));
    // At 15 twips to the pixel, 4320 / 15 = 288 and 3600 / 15 = 240.
    resize(288, 240);  // 4320 x 3600 twips

    // The signal clicked comes from the user's action and not from setChecked, so code that
    // changes the box has to update the list itself.
    connect(ckbDeviza, &QCheckBox::clicked, this, &frmRapRegCasa::ckbDeviza_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmRapRegCasa::cmdOK_Click);
    controls::closeOnExit(this, cmdCancel);
    // Comes last because it works on the controls made above through their pointers.
    Form_Load();
}

bool frmRapRegCasa::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmRapRegCasa::Form_Load() {
    ckbDeviza->setEnabled(true);
    setListEnabled(*cboCodDeviza, false);
    pStareControale();
    const data::Period year = data::fiscalYearInForce();
    DTPickerdela->setDate(year.first);
    DTPickerla->setDate(year.last);
    cboCont->addItems(data::FillComboBox(QStringLiteral("cboCont")));
    // Qt selects the first entry when an empty box is filled; -1 takes that selection back before
    // the company's cash account is set as the text.
    cboCont->setCurrentIndex(-1);
    setListText(*cboCont, data::ContCasa);
    cboCodDeviza->addItems(data::FillComboBox(QStringLiteral("cboCodDeviza")));
    cboCodDeviza->setCurrentIndex(-1);
    // Matches the cleared currency box: with "LEI" as the text, prepareCashRegister leaves
    // inCurrency false.
    setListText(*cboCodDeviza, QStringLiteral("LEI"));
}

void frmRapRegCasa::pStareControale() {
    setListEnabled(*cboCont, true);
    DTPickerdela->setEnabled(true);
    DTPickerla->setEnabled(true);
    setListEnabled(*cboCodDeviza, ckbDeviza->isChecked());
}

void frmRapRegCasa::ckbDeviza_Click() {
    const bool ticked = ckbDeviza->isChecked();
    setListEnabled(*cboCodDeviza, ticked);
    // Ticking empties the text, so that a currency has to be chosen: prepareCashRegister refuses a
    // ticked box with an empty list. Clearing the box puts "LEI" back, which drops any currency
    // chosen before.
    setListText(*cboCodDeviza, ticked ? QString() : QStringLiteral("LEI"));
}

CashRegisterRequest frmRapRegCasa::request() const {
    CashRegisterRequest r;
    r.start = DTPickerdela->date();
    r.end = DTPickerla->date();
    // The text is read and not the index, so a code typed by hand counts as much as an entry
    // picked from the list.
    r.account = cboCont->currentText();
    r.currencyTicked = ckbDeviza->isChecked();
    r.currency = cboCodDeviza->currentText();
    return r;
}

void frmRapRegCasa::cmdOK_Click() {
    // The environment is dereferenced below, so without one the click ends in an error message and
    // no report is started.
    if (!data::DataEnvSocietate) {
        controls::AfiseazaEroare(
            platform::Error(platform::kErrObjectNotSet,
                            QStringLiteral("Object variable or With block variable not set")),
            QStringLiteral("cmdOk_Click"), platform::ObjectKind::Form, objectName());
        return;
    }
    // Has to be a named local: it lasts until showCashRegister has returned, while an unnamed
    // temporary would be gone before the call.
    const controls::ListingAside aside(*this);
    showCashRegister(*data::DataEnvSocietate, request());
}

}  // namespace cash::report
