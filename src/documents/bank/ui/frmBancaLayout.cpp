#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/EntryHeader.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "documents/bank/ui/frmBanca.h"

namespace bank {

namespace {

using controls::balanceBox;
using controls::named;

}  // namespace

void frmBanca::buildControls() {
    controls::setWhiteBackground(*this);
    setMinimumSize(740, 400);

    fraTop = named(buildHeader(), QStringLiteral("fraTop"));
    TDBGrid1 = named(new controls::GridView, QStringLiteral("TDBGrid1"));
    datPrimaryRS = new controls::WriteThroughModel(this);
    picBottom = named(buildBottomBar(), QStringLiteral("picBottom"));

    controls::stackEntryWindow(*this, fraTop, TDBGrid1, picBottom);
    buildPickers();
    ordineTab();
}

QWidget* frmBanca::buildHeader() {
    controls::EntryHeader h = controls::entryHeader(
        *this, QStringLiteral("cboJurnalBanca"), QStringLiteral("Lei"), QStringLiteral("Valuta"));
    dtpDataInr = h.dtpDataInr;
    txtFields = h.txtFields;
    cboJurnalBanca = h.journals;
    fraMoneda = h.fraMoneda;
    optLei = h.optLei;
    optValuta = h.optValuta;
    cboCodDevizaDenumire = h.cboCodDevizaDenumire;
    lblCurs = h.lblCurs;
    txtSoldBanca = h.txtSoldBanca;
    CmdSold = h.CmdSold;
    h.grid->setColumnStretch(controls::EntryHeader::kFreeColumn, 1);
    return h.frame;
}

QWidget* frmBanca::buildBottomBar() {
    lblCont = named(new QLabel, QStringLiteral("lblCont"));
    txtSoldDebitor = balanceBox(QStringLiteral("txtSoldDebitor"));
    txtSoldCreditor = balanceBox(QStringLiteral("txtSoldCreditor"));
    using controls::button;
    cmdSalvare =
        button(QStringLiteral("cmdSalvare"), QStringLiteral("Salvare"),
               QStringLiteral(
                   "Validare informatii introduse si generare formule contabile in baza de date"));
    cmdSterge = button(
        QStringLiteral("cmdSterge"), QStringLiteral("Stergere"),
        QStringLiteral(
            "Stergerea tuturor liniilor. Pentru a sterge o linie selectata, apasati tasta <DEL>"));
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("Iesire"),
                      QStringLiteral("Inchidere fereastra"));
    return controls::entryBottomBar(lblCont, txtSoldDebitor, txtSoldCreditor,
                                    {cmdSalvare, cmdSterge, cmdClose});
}

void frmBanca::buildPickers() {
    lstCont = named(new controls::CellPicker(TDBGrid1), QStringLiteral("lstCont"));
    lstTerti = named(new controls::CellPicker(TDBGrid1), QStringLiteral("lstTerti"));
    for (int i = 0; i < 2; ++i)
        cboCentruCost[i] =
            named(new controls::CellPicker(TDBGrid1), QStringLiteral("cboCentruCost%1").arg(i));
    lstRefSuma = named(new controls::CellList(TDBGrid1), QStringLiteral("lstRefSuma"));
    lstRefSuma->resize(fontMetrics().averageCharWidth() * 64, fontMetrics().height() * 9);
}

void frmBanca::ordineTab() {
    const QList<QWidget*> order{dtpDataInr,        txtFields[2],         txtFields[3], optLei,
                                optValuta,         cboCodDevizaDenumire, txtFields[1], CmdSold,
                                TDBGrid1->table(), cmdSalvare,           cmdSterge,    cmdClose};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace bank
