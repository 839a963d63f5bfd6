/*
 * Holds what the treasury entry windows share: header, bottom bar, pickers and the amount rules of
 * the grid. The window is put together in steps whose order counts, because later ones use widgets
 * stored by earlier ones. The bottom bar must come before setHooks, which copies its balance boxes
 * into sume_, and before conecteazaComenzile, which connects its buttons. From then on grid edits
 * run through the model's hooks, and the totals are redrawn through sume_.
 */
#include "documents/bank/ui/TreasuryWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/ui/EntryWindow.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/LoginState.h"
#include "masterdata/ui/DeschideTerti.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace bank {

// The connection string and the user name are read from data:: here, so both must be set before a
// window is constructed.
TreasuryWindow::TreasuryWindow(const QString& name, const QString& title, const QString& tabelLinii)
    : controls::EntryForm(name, title, platform::db::pathFromConnectionString(data::StrConexiune),
                          data::NumeUtilizator, listaTerti()),
      radacini_(data::RadaciniConturi::curente()),
      tabelLinii_(tabelLinii) {}

// Keeps the header's control pointers in members, since the handlers connected later reach the
// controls through them; the same set is returned for the caller's own use.
controls::EntryHeader TreasuryWindow::treasuryHeader(const QString& journals, const QString& lei,
                                                     const QString& valuta) {
    controls::EntryHeader h = controls::entryHeader(*this, journals, lei, valuta);
    dtpDataInr = h.dtpDataInr;
    txtFields = h.txtFields;
    jurnale_ = h.journals;
    fraMoneda = h.fraMoneda;
    optLei = h.optLei;
    optValuta = h.optValuta;
    cboCodDevizaDenumire = h.cboCodDevizaDenumire;
    lblCurs = h.lblCurs;
    txtSoldBanca = h.txtSoldBanca;
    CmdSold = h.CmdSold;
    return h;
}

QWidget* TreasuryWindow::treasuryBottomBar(const QString& stergeTip, const QString& close,
                                           const QString& closeTip) {
    lblCont = controls::named(new QLabel, QStringLiteral("lblCont"));
    txtSoldDebitor = controls::balanceBox(QStringLiteral("txtSoldDebitor"));
    txtSoldCreditor = controls::balanceBox(QStringLiteral("txtSoldCreditor"));
    using controls::button;
    cmdSalvare = controls::saveButton();
    cmdSterge = button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"), stergeTip);
    cmdClose = button(QStringLiteral("cmdClose"), close, closeTip);
    return controls::entryBottomBar(lblCont, txtSoldDebitor, txtSoldCreditor,
                                    {cmdSalvare, cmdSterge, cmdClose});
}

// Index 0 fills CODBUG and index 1 CODTREZO, an order that ascundeListe and cboCentruCost_Accept
// also rely on. TDBGrid1 must be set already, as the pickers are constructed on it.
void TreasuryWindow::buildPickers() {
    for (int i = 0; i < 2; ++i)
        cboCentruCost[i] = controls::named(new controls::CellPicker(TDBGrid1),
                                           QStringLiteral("cboCentruCost%1").arg(i));
}

void TreasuryWindow::conecteazaComenzile() {
    // The callbacks are matched by position, not by name, so their order here must stay that of
    // the structure they initialise.
    pickers_ = new controls::EntryPickers(
        this, lstCont, lstTerti, cboCentruCost,
        {[this] { lstCont_Accept(); }, [this](bool click) { lstTerti_Accept(click); },
         [this](int index) { cboCentruCost_Accept(index); },
         [this] { masterdata::DeschideTerti(*this, QString()); },
         [this](QWidget* picker) { inchideLista(picker); }});
    connect(cmdSalvare, &QPushButton::clicked, this, [this] { cmdSalvare_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

void TreasuryWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    controls::keepRestoredEntrySize(*this);
}

// The hooks arrive by value and reguliSume overwrites five of them: before insert, before cell
// edit, before and after column update, and before row update. A caller's own versions of those
// are lost, while its other hooks pass through.
void TreasuryWindow::setHooks(std::vector<controls::GridColumn> columns, int plata, int incasare,
                              const QString& campUtilizator, const QString& procTotaluri,
                              controls::WriteThroughModel::Hooks hooks) {
    datPrimaryRS->setColumns(std::move(columns));
    datPrimaryRS->setErrorHandler([this](const platform::Error& e) {
        reportError(e, QStringLiteral("TDBGrid1_BeforeUpdate"));
    });
    // The order must follow the members of ColoaneSume: swapping the two column indexes or the two
    // balance boxes would still compile. The document number is a callable, so a row takes the
    // header text as it stands when the row is written.
    sume_ = {
        datPrimaryRS,
        TDBGrid1,
        plata,
        incasare,
        campUtilizator,
        [this] { return txtFields[2]->text(); },
        utilizator_,
        txtSoldDebitor,
        txtSoldCreditor,
        procTotaluri,
        [this](const platform::Error& e, const QString& procedure) { reportError(e, procedure); }};
    // Needs sume_ filled first, because the hooks copy it; a later change to sume_ would reach
    // totaluri but not the hooks.
    reguliSume(hooks, sume_);
    datPrimaryRS->setHooks(hooks);

    TDBGrid1->setAllowDelete(true);
    TDBGrid1->setEnterMovesToNextCell(true);
    connect(TDBGrid1, &controls::GridView::postClick, this,
            [this](const QModelIndex& cell) { TDBGrid1_PostEvent(cell); });
}

// The argument is a set of bits, so ListaCont | ListaTerti hides those two and leaves the rest as
// they are. A list whose bit is absent is not touched, not even through its pointer.
void TreasuryWindow::ascundeListe(unsigned liste) {
    if (liste & ListaCont) lstCont->hide();
    if (liste & ListaTerti) lstTerti->hide();
    if (liste & ListaReferinte) lstRefSuma->hide();
    if (liste & ListaCentruCost) cboCentruCost[0]->hide();
    if (liste & ListaTrezorerie) cboCentruCost[1]->hide();
}

// The bank:: qualifier is needed because this member hides the free function of the same name.
void TreasuryWindow::totaluri() { bank::totaluri(sume_); }

void TreasuryWindow::aratListaProprie(unsigned) {}

}  // namespace bank
