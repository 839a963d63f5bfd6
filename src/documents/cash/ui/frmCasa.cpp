#include "documents/cash/ui/frmCasa.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/MdiChild.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "documents/bank/HeaderRow.h"
#include "documents/cash/HeaderRow.h"
#include "documents/cash/Posting.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

frmCasa* frmCasa::deschide() { return loaded(new frmCasa); }

frmCasa::frmCasa()
    : TreasuryWindow(QStringLiteral("frmCasa"), QStringLiteral("Casa"), QStringLiteral("vu_Casa")),
      linii_(db_, utilizator_),
      clasaCheltuieli_(ParametriCasa::curente().clasaCheltuieli) {
    buildControls(QSize(740, 400), 48);
    setHooks();
    conecteazaAntet();
    connect(cboContTVA, &controls::ChoiceCombo::chosen, this, &frmCasa::cboContTVA_Click);
    connect(lstRefSuma, &controls::CellList::chosen, this, &frmCasa::lstRefSuma_ItemClick);
    connect(lstRefSuma, &controls::CellList::focusLost, this, [this] { lstRefSuma_LostFocus(); });
    conecteazaComenzile();
}

void frmCasa::loadFailed(const platform::Error& error) {
    platform::Dialogs::instance().standardMessage(
        platform::standardErrorReport(error, QStringLiteral("Form_Load"),
                                      platform::ObjectKind::Form, objectName()),
        platform::kMsgOkOnly);
}

void frmCasa::Form_Load() {
    TDBGrid1->setModel(datPrimaryRS);
    incarcaListe();
    cboRegistruCasa->addItems(data::FillComboBox(QStringLiteral("cboRegistruCasa")));
    cboContTVA->addItems(data::FillComboBox(QStringLiteral("cboContTVA")));
    cboCodDevizaDenumire->addItems(data::FillComboBox(QStringLiteral("cboCodDevizaDenumire")));
    citesteDocumentul();
    latimiColoane();
}

// The user's document as stored: lines, the first register's journal unless the header names
// one, the header, totals and line counters.
void frmCasa::citesteDocumentul() {
    FormaIncarcata = false;
    deschideLinii();
    cboRegistruCasa->setCurrentIndex(0);
    cboJurnal_Click(0);
    cboCodDevizaDenumire->setCurrentIndex(0);
    aplicaAntet();
    totaluri();
    contoare_ = vouchers::LineCounters::load(db_, QStringLiteral("vu_Casa"));
    FormaIncarcata = true;
}

// The header as the user left it; the date only with lines. The account shown is that of the
// journal restored, and the currency list stands on the restored currency without applying it.
void frmCasa::aplicaAntet() {
    const AntetCasa antet =
        citesteAntet(db_, utilizator_, datPrimaryRS->recordset().recordCount() > 0,
                     data::dayInYear(data::fiscalYearInForce(), QDate::currentDate()));
    if (antet.lei) {
        optLei->setChecked(true);
        optLei_Click();
        txtFields[0]->clear();
    } else {
        optValuta->setChecked(true);
        optValuta_Click();
        txtFields[0]->setText(antet.codValuta);
        QStringList lista;
        for (int i = 0; i < cboCodDevizaDenumire->count(); ++i)
            lista << cboCodDevizaDenumire->itemText(i);
        const int item = bank::pozitieValuta(lista, antet.codValuta);
        if (item >= 0) cboCodDevizaDenumire->setCurrentIndex(item);
    }
    txtFields[1]->setText(antet.curs);
    txtFields[2]->setText(antet.doc);
    if (!antet.jurnal.isEmpty() && antet.jurnal != txtFields[3]->text()) {
        txtFields[3]->setText(antet.jurnal);
        lblCont->setText(data::CautaContJurnal(antet.jurnal));
    }
    dtpDataInr->setDate(antet.dataInr);
}

// The pickers are read again, for what other windows changed meanwhile.
void frmCasa::Form_Activate() { incarcaListe(); }

void frmCasa::stergeLiniile() {
    linii_.stergeTot();
    contoare_.restart();
}

void frmCasa::stergereEsuata(const platform::Error& error) {
    controls::AfiseazaMesaj(
        platform::errorText(error) + QStringLiteral("\nProcedura: CmdSterge Linia: 0"),
        platform::kMsgCritical);
}

// "Iesire": the line being edited is written and, with a journal, the header stored.
void frmCasa::cmdClose_Click() {
    TDBGrid1->commitRow();
    if (!txtFields[3]->text().isEmpty()) SalvareBanc2();
    controls::closeWindow(this);
}

// However the window closes, the line being edited is written; the header is not.
void frmCasa::closeEvent(QCloseEvent* event) {
    TDBGrid1->commitRow();
    event->accept();
}

void frmCasa::SalvareBanc2() {
    try {
        cash::SalvareBanc2(db_, utilizator_,
                           {optLei->isChecked(), txtFields[0]->text(), txtFields[1]->text(),
                            txtFields[2]->text(), txtFields[3]->text(), dtpDataInr->date()});
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(
            platform::errorText(e) + QStringLiteral("\nProcedura: SalvareBanc2 Linia: 0"),
            platform::kMsgCritical);
    }
}

}  // namespace cash
