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
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridView.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "documents/cash/ui/frmCasa.h"

namespace cash {

namespace {

using controls::balanceBox;
using controls::keepsPlace;
using controls::named;
using controls::readOnlyBox;

QLabel* label(const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

// A named pair of options in a framed box.
QGroupBox* optiuni(QGroupBox* frame, QRadioButton* first, QRadioButton* second) {
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(first);
    row->addWidget(second);
    return frame;
}

}  // namespace

void frmCasa::buildControls() {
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

QWidget* frmCasa::buildHeader() {
    dtpDataInr = controls::dateBox(QStringLiteral("dtpDataInr"));
    dtpDataInr->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    for (int i = 0; i < 4; ++i)
        txtFields[i] = named(new QLineEdit, QStringLiteral("txtFields%1").arg(i));
    txtFields[0]->setReadOnly(true);
    txtFields[1]->setText(QStringLiteral("0"));
    txtFields[1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls::typeCommaFromKeypad(*txtFields[1]);
    txtFields[2]->setMaxLength(12);
    txtFields[3]->setReadOnly(true);
    txtFields[3]->setToolTip(QStringLiteral("F4 - lista jurnalelor"));
    cboRegistruCasa = keepsPlace(named(new QComboBox, QStringLiteral("cboRegistruCasa")));
    cboRegistruCasa->hide();
    optLei = named(new QRadioButton(QStringLiteral("Lei:")), QStringLiteral("optLei"));
    optLei->setChecked(true);
    optValuta = named(new QRadioButton(QStringLiteral("Valuta:")), QStringLiteral("optValuta"));
    fraMoneda = optiuni(named(new QGroupBox, QStringLiteral("fraMoneda")), optLei, optValuta);
    cboCodDevizaDenumire = keepsPlace(named(new QComboBox, QStringLiteral("cboCodDevizaDenumire")));
    lblCurs =
        keepsPlace(named(new QLabel(QStringLiteral("Curs")), QStringLiteral("lblFieldLabel3")));
    keepsPlace(txtFields[0]);
    keepsPlace(txtFields[1]);
    controls::setShown({cboCodDevizaDenumire, txtFields[0], lblCurs, txtFields[1]}, false);
    txtSoldBanca = readOnlyBox(QStringLiteral("txtSoldBanca"));
    txtSoldBanca->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CmdSold = controls::button(QStringLiteral("CmdSold"), QStringLiteral("Sold"),
                               QStringLiteral("Soldul contului asociat pe jurnalul selectat"));
    optFaraTVA = named(new QRadioButton(QStringLiteral("Direct")), QStringLiteral("optFaraTVA"));
    optFaraTVA->setChecked(true);
    optCuTVA = named(new QRadioButton(QStringLiteral("Invers")), QStringLiteral("optCuTVA"));
    fraCalcul =
        optiuni(named(new QGroupBox(QStringLiteral("Calcul TVA")), QStringLiteral("fraCalcul")),
                optFaraTVA, optCuTVA);

    auto* header = new QWidget;
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label(QStringLiteral("Data"), dtpDataInr), 0, 0);
    grid->addWidget(dtpDataInr, 0, 1);
    grid->addWidget(label(QStringLiteral("Nr. Document"), txtFields[2]), 0, 2);
    grid->addWidget(txtFields[2], 0, 3);
    grid->addWidget(label(QStringLiteral("Jurnal"), txtFields[3]), 0, 4);
    grid->addWidget(txtFields[3], 0, 5);
    grid->addWidget(cboRegistruCasa, 0, 6, 1, 2);
    grid->addWidget(fraMoneda, 1, 0, 1, 2);
    grid->addWidget(cboCodDevizaDenumire, 1, 2, 1, 2);
    grid->addWidget(txtFields[0], 1, 4);
    grid->addWidget(lblCurs, 1, 5, Qt::AlignRight);
    grid->addWidget(txtFields[1], 1, 6);
    grid->addWidget(label(QStringLiteral("Sold"), txtSoldBanca), 0, 8);
    grid->addWidget(txtSoldBanca, 0, 9);
    grid->addWidget(CmdSold, 1, 9);
    grid->addWidget(fraCalcul, 0, 10, 2, 1);
    grid->setColumnStretch(11, 1);
    const int chars = fontMetrics().averageCharWidth();
    txtFields[2]->setFixedWidth(chars * 14 + 12);
    txtFields[3]->setFixedWidth(chars * 8 + 12);
    txtFields[0]->setFixedWidth(chars * 6 + 12);
    txtFields[1]->setFixedWidth(chars * 10 + 12);
    txtSoldBanca->setFixedWidth(chars * 16 + 12);
    cboRegistruCasa->setMinimumWidth(chars * 20);
    cboCodDevizaDenumire->setMinimumWidth(chars * 20);
    return header;
}

QWidget* frmCasa::buildBottomBar() {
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
            "Stergerea tuturor liniilor.Pentru a sterge o linie selectata, apasati tasta <DEL>"));
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("Iesirere"),
                      QStringLiteral("Inchidere ferestra"));
    return controls::entryBottomBar(lblCont, txtSoldDebitor, txtSoldCreditor,
                                    {cmdSalvare, cmdSterge, cmdClose});
}

void frmCasa::buildPickers() {
    lstCont = named(new controls::CellPicker(TDBGrid1), QStringLiteral("lstCont"));
    lstTerti = named(new controls::CellPicker(TDBGrid1), QStringLiteral("lstTerti"));
    for (int i = 0; i < 2; ++i)
        cboCentruCost[i] =
            named(new controls::CellPicker(TDBGrid1), QStringLiteral("cboCentruCost%1").arg(i));
    cboContTVA = named(new controls::ChoiceCombo(TDBGrid1), QStringLiteral("cboContTVA"));
    cboContTVA->hide();
    lstRefSuma = named(new controls::CellList(TDBGrid1), QStringLiteral("lstRefSuma"));
    lstRefSuma->resize(fontMetrics().averageCharWidth() * 48, fontMetrics().height() * 9);
}

void frmCasa::ordineTab() {
    const QList<QWidget*> order{
        dtpDataInr,           txtFields[2], txtFields[3], optLei,     optValuta,
        cboCodDevizaDenumire, txtFields[1], CmdSold,      optFaraTVA, optCuTVA,
        TDBGrid1->table(),    cmdSalvare,   cmdSterge,    cmdClose};
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace cash
