#include "controls/Rate.h"
#include "documents/cash/Posting.h"
#include "documents/cash/Validation.h"
#include "documents/cash/ui/frmCasa.h"
#include "journal/PostingError.h"

namespace cash {

// "Salvare" (controls::EntryForm::cmdSalvare_Click): the checks with the window's account
// roots, the posting as one note, its failure under the default title. After it the grid is
// empty and the currency code, its list and the document number are emptied; the journal, the
// date, the money and the rate stay for the next document.
RefuzCasa frmCasa::refuzSalvare(ContextValidare& context) {
    context.radacini = radacini_;
    return verificaDocument(db_, utilizator_, antet_, context);
}

double frmCasa::cursPostare() const {
    return optLei->isChecked() ? 0.0 : controls::rateNumber(antet_.curs).value_or(0);
}

bool frmCasa::posteaza() {
    return journal::postareRaportata(
        [this] {
            SalvareDateInInregistrari(db_, utilizator_, antetPostare<AntetPostare>(),
                                      ParametriCasa::curente());
        },
        QString());
}

}  // namespace cash
