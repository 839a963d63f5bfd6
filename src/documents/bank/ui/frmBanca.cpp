#include "documents/bank/ui/frmBanca.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <algorithm>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/MdiChild.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/ParametriSocietate.h"
#include "documents/bank/HeaderRow.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

frmBanca* frmBanca::deschide() { return loaded(new frmBanca); }

frmBanca::frmBanca()
    : TreasuryWindow(QStringLiteral("frmBanca"), QStringLiteral("Banca"),
                     QStringLiteral("vu_Banca")),
      linii_(db_, utilizator_) {
    buildControls(QSize(740, 400), 64);
    setHooks();
    conecteazaAntetulBancii();
    connect(lstRefSuma, &controls::CellList::chosen, this, &frmBanca::lstRefSuma_ItemClick);
    conecteazaComenzile();
}

void frmBanca::Form_Load() {
    TDBGrid1->setModel(datPrimaryRS);
    incarcaListe();
    cboCodDevizaDenumire->addItems(data::FillComboBox(QStringLiteral("cboCodDevizaDenumire")));
    citesteDocumentul();
    latimiColoane();
}

// The user's document as stored: lines, header, journal, totals and line counter.
void frmBanca::citesteDocumentul() {
    FormaIncarcata = false;
    deschideLinii();
    cboJurnalBanca->clear();
    cboJurnalBanca->addItems(data::FillComboBox(QStringLiteral("cboJurnalBanca")));
    cboJurnalBanca->setCurrentIndex(-1);
    aplicaAntet();
    pGetTextJurnal(txtFields[3]->text());
    totaluri();
    nrLinie_ = NrLinieUrmator::load(linii_);
    FormaIncarcata = true;
    pSelecteazaValuta();
    alegeJurnalulListei();
}

// The header as the user left it; the entry date is today's unless the user has lines.
void frmBanca::aplicaAntet() {
    const AntetBanca antet =
        citesteAntet(db_, utilizator_, linii_.areLinii(),
                     data::dayInYear(data::fiscalYearInForce(), QDate::currentDate()));
    if (antet.lei) {
        optLei->setChecked(true);
        optLei_Click();
    } else {
        optValuta->setChecked(true);
        optValuta_Click();
    }
    txtFields[0]->setText(antet.codValuta);
    txtFields[2]->setText(antet.doc);
    txtFields[3]->setText(antet.jurnal);
    dtpDataInr->setDate(antet.dataInr);
    txtFields[1]->setText(antet.curs);
}

// The journal list on the journal of the code; a journal that is not a bank journal is reported
// and the list stays without a choice.
void frmBanca::pGetTextJurnal(const QString& cod) {
    try {
        const std::optional<QString> intrare = intrareJurnal(db_, cod);
        if (!intrare) return;
        const int item = cboJurnalBanca->findText(*intrare, Qt::MatchExactly);
        if (item < 0)
            throw platform::Error(
                platform::kErrProgramMessage,
                QStringLiteral("Jurnalul %1 nu este in lista jurnalelor de banca").arg(cod));
        cboJurnalBanca->setCurrentIndex(item);
        cboJurnal_Click(item);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("pGetTextJurnal"));
    }
}

// The pickers and the journal list are read again, for what other windows changed meanwhile.
void frmBanca::Form_Activate() {
    incarcaListe();
    alegeJurnalulListei();
}

// The journal list refilled, on the journal it showed, or when it showed none on the first
// journal of the document's money.
void frmBanca::alegeJurnalulListei() {
    try {
        const QString ales = cboJurnalBanca->currentText();
        cboJurnalBanca->clear();
        cboJurnalBanca->addItems(data::FillComboBox(QStringLiteral("cboJurnalBanca")));
        int item = 0;
        if (!ales.isEmpty()) {
            item = cboJurnalBanca->findText(ales, Qt::MatchExactly);
        } else if (const std::optional<QString> initial =
                       intrareJurnalInitial(db_, optLei->isChecked(), data::ContBanca)) {
            item = std::max(0, cboJurnalBanca->findText(*initial, Qt::MatchExactly));
        }
        cboJurnalBanca->setCurrentIndex(item);
        if (item < 0)
            throw platform::Error(
                platform::kErrProgramMessage,
                QStringLiteral("Jurnalul %1 nu mai este in lista jurnalelor de banca").arg(ales));
        cboJurnal_Click(item);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Activate"));
    }
}

void frmBanca::stergeLiniile() {
    linii_.stergeTot();
    nrLinie_.restart();
}

void frmBanca::stergereEsuata(const platform::Error& error) {
    controls::AfiseazaMesaj(platform::errorText(error), platform::kMsgCritical,
                            QStringLiteral("Stergere"));
}

void frmBanca::cmdClose_Click() {
    TDBGrid1->commitRow();
    controls::closeWindow(this);
}

// However the window closes, the line being edited and the header are stored.
void frmBanca::closeEvent(QCloseEvent* event) {
    TDBGrid1->commitRow();
    SalvareTemporara();
    event->accept();
}

void frmBanca::SalvareTemporara() {
    try {
        bank::SalvareTemporara(db_, utilizator_,
                               {optLei->isChecked(), txtFields[0]->text(), txtFields[1]->text(),
                                txtFields[2]->text(), txtFields[3]->text(), dtpDataInr->date()});
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("Salvare temporara"));
    }
}

}  // namespace bank
