#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/GridView.h"
#include "data/PostingChecks.h"
#include "documents/cash/Posting.h"
#include "documents/cash/ui/frmCasa.h"
#include "journal/PostingError.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/Variant.h"

namespace cash {

namespace {

const QString kPostare = QStringLiteral("SalvareDateInInregistrari");

}  // namespace

// "Salvare": the line being edited is written first, so that what is checked and posted is what
// the grid shows; then the checks, and the posting as one note. After it the grid is empty and
// the currency code and the document number are emptied; the journal, the date, the money and
// the rate stay for the next document.
void frmCasa::cmdSalvare_Click() {
    try {
        if (!TDBGrid1->commitRow()) return;
        AntetDocument antet;
        antet.dataInr = dtpDataInr->date();
        antet.jurnal = txtFields[3]->text();
        antet.doc = txtFields[2]->text();
        antet.valuta = optValuta->isChecked();
        antet.codValuta = txtFields[0]->text();
        antet.curs = txtFields[1]->text();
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
        context.radacini = radacini_;
        const RefuzCasa refuz = verificaDocument(db_, utilizator_, antet, context);
        if (!refuz.valid()) {
            aratRefuz(refuz);
            return;
        }
        AntetPostare postare;
        postare.jurnal = antet.jurnal;
        postare.doc = antet.doc;
        postare.lei = optLei->isChecked();
        postare.codValuta = antet.codValuta;
        if (!postare.lei) platform::parseRomanianNumber(antet.curs.trimmed(), &postare.curs);
        postare.data = antet.dataInr;
        try {
            SalvareDateInInregistrari(db_, utilizator_, postare, ParametriCasa::curente());
        } catch (const journal::EroarePostare& e) {
            controls::AfiseazaMesaj(platform::postingErrorReport(e, kPostare, e.pas()),
                                    platform::kMsgCritical, kPostare);
            return;
        }
        txtFields[0]->clear();
        txtFields[2]->clear();
        deschideLinii();
        Total();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSalvare_Click"));
    }
}

// The grid shows the lines as the checks read them (empty amounts as 0) and stands on the
// refused line; the focus goes to the field refused.
void frmCasa::aratRefuz(const RefuzCasa& refuz) {
    if (refuz.randuriCitite) datPrimaryRS->requery();
    if (refuz.linie >= 0) TDBGrid1->setCurrentRow(refuz.linie);
    controls::AfiseazaMesaj(refuz.mesaj, refuz.butoane,
                            refuz.titlu.isEmpty() ? platform::Variant() : refuz.titlu);
    switch (refuz.focus) {
        case Focus::DataInr:
            dtpDataInr->setFocus();
            break;
        case Focus::Document:
            txtFields[2]->setFocus();
            break;
        case Focus::Curs:
            txtFields[1]->setFocus();
            break;
        case Focus::Linie:
            TDBGrid1->table()->setFocus();
            break;
        case Focus::Niciunul:
            break;
    }
}

}  // namespace cash
