#include "documents/bank/ui/frmBanca.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/EntryPickers.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "documents/bank/GridEntry.h"
#include "documents/bank/HeaderRow.h"
#include "documents/bank/Pickers.h"
#include "masterdata/ui/DeschideTerti.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

frmBanca* frmBanca::deschide() {
    auto* window = new frmBanca;
    try {
        window->Form_Load();
    } catch (const platform::Error& e) {
        window->reportError(e, QStringLiteral("Form_Load"));
        delete window;
        return nullptr;
    }
    return window;
}

frmBanca::frmBanca()
    : db_(platform::db::pathFromConnectionString(data::StrConexiune)),
      utilizator_(data::NumeUtilizator),
      linii_(db_, utilizator_),
      radacini_(data::RadaciniConturi::curente()),
      interogareTerti_(listaTerti()) {
    setObjectName(QStringLiteral("frmBanca"));
    setWindowTitle(QStringLiteral("Banca"));
    controls::openMaximised(this);
    buildControls();
    setHooks();
    conecteazaAntet();
    connect(lstRefSuma, &controls::CellList::chosen, this, &frmBanca::lstRefSuma_ItemClick);
    pickers_ = new controls::EntryPickers(
        this, lstCont, lstTerti, cboCentruCost,
        {[this] { lstCont_Accept(); }, [this](bool click) { lstTerti_Accept(click); },
         [this](int index) { cboCentruCost_Accept(index); },
         [this] { masterdata::DeschideTerti(*this, QString()); },
         [this](QWidget* picker) { inchideLista(picker); }});
    connect(cmdSalvare, &QPushButton::clicked, this, &frmBanca::cmdSalvare_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmBanca::cmdSterge_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmBanca::cmdClose_Click);
}

// Closing has stored what was typed; the grid calls back into the window no more once it goes,
// and a line still pending (a window never closed) is dropped rather than written without its
// defaults.
frmBanca::~frmBanca() { controls::releaseEntryGrid(*datPrimaryRS); }

void frmBanca::Form_Load() {
    TDBGrid1->setModel(datPrimaryRS);
    incarcaListe();
    cboCodDevizaDenumire->addItems(data::FillComboBox(QStringLiteral("cboCodDevizaDenumire")));
    citesteDocumentul();
    latimiColoane();
}

// The user's document as stored: lines, header, journal, totals and line counter.
void frmBanca::citesteDocumentul() {
    bIncarcat = false;
    deschideLinii();
    cboJurnalBanca->clear();
    cboJurnalBanca->addItems(data::FillComboBox(QStringLiteral("cboJurnalBanca")));
    cboJurnalBanca->setCurrentIndex(-1);
    aplicaAntet();
    pGetTextJurnal(txtFields[3]->text());
    pCalculTotaluri();
    nrLinie_ = NrLinieUrmator::load(linii_);
    bIncarcat = true;
    pSelecteazaValuta();
    alegeJurnalulListei();
}

void frmBanca::reload() {
    ascundeListe(kToateListele);
    controls::reloadEntry(
        *TDBGrid1, *datPrimaryRS, [this] { citesteDocumentul(); },
        [this](const platform::Error& e) { reportError(e, QStringLiteral("Form_Load")); });
}

// The header as the user left it; the entry date is today's unless the user has lines.
void frmBanca::aplicaAntet() {
    const AntetBanca antet =
        citesteAntet(db_, utilizator_, linii_.areLinii(), QDate::currentDate());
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
        cboJurnalBanca_Click(item);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("pGetTextJurnal"));
    }
}

bool frmBanca::event(QEvent* event) {
    controls::onReactivation(this, event, [this] { Form_Activate(); });
    return QWidget::event(event);
}

// The pickers and the journal list are read again, for what other windows changed meanwhile.
void frmBanca::Form_Activate() {
    incarcaListe();
    alegeJurnalulListei();
}

// The journal list refilled, on the journal it showed, or on its first one when it showed none.
void frmBanca::alegeJurnalulListei() {
    try {
        const QString ales = cboJurnalBanca->currentText();
        cboJurnalBanca->clear();
        cboJurnalBanca->addItems(data::FillComboBox(QStringLiteral("cboJurnalBanca")));
        const int item = ales.isEmpty() ? 0 : cboJurnalBanca->findText(ales, Qt::MatchExactly);
        cboJurnalBanca->setCurrentIndex(item);
        if (item < 0)
            throw platform::Error(
                platform::kErrProgramMessage,
                QStringLiteral("Jurnalul %1 nu mai este in lista jurnalelor de banca").arg(ales));
        cboJurnalBanca_Click(item);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Activate"));
    }
}

// "Stergere": the user's header row and lines go together, and only then the window forgets
// them; a failure changes nothing.
void frmBanca::cmdSterge_Click() {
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
        nrLinie_.restart();
        datPrimaryRS->revertRow();
        deschideLinii();
        pCalculTotaluri();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("Stergere"));
    }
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

void frmBanca::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    controls::keepRestoredEntrySize(*this);
}

}  // namespace bank
