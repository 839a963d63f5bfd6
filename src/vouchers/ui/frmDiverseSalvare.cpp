#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/Rate.h"
#include "data/RateDistance.h"
#include "data/TillBalance.h"
#include "journal/PostingError.h"
#include "vouchers/Posting.h"
#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

// "Salvare" (controls::EntryForm::cmdSalvare_Click): the voucher's checks, the rate question,
// the till question over the user's rows of vu_Div, and the posting as one note. After it the
// grid shows the user's lines (none) by group, and the document, the currency code and its list
// are emptied.
bool frmDiverse::verificaSalvarea() {
    antet_ = antetSalvare();
    const Validare refuz = EsteInregistrareaValida(db_, utilizator_, antet_, ordine_, radacini_);
    return acceptat(refuz, refuz.camp);
}

QString frmDiverse::intrebareCurs() { return data::intrebareCurs(db_, antet_); }

QString frmDiverse::intrebareSoldCasa() {
    return data::intrebareSoldCasa(
        db_, {QStringLiteral("vu_Div"), utilizator_, QString(), antet_.dataInr,
              antet_.valuta ? antet_.codValuta : QString(),
              antet_.valuta ? controls::rateNumber(antet_.curs).value_or(0) : 0.0});
}

bool frmDiverse::posteaza() {
    return journal::postareRaportata(
        [this] { SalvareDateInInregistrari(db_, utilizator_, antet_, ordine_); },
        QStringLiteral("SalvareDateInInregistrari"));
}

AntetSalvare frmDiverse::antetSalvare() const {
    return {antetSalvat(), DTPicker1->date(), chkSoldInitial->isChecked(), CheckTVAINC->isChecked(),
            optCuTVA->isChecked()};
}

}  // namespace vouchers
