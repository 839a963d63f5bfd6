#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "data/ParametriSocietate.h"
#include "data/PostingChecks.h"
#include "data/RateDistance.h"
#include "documents/invoices/Posting.h"
#include "documents/invoices/ui/FereastraFactura.h"
#include "journal/PostingError.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace invoices {

namespace {

const QString kPostare = QStringLiteral("SalvareDateInInregistrari");

// The key accounts the lines read, from the company parameters.
ConturiCheie conturiCheie() {
    ConturiCheie conturi;
    conturi.contClienti = data::ContClienti;
    conturi.contFurnizoriImobilizari = data::ContFurnizoriImobilizari;
    conturi.faraCodSucursalaInNote = data::FaraCodSucursalaInNote;
    return conturi;
}

}  // namespace

// A failure of the save checks or of the posting: "<n> - <descr>", a line break, then
// "Linia: <line>" (purchase) or "Procedura: <procedure> Linia: <line>" (sale).
QString FereastraFactura::raportProcedura(const platform::Error& e, const QString& procedura,
                                          int linie) const {
    return platform::errorText(e) + QLatin1Char('\n') +
           (v.tip == TipFactura::Cumparare
                ? QString()
                : QStringLiteral("Procedura: ") + procedura + QLatin1Char(' ')) +
           QStringLiteral("Linia: ") + QString::number(linie);
}

Factura FereastraFactura::citesteFactura() const {
    Factura factura;
    for (int c = 0; c < kNumarCampuri; ++c)
        factura.campuri[c] = caseta(static_cast<Camp>(c))->text();
    factura.dataInr = dtpDataInr->date();
    factura.dataScadenta = DTPicker1->date();
    factura.valuta = optValuta->isChecked();
    factura.invers = optCuTVA->isChecked();
    factura.furnizorImobilizari = OptContFurImo && OptContFurImo->isChecked();
    factura.tvaInc = CheckTVAINC && CheckTVAINC->isChecked();
    factura.procentTva = ProcentTVA;
    return factura;
}

// "Salvare": the checks, the question of a rate far from the stored one, the question about a
// reference the partner already has, the question of a till left below 0, then the posting as
// one note. Only a posted invoice empties
// the window and its journal box, so that a failed posting leaves the invoice to be corrected or
// stored by "Iesire".
void FereastraFactura::cmdSalvare_Click() {
    try {
        const Factura factura = citesteFactura();
        const bool cumparare = v.tip == TipFactura::Cumparare;
        Refuz refuz;
        bool continua = false;
        try {
            ContextVerificare context;
            context.lunaInchisa = data::EsteLunaInchisa(factura.dataInr);
            context.date = data::readFiscalDates();
            context.contPartener = cumparare ? data::ContFurnizori : data::ContClienti;
            refuz = verificaFactura(v.tip, factura, context);
            continua = refuz.valid() && cursConfirmat(factura) &&
                       continuaCuMarcaRepetata(v.tip, factura) && soldCasaConfirmat(factura);
        } catch (const platform::Error& e) {
            platform::Dialogs::instance().standardMessage(
                raportProcedura(e, QStringLiteral("EsteInregistrareaValida"), 0),
                platform::kMsgCritical, QStringLiteral("EsteInregistrareaValida   "));
            return;
        }
        if (!refuz.valid()) {
            aratRefuz(refuz);
            return;
        }
        if (continua) posteaza(factura);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSalvare_Click"));
    }
}

// A currency invoice's rate far from the stored one is posted only on "Da"; on "Nu" the focus
// goes to the rate box.
bool FereastraFactura::cursConfirmat(const Factura& factura) {
    if (!factura.valuta || data::confirmaCursul(db_, factura.camp(Camp::COD), factura.dataInr,
                                                factura.camp(Camp::CURS)))
        return true;
    caseta(Camp::CURS)->setFocus();
    return false;
}

// An invoice whose lines take a till below 0 (a purchase in a cash journal, paid from its till)
// is posted only on "Da". An invoice the posting would refuse (an account missing, a partner code
// out of range) asks nothing: the posting says what is wrong.
bool FereastraFactura::soldCasaConfirmat(const Factura& factura) {
    FacturaPostare f;
    std::vector<LinieFactura> linii;
    try {
        f = facturaPostare(v.tip, factura);
        const QString contJurnal =
            db_.scalar(QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), {f.jurnal})
                .textOrEmpty();
        linii = liniiFactura(f, contJurnal, conturiCheie());
    } catch (const journal::EroarePostare&) {
        return true;
    } catch (const platform::Error& e) {
        if (e.number() != platform::kErrProgramMessage) throw;
        return true;
    }
    return data::confirmaSoldCasa(
        db_, miscariFactura(linii, factura.valuta ? f.codValuta : QString()), f.dataInr);
}

void FereastraFactura::posteaza(const Factura& factura) {
    try {
        SalvareDateInInregistrari(db_, utilizator_, facturaPostare(v.tip, factura), conturiCheie());
    } catch (const journal::EroarePostare& e) {
        if (controls::AfiseazaRefuzProgram(e)) return;
        platform::Dialogs::instance().standardMessage(raportProcedura(e, kPostare, e.pas()),
                                                      platform::kMsgCritical, kPostare);
        return;
    }
    dupaPostare();
}

// The window after a posting, ready for the next invoice: dates, currency mode, VAT account and
// rate kept; the journal, account, partner, cost centre and currency emptied, each list with
// its code box, as a fresh window shows them; no pending row any more.
void FereastraFactura::dupaPostare() {
    for (Camp c : {Camp::JURNAL, Camp::COD, Camp::CONT, Camp::TERT, Camp::DOC, Camp::MARCA,
                   Camp::EXPL, Camp::FARATVA, Camp::TVA, Camp::TOTAL, Camp::CODBUG})
        caseta(c)->clear();
    caseta(Camp::CURS)->setText(QStringLiteral("0"));
    cboCodDevizaDenumire->setCurrentIndex(-1);
    if (optContFur) optContFur->setChecked(true);
    areRand_ = false;
    tvaRedeschisa_ = false;
    for (Picker p : {Picker::Jurnal, Picker::Cont, Picker::Partener, Picker::CentruCost}) {
        picker(p)->setCurrentIndex(-1);
        picker(p)->clearEditText();
    }
    cboJurnal->setFocus();
}

void FereastraFactura::aratRefuz(const Refuz& refuz) {
    controls::AfiseazaMesaj(refuz.mesaj, refuz.butoane);
    if (refuz.focus == Focus::DataInr)
        dtpDataInr->setFocus();
    else if (refuz.focus == Focus::Camp)
        caseta(refuz.camp)->setFocus();
}

}  // namespace invoices
