/*
 * Creates the widgets of the voucher entry window and arranges them: a two-row header, a bottom
 * bar with balances and commands, the pickers laid over the grid, and the tab order. The widgets
 * are kept in members that the rest of the window reads, while the two containers are returned for
 * the caller to place. buildPickers needs the grid and the account and partner pickers to exist
 * already. ordineTab comes last, since it links widgets made by both builders and the grid's
 * table.
 */
#include <QCheckBox>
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
#include "vouchers/ui/frmDiverse.h"

namespace vouchers {

namespace {

using controls::balanceBox;
using controls::dateBox;
using controls::keepsPlace;
using controls::named;

}  // namespace

QWidget* frmDiverse::buildHeader() {
    dtpDataInr = dateBox(QStringLiteral("dtpDataInr"));
    // The index fixes the meaning of a box throughout the window: 0 is the currency code, 1 the
    // exchange rate, 2 the document number and 3 the journal code. The object names follow it,
    // txtFields0 to txtFields3.
    for (int i = 0; i < 4; ++i)
        txtFields[i] = named(new QLineEdit, QStringLiteral("txtFields%1").arg(i));
    txtFields[0]->setReadOnly(true);
    txtFields[1]->setText(QStringLiteral("0"));
    controls::typeCommaFromKeypad(*txtFields[1]);
    txtFields[2]->setMaxLength(12);
    txtFields[3]->setToolTip(QStringLiteral("F4 - lista jurnalelor"));
    cboCodJurnal = keepsPlace(named(new QComboBox, QStringLiteral("cboCodJurnal")));
    cboCodJurnal->hide();
    DTPicker1 = dateBox(QStringLiteral("DTPicker1"));
    // The due date starts one calendar month from today, and Qt falls back to the last valid day
    // when the month is shorter: 31 January gives 28 or 29 February.
    DTPicker1->setDate(QDate::currentDate().addMonths(1));
    optLei = named(new QRadioButton(QStringLiteral("Lei:")), QStringLiteral("optLei"));
    // Lei is the starting choice, which is why the currency list, code, rate and its label are
    // hidden below. Changing this default means changing their first visibility too.
    optLei->setChecked(true);
    optValuta = named(new QRadioButton(QStringLiteral("Valuta:")), QStringLiteral("optValuta"));
    cboCodDevizaDenumire = keepsPlace(named(new QComboBox, QStringLiteral("cboCodDevizaDenumire")));
    lblCurs =
        keepsPlace(named(new QLabel(QStringLiteral("Curs")), QStringLiteral("lblFieldLabel3")));
    keepsPlace(txtFields[0]);
    keepsPlace(txtFields[1]);
    // The casts give the braced list a single element type, which the loop needs because the
    // pointers are of different widget classes.
    for (QWidget* currency :
         {static_cast<QWidget*>(cboCodDevizaDenumire), static_cast<QWidget*>(txtFields[0]),
          static_cast<QWidget*>(lblCurs), static_cast<QWidget*>(txtFields[1])})
        currency->hide();
    CheckTVAINC =
        named(new QCheckBox(QStringLiteral(" TVA la Incasare")), QStringLiteral("CheckTVAINC"));
    fraCalculTVA =
        named(new QGroupBox(QStringLiteral("Calcul TVA")), QStringLiteral("fraCalculTVA"));
    optFaraTVA = named(new QRadioButton(QStringLiteral("Direct")), QStringLiteral("optFaraTVA"));
    optFaraTVA->setToolTip(QStringLiteral("Pornind de la valoarea fara TVA"));
    // cboContTVA_Click takes the VAT mode from this button: checked means Direct, otherwise
    // Invers.
    optFaraTVA->setChecked(true);
    optCuTVA = named(new QRadioButton(QStringLiteral("Invers")), QStringLiteral("optCuTVA"));
    optCuTVA->setToolTip(QStringLiteral("Pornind de la valoarea cu tot cu TVA"));
    // Giving the layout the group box makes both buttons children of that box. Radio buttons
    // exclude each other only among siblings, so this pair stays independent of Lei and Valuta,
    // which become children of the header.
    auto* calcul = new QHBoxLayout(fraCalculTVA);
    calcul->addWidget(optFaraTVA);
    calcul->addWidget(optCuTVA);
    chkSoldInitial =
        named(new QCheckBox(QStringLiteral("Sold initial")), QStringLiteral("chkSoldInitial"));

    // The header has no parent here, so the caller must put it in a layout or give it one. The
    // widgets added to the grid become its children and are deleted with it.
    auto* header = new QWidget;
    auto* grid = new QGridLayout(header);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto label = [](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text);
        l->setBuddy(buddy);
        return l;
    };
    grid->addWidget(label(QStringLiteral("Data"), dtpDataInr), 0, 0);
    grid->addWidget(dtpDataInr, 0, 1);
    grid->addWidget(label(QStringLiteral("Nr. Document"), txtFields[2]), 0, 2);
    grid->addWidget(txtFields[2], 0, 3);
    grid->addWidget(label(QStringLiteral("Jurnal"), txtFields[3]), 0, 4);
    grid->addWidget(txtFields[3], 0, 5);
    // The hidden journal list covers columns 6 and 7, so the due date starts at column 8.
    grid->addWidget(cboCodJurnal, 0, 6, 1, 2);
    grid->addWidget(label(QStringLiteral("Scadenta"), DTPicker1), 0, 8);
    grid->addWidget(DTPicker1, 0, 9);
    grid->addWidget(optLei, 1, 0);
    grid->addWidget(optValuta, 1, 1);
    grid->addWidget(cboCodDevizaDenumire, 1, 2, 1, 2);
    grid->addWidget(txtFields[0], 1, 4);
    grid->addWidget(lblCurs, 1, 5, Qt::AlignRight);
    grid->addWidget(txtFields[1], 1, 6);
    auto* checks = new QVBoxLayout;
    checks->addWidget(CheckTVAINC);
    checks->addWidget(chkSoldInitial);
    grid->addLayout(checks, 0, 10, 2, 1);
    grid->addWidget(fraCalculTVA, 0, 11, 2, 1);
    // Column 12 holds no widget. As the only column with a stretch factor it takes the spare
    // width, and the fields stay together on the left.
    grid->setColumnStretch(12, 1);
    // Widths follow the window's font as it is at this moment. With an average character of 7
    // pixels, the document number box is 14 * 7 + 12 = 110 pixels wide, for a text of at most 12
    // characters.
    const int chars = fontMetrics().averageCharWidth();
    txtFields[2]->setFixedWidth(chars * 14 + 12);
    txtFields[3]->setFixedWidth(chars * 8 + 12);
    txtFields[0]->setFixedWidth(chars * 6 + 12);
    txtFields[1]->setFixedWidth(chars * 10 + 12);
    cboCodJurnal->setMinimumWidth(chars * 20);
    cboCodDevizaDenumire->setMinimumWidth(chars * 20);
    return header;
}

