#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/Named.h"
#include "data/ExchangeRates.h"
#include "documents/bank/HeaderChoices.h"
#include "documents/bank/ui/WindowEvents.h"
#include "documents/cash/ui/frmCasa.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

void frmCasa::conecteazaAntet() {
    connect(cboRegistruCasa, &QComboBox::activated, this, &frmCasa::cboRegistruCasa_Click);
    connect(cboCodDevizaDenumire, &QComboBox::activated, this,
            &frmCasa::cboCodDevizaDenumire_Click);
    connect(optLei, &QRadioButton::clicked, this, &frmCasa::optLei_Click);
    connect(optValuta, &QRadioButton::clicked, this, &frmCasa::optValuta_Click);
    connect(CmdSold, &QPushButton::clicked, this, &frmCasa::cmdSold_Click);
    txtFields[3]->installEventFilter(this);
    auto* leaving = new controls::LeaveChecks(*this);
    leaving->watch(*dtpDataInr, [this] {
        dtpDataInr_Validate();
        return true;
    });
    leaving->watch(*txtFields[1], [this] { return txtFields_Validate(); });
    leaving->watch(*lstCont, [this] {
        lstCont->hide();
        return true;
    });
}

// The journal chosen: its code in the code box, its account under "Cont :", no balance yet.
void frmCasa::cboRegistruCasa_Click(int item) {
    try {
        const bank::AlegereJurnal ales = bank::alegeJurnal(cboRegistruCasa->itemText(item));
        txtFields[3]->setText(ales.cod);
        cboRegistruCasa->hide();
        txtSoldBanca->clear();
        lblCont->setText(ales.cont);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboRegistruCasa_Click"));
    }
}

// The currency chosen, once the window has loaded: its code, and its rate on the entry date (0
// when that day has none).
void frmCasa::cboCodDevizaDenumire_Click() {
    if (!FormaIncarcata) return;
    const QString cod = bank::codIntrare(cboCodDevizaDenumire->currentText());
    if (cod.isEmpty()) return;
    try {
        txtFields[0]->setText(cod);
        txtFields[1]->setText(
            platform::Variant(data::GetCursValutar(cod, dtpDataInr->date())).toText());
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboCodDevizaDenumire_Click"));
    }
}

void frmCasa::optLei_Click() {
    controls::setShown({cboCodDevizaDenumire, txtFields[0], lblCurs, txtFields[1]}, false);
}

void frmCasa::optValuta_Click() {
    controls::setShown({cboCodDevizaDenumire, txtFields[0], lblCurs, txtFields[1]}, true);
    txtFields[0]->clear();
    txtFields[1]->setText(QStringLiteral("0"));
}

// The rate follows the entry date of a currency document.
void frmCasa::dtpDataInr_Validate() {
    if (cboCodDevizaDenumire->isVisibleTo(this)) cboCodDevizaDenumire_Click();
}

// Leaving the rate: it must be a number.
bool frmCasa::txtFields_Validate() {
    return controls::accepted(bank::refuzCurs(txtFields[1]->text()));
}

// A click on the journal code, or F4 there, shows the journal list.
bool frmCasa::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtFields[3]) return false;
    if (event->type() == QEvent::MouseButtonPress) cboRegistruCasa->show();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4) {
        cboRegistruCasa->show();
        cboRegistruCasa->setFocus();
        cboRegistruCasa->showPopup();
        return true;
    }
    return false;
}

void frmCasa::cmdSold_Click() {
    bank::cmdSold_Click(*this, *txtFields[3], *dtpDataInr, *cboCodDevizaDenumire, *txtSoldBanca);
}

}  // namespace cash
