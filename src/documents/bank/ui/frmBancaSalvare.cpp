#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/EntryHeader.h"
#include "controls/ui/GridView.h"
#include "controls/ui/WindowHost.h"
#include "data/PostingChecks.h"
#include "documents/bank/Posting.h"
#include "documents/bank/ui/WindowEvents.h"
#include "documents/bank/ui/frmBanca.h"
#include "journal/PostingError.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

namespace {

const QString kPostare = QStringLiteral("SalvareDateInInregistrari");

}  // namespace

// "Salvare": the line being edited is written first, so that what is checked and posted is what
// the grid shows; then the checks, and the posting as one note. A key account the posting
// needs and misses opens the company parameters after its refusal. After it the grid is empty and
// the currency code, its list and the document number are emptied, ready for the next document.
void frmBanca::cmdSalvare_Click() {
    try {
        if (!TDBGrid1->commitRow()) return;
        AntetDocument antet;
        antet.dataInr = dtpDataInr->date();
        antet.jurnal = txtFields[3]->text();
        antet.doc = txtFields[2]->text();
        antet.valuta = optValuta->isChecked();
        antet.codValuta = txtFields[0]->text();
        antet.curs = txtFields[1]->text();
        const ParametriBanca parametri = ParametriBanca::curente();
        ContextValidare context;
        context.lunaInchisa = data::EsteLunaInchisa(antet.dataInr);
        try {
            context.date = data::readFiscalDates();
        } catch (const platform::Error& e) {
            platform::Dialogs::instance().standardMessage(
                platform::errorText(e), platform::kMsgCritical,
                QStringLiteral("Este DataInregistrare Valida"));
            return;
        }
        context.radacini = parametri.radacini;
        const RefuzBanca refuz = verificaDocument(db_, utilizator_, antet, context);
        if (!refuz.valid()) {
            aratRefuz(refuz);
            return;
        }
        AntetPostare postare;
        postare.jurnal = antet.jurnal;
        postare.doc = antet.doc;
        postare.lei = optLei->isChecked();
        postare.codValuta = antet.codValuta;
        postare.curs = moneda().curs;
        postare.data = antet.dataInr;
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
        controls::clearAfterPosting(*txtFields[2], *txtFields[0], *cboCodDevizaDenumire);
        deschideLinii();
        pCalculTotaluri();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSalvare_Click"));
    }
}

// The grid shows the lines as the checks read them (empty amounts as 0) and stands on the
// refused line; the focus goes to the field refused.
void frmBanca::aratRefuz(const RefuzBanca& refuz) {
    bank::aratRefuz(refuz, {datPrimaryRS, TDBGrid1, dtpDataInr, txtFields[2], txtFields[1]});
}

}  // namespace bank