QWidget* frmDiverse::buildBottomBar() {
    txtSoldDebitor = balanceBox(QStringLiteral("txtSoldDebitor"));
    txtSoldCreditor = balanceBox(QStringLiteral("txtSoldCreditor"));
    using controls::button;
    cmdSoldare =
        button(QStringLiteral("cmdSoldare"), QStringLiteral("Soldare"),
               QStringLiteral(
                   "Pe linia curenta se completeaza suma care echilibreaza  documentul (D=C)."));
    cmdSalvare = controls::saveButton();
    cmdSaveModel = button(QStringLiteral("cmdSaveModel"), QStringLiteral("Model Nou"),
                          QStringLiteral("Creare model nou de inregistrari contabile"));
    cmdPreiaModel = button(QStringLiteral("cmdPreiaModel"), QStringLiteral("Lista Modele"),
                           QStringLiteral("Deschidere lista de modelle de inregistrari contabile"));
    cmdSterge = button(
        QStringLiteral("cmdSterge"), QStringLiteral("Stergere"),
        QStringLiteral(
            "Stergerea tuturor liniilor.Pentru a sterge o linie selectata, apasati tasta <DEL>"));
    cmdClose = button(QStringLiteral("cmdClose"), QStringLiteral("Iesire"),
                      QStringLiteral("Inchidere fereastra"));

    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(QStringLiteral("Sold D")));
    row->addWidget(txtSoldDebitor);
    row->addWidget(new QLabel(QStringLiteral("Sold C")));
    row->addWidget(txtSoldCreditor);
    // The stretch keeps the balances at the left edge and pushes the commands to the right. The
    // commands stand in the same order as in ordineTab, so a change to one list belongs in the
    // other.
    row->addStretch();
    for (QPushButton* command :
         {cmdSoldare, cmdSalvare, cmdSaveModel, cmdPreiaModel, cmdSterge, cmdClose})
        row->addWidget(command);
    return bar;
}

// Beside the account and partner pickers: the cost centres and the VAT rates.
void frmDiverse::buildPickers() {
    // The grid is handed to both new pickers, so it must be built first. The loop below also uses
    // lstCont and lstTerti, which are not created here.
    cboCentruCost = named(new controls::CellPicker(TDBGrid1), QStringLiteral("cboCentruCost"));
    cboContTVA = named(new controls::ChoiceCombo(TDBGrid1), QStringLiteral("cboContTVA"));
    cboContTVA->hide();
    // Keys reach a picker's text box first.
    for (controls::CellPicker* picker : {lstCont, lstTerti, cboCentruCost})
        picker->lineEdit()->installEventFilter(this);
}

// Both balance boxes, the read-only currency code and the hidden journal list are left out of the
// chain. The grid takes part through its inner table. Qt links only widgets of the same window, so
// the header and bottom bar must be in place before this runs.
void frmDiverse::ordineTab() {
    const QList<QWidget*> order{
        dtpDataInr,   txtFields[2],         txtFields[3],      DTPicker1,   optLei,
        optValuta,    cboCodDevizaDenumire, txtFields[1],      CheckTVAINC, optFaraTVA,
        optCuTVA,     chkSoldInitial,       TDBGrid1->table(), cmdSoldare,  cmdSalvare,
        cmdSaveModel, cmdPreiaModel,        cmdSterge,         cmdClose};
    // Links neighbours from first to last, 18 calls for the 19 widgets. The direction matters,
    // because each call places its second widget right after the first, which the call before has
    // already put in position.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace vouchers
