#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/GridView.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/Named.h"
#include "documents/bank/HeaderChoices.h"
#include "documents/bank/HeaderRow.h"
#include "documents/bank/ui/WindowEvents.h"
#include "documents/bank/ui/frmBanca.h"
#include "masterdata/ui/DeschideTerti.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

void frmBanca::conecteazaAntet() {
    connect(cboJurnalBanca, &QComboBox::activated, this, &frmBanca::cboJurnalBanca_Click);
    connect(cboCodDevizaDenumire, &QComboBox::activated, this,
            &frmBanca::cboCodDevizaDenumire_Click);
    connect(optLei, &QRadioButton::clicked, this, &frmBanca::optLei_Click);
    connect(optValuta, &QRadioButton::clicked, this, &frmBanca::optValuta_Click);
    connect(CmdSold, &QPushButton::clicked, this, &frmBanca::cmdSold_Click);
    txtFields[3]->installEventFilter(this);
    auto* leaving = new controls::LeaveChecks(*this);
    leaving->watch(*dtpDataInr, [this] {
        dtpDataInr_Validate();
        return true;
    });
    leaving->watch(*txtFields[1], [this] { return txtFields_Validate(1); });
    leaving->watch(*txtFields[2], [this] { return txtFields_Validate(2); });
    leaving->watch(*lstCont, [this] {
        lstCont->hide();
        return true;
    });
    // Leaving the partner list without a partner offers a new one.
    leaving->watch(*lstTerti, [this] {
        if (lstTerti->boundText().isEmpty()) masterdata::DeschideTerti(*this, QString());
        return true;
    });
}

// The journal chosen: its code in the code box, its account under "Cont :", no balance yet.
void frmBanca::cboJurnalBanca_Click(int item) {
    try {
        const AlegereJurnal ales = alegeJurnal(cboJurnalBanca->itemText(item));
        txtFields[3]->setText(ales.cod);
        cboJurnalBanca->hide();
        txtSoldBanca->clear();
        lblCont->setText(ales.cont);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboJurnalBanca_Click"));
    }
}

// The currency chosen, once the window has loaded: its code, and the rate of the entry date.
void frmBanca::cboCodDevizaDenumire_Click() {
    if (!bIncarcat) return;
    try {
        const AlegereValuta ales = alegeValuta(cboCodDevizaDenumire->currentText(),
                                               dtpDataInr->date(), txtFields[1]->text());
        txtFields[0]->setText(ales.cod);
        txtFields[1]->setText(ales.curs);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboCodDevizaDenumire_Click"));
    }
}

void frmBanca::pSelecteazaValuta() {
    QStringList lista;
    for (int i = 0; i < cboCodDevizaDenumire->count(); ++i)
        lista << cboCodDevizaDenumire->itemText(i);
    const int item = pozitieValuta(lista, txtFields[0]->text());
    if (item < 0) return;
    cboCodDevizaDenumire->setCurrentIndex(item);
    cboCodDevizaDenumire_Click();
}

void frmBanca::optLei_Click() {
    controls::setShown({cboCodDevizaDenumire, txtFields[0], lblCurs, txtFields[1]}, false);
}

void frmBanca::optValuta_Click() {
    controls::setShown({cboCodDevizaDenumire, txtFields[0], lblCurs, txtFields[1]}, true);
    txtFields[0]->clear();
    txtFields[1]->setText(QStringLiteral("0"));
}

// The rate follows the entry date of a currency document.
void frmBanca::dtpDataInr_Validate() {
    if (cboCodDevizaDenumire->isVisibleTo(this)) cboCodDevizaDenumire_Click();
}

// Leaving the rate: it must be a number. Leaving the document number: lines stored with an
// empty document text take it.
bool frmBanca::txtFields_Validate(int index) {
    if (index == 1) return controls::accepted(refuzCurs(txtFields[1]->text()));
    try {
        if (!linii_.areLinii() || !TDBGrid1->commitRow()) return true;
        const int row = TDBGrid1->currentRow();
        linii_.copiazaDocument(txtFields[2]->text());
        datPrimaryRS->requery();
        if (row >= 0) TDBGrid1->setCurrentRow(row);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("txtFields_Validate"));
    }
    return true;
}

// A click on the journal code, or F4 there, shows the journal list.
bool frmBanca::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtFields[3]) return false;
    if (event->type() == QEvent::MouseButtonPress) cboJurnalBanca->show();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4) {
        cboJurnalBanca->show();
        cboJurnalBanca->setFocus();
        cboJurnalBanca->showPopup();
        return true;
    }
    return false;
}

void frmBanca::cmdSold_Click() {
    bank::cmdSold_Click(*this, *txtFields[3], *dtpDataInr, *cboCodDevizaDenumire, *txtSoldBanca);
}

}  // namespace bank
