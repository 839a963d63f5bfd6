#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/GridView.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/ui/WidgetDialogs.h"
#include "vouchers/Templates.h"
#include "vouchers/ui/frmDiverse.h"
#include "vouchers/ui/frmModel.h"
#include "vouchers/ui/frmModelLista.h"

namespace vouchers {

namespace {

const QString kAtentie = QStringLiteral("Atentie...");

}  // namespace

// "Model Nou": the voucher, as the grid shows it, kept as a new template.
void frmDiverse::cmdSaveModel_Click() {
    try {
        if (!TDBGrid1->commitRow()) return;
        const QString refuz = refuzModelNou(datPrimaryRS->recordset().recordCount());
        if (!refuz.isEmpty()) {
            controls::AfiseazaMesaj(refuz, platform::kMsgExclamation);
            return;
        }
        frmModel model(this);
        model.setCODJurnal(txtFields[3]->text());
        model.setDeviza(optValuta->isChecked() ? txtFields[0]->text() : QString());
        model.IsNew = true;
        platform::execModal(model);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSaveModel_Click"));
    }
}

// "Lista Modele": over an empty grid only; the list's choice is applied when it closes.
void frmDiverse::cmdPreiaModel_Click() {
    try {
        if (!TDBGrid1->commitRow()) return;
        const QString refuz = refuzListaModele(datPrimaryRS->recordset().recordCount());
        if (!refuz.isEmpty()) {
            controls::AfiseazaMesaj(refuz, platform::kMsgExclamation, kAtentie);
            return;
        }
        frmModelLista frm(this);
        platform::execModal(frm);
        frm_Unload(frm);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdPreiaModel_Click"));
    }
}

// After "Transfer": the header takes the template's journal and currency (with the rate of the
// entry date), then its lines are copied into the voucher and shown in the order written.
void frmDiverse::frm_Unload(const frmModelLista& frm) {
    if (!frm.IsOkPressed()) return;
    try {
        const QString refuz = refuzAplicareModel(datPrimaryRS->recordset().recordCount());
        if (!refuz.isEmpty()) {
            controls::AfiseazaMesaj(refuz, platform::kMsgExclamation, kAtentie);
            return;
        }
        const std::int64_t id = frm.ID_Model();
        if (id == 0) return;
        txtFields[3]->setText(frm.CODJurnal());
        txtFields[0]->setText(frm.Deviza());
        if (!frm.Deviza().isEmpty()) {
            optValuta->setChecked(true);
            optValuta_Click();
            if (arataValuta(frm.Deviza())) cboCodDevizaDenumire_Click();
            txtFields[0]->setText(frm.Deviza());
        } else {
            optLei->setChecked(true);
            optLei_Click();
        }
        aplicaModel(db_, utilizator_, id, contoare_);
        deschideLinii(OrdineLinii::Scriere);
        totaluri();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("frm_Unload"));
    }
}

}  // namespace vouchers
