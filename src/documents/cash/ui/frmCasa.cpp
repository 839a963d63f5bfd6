#include "documents/cash/ui/frmCasa.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/EntryPickers.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "documents/bank/HeaderChoices.h"
#include "documents/bank/HeaderRow.h"
#include "documents/cash/GridEntry.h"
#include "documents/cash/HeaderRow.h"
#include "documents/cash/Pickers.h"
#include "documents/cash/Posting.h"
#include "masterdata/ui/DeschideTerti.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace cash {

frmCasa* frmCasa::deschide() {
    auto* window = new frmCasa;
    try {
        window->Form_Load();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(e, QStringLiteral("Form_Load"),
                                          platform::ObjectKind::Form, window->objectName()),
            platform::kMsgOkOnly);
        delete window;
        return nullptr;
    }
    return window;
}

frmCasa::frmCasa()
    : db_(platform::db::pathFromConnectionString(data::StrConexiune)),
      utilizator_(data::NumeUtilizator),
      linii_(db_, utilizator_),
      radacini_(data::RadaciniConturi::curente()),
      clasaCheltuieli_(ParametriCasa::curente().clasaCheltuieli),
      interogareTerti_(bank::listaTerti()) {
    setObjectName(QStringLiteral("frmCasa"));
    setWindowTitle(QStringLiteral("Casa"));
    controls::openMaximised(this);
    buildControls();
    setHooks();
    conecteazaAntet();
    pickers_ = new controls::EntryPickers(
        this, lstCont, lstTerti, cboCentruCost,
        {[this] { lstCont_Accept(); }, [this](bool click) { lstTerti_Accept(click); },
         [this](int index) { cboCentruCost_Accept(index); },
         [this] { masterdata::DeschideTerti(*this, QString()); },
         [this](QWidget* picker) { inchideLista(picker); }});
    connect(cboContTVA, &controls::ChoiceCombo::chosen, this, &frmCasa::cboContTVA_Click);
    connect(lstRefSuma, &controls::CellList::chosen, this, &frmCasa::lstRefSuma_ItemClick);
    connect(lstRefSuma, &controls::CellList::focusLost, this, &frmCasa::lstRefSuma_LostFocus);
    connect(cmdSalvare, &QPushButton::clicked, this, &frmCasa::cmdSalvare_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmCasa::cmdSterge_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmCasa::cmdClose_Click);
}

// The grid calls back into the window no more once it goes.
frmCasa::~frmCasa() { controls::releaseEntryGrid(*datPrimaryRS); }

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
    cboRegistruCasa_Click(0);
    cboCodDevizaDenumire->setCurrentIndex(0);
    aplicaAntet();
    Total();
    contoare_ = vouchers::LineCounters::load(db_, QStringLiteral("vu_Casa"));
    FormaIncarcata = true;
}

void frmCasa::reload() {
    ascundeListe(kToateListele);
    controls::reloadEntry(
        *TDBGrid1, *datPrimaryRS, [this] { citesteDocumentul(); },
        [this](const platform::Error& e) { reportError(e, QStringLiteral("Form_Load")); });
}

// The header as the user left it; the date only with lines. The account shown is that of the
// journal restored, and the currency list stands on the restored currency without applying it.
void frmCasa::aplicaAntet() {
    const AntetCasa antet = citesteAntet(
        db_, utilizator_, datPrimaryRS->recordset().recordCount() > 0, QDate::currentDate());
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

bool frmCasa::event(QEvent* event) {
    controls::onReactivation(this, event, [this] { Form_Activate(); });
    return QWidget::event(event);
}

// The pickers are read again, for what other windows changed meanwhile.
void frmCasa::Form_Activate() { incarcaListe(); }

// "Stergere": the user's header row and lines go together, and only then the window forgets
// them; the journal, the currency option and the VAT mode stay. A failure changes nothing.
void frmCasa::cmdSterge_Click() {
    if (controls::AfiseazaMesaj(
            QStringLiteral("Sunteti sigur ca doriti sa stergeti toate inregistrarile ?"),
            platform::kMsgYesNo | platform::kMsgQuestion,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        linii_.stergeTot();
        txtFields[0]->clear();
        txtFields[2]->clear();
        txtFields[1]->setText(QStringLiteral("0"));
        dtpDataInr->setDate(QDate::currentDate());
        contoare_.restart();
        datPrimaryRS->revertRow();
        deschideLinii();
        Total();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(
            platform::errorText(e) + QStringLiteral("\nProcedura: CmdSterge Linia: 0"),
            platform::kMsgCritical);
    }
}

// "Iesirere": the line being edited is written and, with a journal, the header stored.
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

void frmCasa::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    controls::keepRestoredEntrySize(*this);
}

}  // namespace cash
