#include "controls/AfiseazaMesaj.h"
#include "controls/Rate.h"
#include "controls/ui/GridView.h"
#include "data/RateDistance.h"
#include "data/TillBalance.h"
#include "documents/cash/Posting.h"
#include "documents/cash/Validation.h"
#include "documents/cash/ui/frmCasa.h"
#include "journal/PostingError.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

namespace {

const QString kPostare = QStringLiteral("SalvareDateInInregistrari");

}  // namespace

// "Salvare": the line being edited is written first, so that what is checked and posted is what
// the grid shows; then the checks, the question of a rate far from the stored one (default "Nu":
// nothing is posted, the focus in the rate box), the question of a document that leaves a till
// below 0 (default "Nu": nothing is posted), and the posting as one note. After it the grid is
// empty and the currency code, its list and the document number are emptied; the journal, the
// date, the money and the rate stay for the next document.
void frmCasa::cmdSalvare_Click() {
    try {
        if (!TDBGrid1->commitRow()) return;
        const AntetDocument antet = antetDocument();
        ContextValidare context;
        if (!citesteContext(antet.dataInr, context.lunaInchisa, context.date)) return;
        context.radacini = radacini_;
        const RefuzCasa refuz = verificaDocument(db_, utilizator_, antet, context);
        if (!refuz.valid()) {
            aratRefuz(refuz);
            return;
        }
        if (antet.valuta &&
            !data::confirmaCursul(db_, antet.codValuta, antet.dataInr, antet.curs)) {
            txtFields[1]->setFocus();
            return;
        }
        AntetPostare postare = antetPostare<AntetPostare>(antet);
        if (!postare.lei) postare.curs = controls::rateNumber(antet.curs).value_or(0);
        if (!data::confirmaSoldCasa(db_, documentNepostat(QStringLiteral("vu_Casa"), postare)))
            return;
        try {
            SalvareDateInInregistrari(db_, utilizator_, postare, ParametriCasa::curente());
        } catch (const journal::EroarePostare& e) {
            if (controls::AfiseazaRefuzProgram(e)) return;
            controls::AfiseazaMesaj(platform::postingErrorReport(e, kPostare, e.pas()),
                                    platform::kMsgCritical);
            return;
        }
        dupaPostare();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSalvare_Click"));
    }
}

}  // namespace cash
