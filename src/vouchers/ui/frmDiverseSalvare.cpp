#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/GridView.h"
#include "data/RateDistance.h"
#include "data/TillBalance.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "vouchers/Posting.h"
#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

namespace {

const QString kPostare = QStringLiteral("SalvareDateInInregistrari");

}  // namespace

// "Salvare": the line being edited is written first, so that what is checked and posted is what
// the grid shows; then the checks, the question of a rate far from the stored one (default "Nu":
// nothing is posted, the focus in the rate box), the question of a document that leaves a till
// below 0 (default "Nu": nothing is posted), and the posting as one note. After it the grid
// shows the user's lines (none) by group, and the document, the currency code and its list are
// emptied.
void frmDiverse::cmdSalvare_Click() {
    try {
        if (!TDBGrid1->commitRow()) return;
        const AntetSalvare antet = antetSalvare();
        const Validare validare =
            EsteInregistrareaValida(db_, utilizator_, antet, ordine_, radacini_);
        if (!validare.valida()) {
            aratRefuz(validare);
            return;
        }
        if (antet.valuta &&
            !data::confirmaCursul(db_, antet.codValuta, antet.dataInr, antet.curs)) {
            txtFields[1]->setFocus();
            return;
        }
        if (!data::confirmaSoldCasa(
                db_, {QStringLiteral("vu_Div"), utilizator_, QString(), antet.dataInr,
                      antet.valuta ? antet.codValuta : QString()}))
            return;
        try {
            SalvareDateInInregistrari(db_, utilizator_, antet, ordine_);
        } catch (const journal::EroarePostare& e) {
            if (controls::AfiseazaRefuzProgram(e)) return;
            controls::AfiseazaMesaj(platform::postingErrorReport(e, kPostare, e.pas()),
                                    platform::kMsgCritical, kPostare);
            return;
        }
        dupaPostare();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSalvare_Click"));
    }
}

AntetSalvare frmDiverse::antetSalvare() const {
    AntetSalvare antet;
    antet.dataInr = dtpDataInr->date();
    antet.dataScadenta = DTPicker1->date();
    antet.jurnal = txtFields[3]->text();
    antet.doc = txtFields[2]->text();
    antet.valuta = optValuta->isChecked();
    antet.codValuta = txtFields[0]->text();
    antet.curs = txtFields[1]->text();
    antet.soldInitial = chkSoldInitial->isChecked();
    antet.tvaInc = CheckTVAINC->isChecked();
    antet.invers = optCuTVA->isChecked();
    return antet;
}

// The grid shows the lines as the checks read them (in order, empty amounts as 0) and stands on
// the refused line; the focus goes to the field refused.
void frmDiverse::aratRefuz(const Validare& refuz) {
    if (refuz.randuriCitite) datPrimaryRS->requery();
    if (refuz.linie >= 0) TDBGrid1->setCurrentRow(refuz.linie);
    controls::AfiseazaMesaj(refuz.mesaj, refuz.butoane,
                            refuz.titlu.isEmpty() ? platform::Variant() : refuz.titlu);
    QWidget* camp = nullptr;
    switch (refuz.camp) {
        case CampRefuzat::DataInr:
            camp = dtpDataInr;
            break;
        case CampRefuzat::Jurnal:
            camp = txtFields[3];
            break;
        case CampRefuzat::Document:
            camp = txtFields[2];
            break;
        case CampRefuzat::CodValuta:
            camp = txtFields[0];
            break;
        case CampRefuzat::Curs:
            camp = txtFields[1];
            break;
        case CampRefuzat::Linie:
            camp = TDBGrid1->table();
            break;
        case CampRefuzat::Niciunul:
            break;
    }
    if (camp) camp->setFocus();
}

}  // namespace vouchers
