#include "controls/AfiseazaMesaj.h"
#include "controls/ui/WindowHost.h"
#include "data/PostingChecks.h"
#include "documents/bank/Posting.h"
#include "documents/bank/RepeatedStatement.h"
#include "documents/bank/Validation.h"
#include "documents/bank/ui/frmBanca.h"
#include "journal/PostingError.h"

namespace bank {

// "Salvare" (controls::EntryForm::cmdSalvare_Click): the checks with the account roots of the
// company parameters; after the rate question, the question of a statement already posted; the
// posting as one note. A key account the posting needs and misses opens the company parameters
// after its refusal. After it the grid is empty and the currency code, its list and the
// document number are emptied, ready for the next document.
RefuzBanca frmBanca::refuzSalvare(ContextValidare& context) {
    context.radacini = ParametriBanca::curente().radacini;
    return verificaDocument(db_, utilizator_, antet_, context);
}

double frmBanca::cursPostare() const { return moneda().curs; }

QString frmBanca::intrebareProprie() {
    return intrebareExtrasRepetat(db_, antetPostare<AntetPostare>());
}

bool frmBanca::posteaza() {
    return journal::postareRaportata(
        [this] {
            SalvareDateInInregistrari(db_, utilizator_, antetPostare<AntetPostare>(),
                                      ParametriBanca::curente());
        },
        QStringLiteral("SalvareDateInInregistrari"),
        [this](const QString& refuz) {
            if (data::esteRefuzContCheie(refuz))
                controls::openCommandWindow(*this, QStringLiteral("mnuFilemnuSocConf"));
        });
}

}  // namespace bank
