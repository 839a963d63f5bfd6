#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/EnterKey.h"
#include "controls/ui/ProgramWindow.h"
#include "documents/invoices/ui/FereastraFactura.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace invoices {

namespace {

// Typeable on the window's background, or locked and disabled on the tooltip background.
void deschisa(QLineEdit& box, bool open) {
    box.setReadOnly(!open);
    box.setEnabled(open);
    QPalette palette = box.palette();
    const QColor info = controls::CuloareInfoFundal.isValid()
                            ? controls::CuloareInfoFundal
                            : QPalette().color(QPalette::ToolTipBase);
    palette.setColor(QPalette::Base, open ? QPalette().color(QPalette::Base) : info);
    box.setPalette(palette);
}

}  // namespace

Sume FereastraFactura::sume() const {
    return {caseta(Camp::FARATVA)->text(), caseta(Camp::TVA)->text(), caseta(Camp::TOTAL)->text()};
}

void FereastraFactura::scrieSume(const Sume& s) {
    caseta(Camp::FARATVA)->setText(s.faraTva);
    caseta(Camp::TVA)->setText(s.tva);
    caseta(Camp::TOTAL)->setText(s.total);
}

// A click on the VAT account box, or F4, Enter or the space bar in it, opens the VAT list.
void FereastraFactura::aratCote() {
    cboTVA->setFocus();
    cboTVA->showPopup();
}

// A VAT entry chosen: its account and rate, and the amounts computed again. The empty list's
// entry changes nothing.
void FereastraFactura::cboTVA_Click(int item) {
    const std::optional<IntrareCota> cota = intrareCota(cboTVA->itemText(item));
    if (!cota) return;
    try {
        caseta(Camp::CONTTVA)->setText(cota->cont);
        ProcentTVA = cota->procent;
        if (FormaIncarcata) {
            const bool invers = optCuTVA->isChecked();
            const Sume calculate = dupaAlegereaCotei(v.tip, ProcentTVA, sume(), invers);
            scrieSume(calculate);
            if (v.tip == TipFactura::Vanzare)
                caseta(invers ? Camp::TOTAL : Camp::FARATVA)->setFocus();
        }
    } catch (const platform::Error& e) {
        if (v.tip == TipFactura::Cumparare)
            reportError(e, QStringLiteral("cboTVACump_Click"));
        else
            controls::AfiseazaMesaj(QStringLiteral("Eroare ") + platform::errorText(e) +
                                    QStringLiteral(" in cboTVAVanz_Click Linia: 0"));
    }
}

// "Direct" opens the net for typing, "Invers" the total; the VAT stays typeable. Computes nothing.
void FereastraFactura::optCalcul_Click() {
    const bool direct = optFaraTVA->isChecked();
    deschisa(*caseta(Camp::FARATVA), direct);
    deschisa(*caseta(Camp::TOTAL), !direct);
}

// Leaving a box: the amounts and the rate must be numbers, an amount shows itself as it is kept,
// and then it computes the other two; leaving the invoice number gives the reference its text.
bool FereastraFactura::txtFields_Validate(Camp camp) {
    if (camp == Camp::DOC) {
        caseta(Camp::MARCA)->setText(caseta(Camp::DOC)->text());
        return true;
    }
    if (!controls::accepted(refuzNumeric(camp, caseta(camp)->text()))) return false;
    if (const std::optional<QString> suma = sumaPastrata(camp, caseta(camp)->text()))
        caseta(camp)->setText(*suma);
    if (camp == Camp::CURS) return true;
    try {
        const bool invers = optCuTVA->isChecked();
        if (const std::optional<int> mod =
                modLaParasire(camp, sume(), invers, ProcentTVA, tvaRedeschisa_))
            scrieSume(Calcul(*mod, ProcentTVA, sume(), invers));
    } catch (const platform::Error& e) {
        if (v.tip == TipFactura::Cumparare)
            platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical,
                                                          QStringLiteral("Calcul"));
        else
            reportError(e, QStringLiteral("txtFields_LostFocus"));
    }
    return true;
}

// Typed characters reach a box in upper case, an apostrophe not at all in the invoice number,
// reference and explanation; Enter moves on as Tab does; the VAT account box opens its list.
bool FereastraFactura::casetaKey(Camp camp, QEvent* event) {
    QLineEdit* box = caseta(camp);
    // On the release: a list opened on the press would close at once on it.
    if (camp == Camp::CONTTVA && event->type() == QEvent::MouseButtonRelease) {
        aratCote();
        return true;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (camp == Camp::CONTTVA &&
        (key->key() == Qt::Key_F4 || key->key() == Qt::Key_Space || controls::isEnterKey(key) ||
         (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)))) {
        aratCote();
        return true;
    }
    if (controls::isEnterKey(key)) {
        focusNextChild();
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || box->isReadOnly())
        return false;
    const QString tastat = caracterTastat(camp, text);
    if (tastat == text) return false;
    if (!tastat.isEmpty()) box->insert(tastat);
    return true;
}

}  // namespace invoices
