#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/Named.h"
#include "documents/bank/HeaderChoices.h"
#include "documents/bank/ui/TreasuryWindow.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace bank {

controls::LeaveChecks* TreasuryWindow::conecteazaAntet() {
    connect(jurnale_, &QComboBox::activated, this, &TreasuryWindow::cboJurnal_Click);
    connect(cboCodDevizaDenumire, &QComboBox::activated, this,
            [this] { cboCodDevizaDenumire_Click(); });
    connect(CmdSold, &QPushButton::clicked, this, &TreasuryWindow::cmdSold_Click);
    txtFields[3]->installEventFilter(this);
    auto* leaving = new controls::LeaveChecks(*this);
    leaving->watch(*dtpDataInr, [this] {
        dtpDataInr_Validate();
        return true;
    });
    leaving->watch(*txtFields[1], [this] { return txtFields_Validate(1); });
    leaving->watch(*lstCont, [this] {
        lstCont->hide();
        return true;
    });
    return leaving;
}

// The journal chosen: its code in the code box, its account under "Cont :", no balance yet.
void TreasuryWindow::cboJurnal_Click(int item) {
    try {
        const AlegereJurnal ales = alegeJurnal(jurnale_->itemText(item));
        txtFields[3]->setText(ales.cod);
        jurnale_->hide();
        txtSoldBanca->clear();
        lblCont->setText(ales.cont);
    } catch (const platform::Error& e) {
        reportError(e, jurnale_->objectName() + QStringLiteral("_Click"));
    }
}

// The rate follows the entry date of a currency document.
void TreasuryWindow::dtpDataInr_Validate() {
    if (cboCodDevizaDenumire->isVisibleTo(this)) cboCodDevizaDenumire_Click();
}

bool TreasuryWindow::txtFields_Validate(int index) {
    if (index == 1) return controls::accepted(refuzCurs(txtFields[1]->text()));
    return true;
}

// A click on the journal code, or F4 there, shows the journal list.
bool TreasuryWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != txtFields[3]) return false;
    if (event->type() == QEvent::MouseButtonPress) jurnale_->show();
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4) {
        jurnale_->show();
        jurnale_->setFocus();
        jurnale_->showPopup();
        return true;
    }
    return false;
}

// "Sold": the balance of the journal's account up to the entry date, in lei or, while the
// currency list shows, in its currency; without a journal "Va rog selectati un jurnal".
void TreasuryWindow::cmdSold_Click() {
    try {
        const SoldBanca rezultat = [&] {
            const platform::WaitCursor wait;
            return soldBanca(txtFields[3]->text(), dtpDataInr->date(),
                             cboCodDevizaDenumire->isVisibleTo(this),
                             cboCodDevizaDenumire->currentText());
        }();
        if (!rezultat.refuz.isEmpty()) {
            platform::Dialogs::instance().standardMessage(rezultat.refuz, rezultat.butoane);
            return;
        }
        txtSoldBanca->setText(rezultat.sold);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(e, QStringLiteral("cmdSold_Click"),
                                          platform::ObjectKind::Form, objectName()),
            platform::kMsgOkOnly);
    }
}

}  // namespace bank
