#include "controls/AfiseazaMesaj.h"
#include "controls/ui/GridView.h"
#include "controls/ui/WindowHost.h"
#include "data/PostingChecks.h"
#include "data/RateDistance.h"
#include "data/TillBalance.h"
#include "documents/bank/Posting.h"
#include "documents/bank/RepeatedStatement.h"
#include "documents/bank/Validation.h"
#include "documents/bank/ui/frmBanca.h"
#include "journal/PostingError.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

namespace {

const QString kPostare = QStringLiteral("SalvareDateInInregistrari");

}  // namespace

// "Salvare": the line being edited is written first, so that what is checked and posted is what
// the grid shows; then the checks, the question of a rate far from the stored one (default "Nu":
// nothing is posted, the focus in the rate box), the question of a statement already posted
// (default "Nu": the document stays in its work rows), the question of a document that leaves a
// till below 0 (default "Nu"), and the posting as one note. A key
// account the posting needs and misses opens the company parameters after its refusal. After it
// the grid is empty and the currency code, its list and the document number are emptied, ready
// for the next document.
void frmBanca::cmdSalvare_Click() {
    try {
        if (!TDBGrid1->commitRow()) return;
        const AntetDocument antet = antetDocument();
        const ParametriBanca parametri = ParametriBanca::curente();
        ContextValidare context;
        if (!citesteContext(antet.dataInr, context.lunaInchisa, context.date)) return;
        context.radacini = parametri.radacini;
        const RefuzBanca refuz = verificaDocument(db_, utilizator_, antet, context);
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
        postare.curs = moneda().curs;
        const QString repetat = intrebareExtrasRepetat(db_, postare);
        if (!repetat.isEmpty() &&
            controls::AfiseazaMesaj(repetat, platform::kMsgYesNo | platform::kMsgQuestion |
                                                 platform::kMsgDefaultButton2) !=
                platform::kAnswerYes)
            return;
        if (!data::confirmaSoldCasa(db_, documentNepostat(QStringLiteral("vu_Banca"), postare)))
            return;
        try {
            SalvareDateInInregistrari(db_, utilizator_, postare, parametri);
        } catch (const journal::EroarePostare& e) {
            if (controls::AfiseazaRefuzProgram(e)) {
                if (data::esteRefuzContCheie(e.description()))
                    controls::openCommandWindow(*this, QStringLiteral("mnuFilemnuSocConf"));
                return;
            }
            controls::AfiseazaMesaj(platform::postingErrorReport(e, kPostare, e.pas()),
                                    platform::kMsgCritical, kPostare);
            return;
        }
        dupaPostare();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSalvare_Click"));
    }
}

}  // namespace bank
