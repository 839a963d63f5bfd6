/*
 * Creates the window's widgets and lays them out in three bands: dates and currency, codes beside
 * the VAT group, and buttons. buildControls makes the text boxes first, because each band then
 * places them through caseta, and finishes with the tab order and the size limits. It runs before
 * the constructor connects any signal, so the options checked here trigger no handlers and the
 * matching visibility is set by hand. The supplier kind and the cash VAT box exist only in a
 * purchase; their pointers otherwise stay null, and other code tests for that.
 */
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "documents/invoices/ui/FereastraFactura.h"

namespace invoices {

namespace {

using controls::dateBox;
using controls::keepsPlace;
using controls::named;

// The window's width at least, and its height at least, as it was designed.
constexpr int kLatime = 660;
constexpr int kInaltimeMinima = 453;

// The label has no parent yet; the layout that receives it gives it one.
QLabel* label(const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text);
    l->setBuddy(buddy);
    return l;
}

// A data-bound picker: shown, its list as wide as its longest entry.
controls::CellPicker* dataPicker(const QString& name, const QString& toolTip = QString()) {
    auto* picker = named(new controls::CellPicker, name);
    // With this policy the width follows the 18 characters set below and not the loaded rows, so
    // refilling a picker on activation does not change the room the window needs.
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(18);
    if (!toolTip.isEmpty()) picker->setToolTip(toolTip);
    return picker;
}

}  // namespace

void FereastraFactura::buildControls() {
    controls::setWhiteBackground(*this);
    // Boxes are created and named by box number, not by column; caseta finds them through v.index.
    // It may be used only after this loop, as the array is uninitialised before it.
    for (int i = 0; i < kNumarCampuri; ++i)
        txtFields[i] = named(new QLineEdit, QStringLiteral("txtFields%1").arg(i));
    for (Camp c : {Camp::COD, Camp::JURNAL, Camp::CONT, Camp::TERT, Camp::CODBUG, Camp::CONTTVA}) {
        caseta(c)->setReadOnly(true);
        // Focus comes by mouse only, so Tab skips these boxes while their text can still be
        // selected and copied.
        caseta(c)->setFocusPolicy(Qt::ClickFocus);  // filled by the picker beside it
    }
    caseta(Camp::CONTTVA)->setToolTip(QStringLiteral("F4 - lista cotelor de TVA"));
    // QLineEdit applies the limit to setText as well, so a longer text from a pending row would be
    // cut to 12 characters.
    caseta(Camp::DOC)->setMaxLength(12);
    caseta(Camp::MARCA)->setMaxLength(12);
    caseta(Camp::EXPL)->setMaxLength(45);
    for (Camp c : {Camp::FARATVA, Camp::TVA, Camp::TOTAL, Camp::CURS}) {
        // setAlignment replaces both directions at once, so the vertical centring has to be
        // repeated beside the right alignment.
        caseta(c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        controls::typeCommaFromKeypad(*caseta(c));
    }
    // The starting rate of a fresh invoice: aplicaRand writes the boxes only when there is a
    // pending row.
    caseta(Camp::CURS)->setText(QStringLiteral("0"));

    fraTop = named(buildTop(), QStringLiteral("fraTop"));
    fraCentru = named(buildCentru(), QStringLiteral("fraCentru"));
    Picture1 = buildBottom();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraTop);
    // The stretch gives all extra height to the middle band; the top band and the buttons keep
    // theirs.
    layout->addWidget(fraCentru, 1);
    layout->addWidget(Picture1);
    // Comes after the bands are in the layout, because setTabOrder needs both widgets in the same
    // window, and after buildBottom, because the order ends with its buttons.
    ordineTab();
    // Applies the final style and font first; otherwise Form_Resize would measure the controls in
    // the wrong font.
    ensurePolished();
    Form_Resize();
    // Opens at the smallest permitted height; the width was already fixed by Form_Resize.
    resize(width(), minimumHeight());
}

// Of a fixed width and at least the designed height, and never smaller than the controls need
// in the font the window is shown with.
void FereastraFactura::Form_Resize() {
    // The larger value wins in each direction: controls needing 700 by 400 give a fixed width of
    // 700 and a minimum height of 453. The height is only a minimum, so the user may still make
    // the window taller.
    const QSize needed = layout()->totalMinimumSize();
    setFixedWidth(std::max(kLatime, needed.width()));
    setMinimumHeight(std::max(kInaltimeMinima, needed.height()));
    // During construction there is no such parent and the cast gives null. Once the window sits in
    // its frame, the frame must follow the new size.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->adjustSize();
}

QWidget* FereastraFactura::buildTop() {
    dtpDataInr = dateBox(QStringLiteral("dtpDataInr"));
    DTPicker1 = dateBox(QStringLiteral("DTPicker1"));
    // Holds only until the load, where aplicaRand sets the due date from the pending row or from
    // the document date.
    DTPicker1->setDate(QDate::currentDate().addMonths(1));
    fraMoneda = named(new QGroupBox, QStringLiteral("fraMoneda"));
    optLei = named(new QRadioButton(QStringLiteral("Lei")), QStringLiteral("optLei"));
    optLei->setChecked(true);
    optValuta = named(new QRadioButton(QStringLiteral("Valuta:")), QStringLiteral("optValuta"));
    // Radio buttons exclude each other within one parent, so the currency choice has its own group
    // box, apart from the supplier kind.
    auto* moneda = new QHBoxLayout(fraMoneda);
    moneda->setContentsMargins(6, 2, 6, 2);
    moneda->addWidget(optLei);
    moneda->addWidget(optValuta);
    cboCodDevizaDenumire =
        keepsPlace(named(new controls::ChoiceCombo, QStringLiteral("cboCodDevizaDenumire")));
    lblCurs = keepsPlace(named(new QLabel(QStringLiteral("Curs")), QStringLiteral("lblCurs")));
    lblCurs->setBuddy(caseta(Camp::CURS));
    keepsPlace(caseta(Camp::COD));
    keepsPlace(caseta(Camp::CURS));
    // Matches the "Lei" option checked above, whose handler is not connected yet. These are the
    // same four controls that optLei_Click and optValuta_Click switch.
    controls::setShown({cboCodDevizaDenumire, caseta(Camp::COD), lblCurs, caseta(Camp::CURS)},
                       false);

    auto* top = new QWidget;
    auto* grid = new QGridLayout(top);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label(QStringLiteral("Data document"), dtpDataInr), 0, 0);
    grid->addWidget(dtpDataInr, 0, 1);
    auto* scadenta = named(label(QStringLiteral("Scadenta"), DTPicker1), QStringLiteral("Label1"));
    grid->addWidget(scadenta, 0, 2, Qt::AlignRight);
    grid->addWidget(DTPicker1, 0, 3);
    grid->addWidget(fraMoneda, 1, 0, 1, 2);
    grid->addWidget(cboCodDevizaDenumire, 1, 2, 1, 2);
    grid->addWidget(caseta(Camp::COD), 1, 4);
    grid->addWidget(lblCurs, 1, 5, Qt::AlignRight);
    grid->addWidget(caseta(Camp::CURS), 1, 6);
    // Widths follow the font: with an average character of 7 pixels the code box gets 7 * 5 + 12 =
    // 47 and the rate box 7 * 10 + 12 = 82.
    const int chars = fontMetrics().averageCharWidth();
    caseta(Camp::COD)->setFixedWidth(chars * 5 + 12);
    caseta(Camp::CURS)->setFixedWidth(chars * 10 + 12);
    cboCodDevizaDenumire->setMinimumWidth(chars * 18);
    // All three pointers are set together in this branch, so testing one of them, as ordineTab
    // does, answers for the others.
    if (v.tip == TipFactura::Cumparare) {
        auto* furnizor = named(new QGroupBox, QStringLiteral("fraFurnizor"));
        optContFur =
            named(new QRadioButton(QStringLiteral("Furnizor")), QStringLiteral("optContFur"));
        optContFur->setChecked(true);
        OptContFurImo = named(new QRadioButton(QStringLiteral("Furnizor imobilizari")),
                              QStringLiteral("OptContFurImo"));
        auto* tipuri = new QVBoxLayout(furnizor);
        tipuri->setContentsMargins(6, 2, 6, 2);
        tipuri->addWidget(optContFur);
        tipuri->addWidget(OptContFurImo);
        CheckTVAINC =
            named(new QCheckBox(QStringLiteral(" TVA la Incasare")), QStringLiteral("CheckTVAINC"));
        // Spans rows 0 and 1 of column 7, which leaves row 2 free for the check box.
        grid->addWidget(furnizor, 0, 7, 2, 1);
        grid->addWidget(CheckTVAINC, 2, 7);  // under the supplier kind, keeping the band narrow
    }
    // Column 8 is empty and takes the spare width, so the controls stay together at the left.
    grid->setColumnStretch(8, 1);
    return top;
}

QWidget* FereastraFactura::buildCentru() {
    const bool cumparare = v.tip == TipFactura::Cumparare;
    cboJurnal = dataPicker(cumparare ? QStringLiteral("cboJurnalCumparare")
                                     : QStringLiteral("cboJurnalVanzare"));
    cboCont = dataPicker(
        QStringLiteral("cboCont"),
        cumparare ? QStringLiteral("Selectati un cont de cheltuiala, imobilizari sau stoc")
                  : QStringLiteral("Selectati un cont de venit"));
    cboPartener =
        dataPicker(cumparare ? QStringLiteral("cboFurnizori") : QStringLiteral("cboClienti"));
    cboCentruCost = dataPicker(QStringLiteral("cboCentruCost"));
    cmdTert = named(new QPushButton(QStringLiteral("...")), QStringLiteral("cmdTert"));
    // Sized to its text plus 16 pixels, so it stays narrow at the end of the partner row.
    cmdTert->setFixedWidth(cmdTert->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);

    auto* stanga = new QGridLayout;
    // One row of label, code box and picker. The picker spans columns 2 to 4, but for the partner
    // only 2 and 3, leaving column 4 for cmdTert. The label's buddy is the picker, as the code box
    // is read-only.
    const auto linie = [&](int row, const QString& text, Camp camp, QWidget* picker) {
        stanga->addWidget(label(text, picker), row, 0);
        stanga->addWidget(caseta(camp), row, 1);
        stanga->addWidget(picker, row, 2, 1, camp == Camp::TERT ? 2 : 3);
    };
    linie(0, QStringLiteral("Jurnal"), Camp::JURNAL, cboJurnal);
    linie(1, QStringLiteral("Cont"), Camp::CONT, cboCont);
    linie(2, v.etichetaPartener, Camp::TERT, cboPartener);
    stanga->addWidget(cmdTert, 2, 4);
    stanga->addWidget(label(QStringLiteral("Nr. factura"), caseta(Camp::DOC)), 3, 0);
    stanga->addWidget(caseta(Camp::DOC), 3, 1, 1, 2);
    stanga->addWidget(label(QStringLiteral("Referinta"), caseta(Camp::MARCA)), 3, 3,
                      Qt::AlignRight);
    stanga->addWidget(caseta(Camp::MARCA), 3, 4);
    stanga->addWidget(label(QStringLiteral("Explicatie"), caseta(Camp::EXPL)), 4, 0);
    stanga->addWidget(caseta(Camp::EXPL), 4, 1, 1, 4);
    linie(5, QStringLiteral("Centru Cost"), Camp::CODBUG, cboCentruCost);
    // Row 6 is empty and absorbs the spare height, keeping the rows together at the top; column 2
    // below does the widening, so the pickers grow and the code boxes do not.
    stanga->setRowStretch(6, 1);
    stanga->setColumnStretch(2, 1);
    const int chars = fontMetrics().averageCharWidth();
    for (Camp c : {Camp::JURNAL, Camp::CONT, Camp::TERT, Camp::CODBUG})
        caseta(c)->setFixedWidth(chars * 9 + 12);
    // Room for 13 average characters, one more than the box accepts: 7 * 13 + 12 = 103 pixels at 7
    // pixels each.
    caseta(Camp::MARCA)->setFixedWidth(chars * 13 + 12);

    auto* centru = new QWidget;
    auto* row = new QHBoxLayout(centru);
    row->setContentsMargins(0, 0, 0, 0);
    // Only the left side stretches; the VAT group beside it keeps its own width.
    row->addLayout(stanga, 1);
    row->addWidget(buildTva());
    return centru;
}

QWidget* FereastraFactura::buildTva() {
    // The object name is the same text pozitioneazaCote passes to FillComboBox to get the rates,
    // so v.listaCote serves both purposes.
    cboTVA = named(new controls::ChoiceCombo, v.listaCote);
    fraCalcul = named(new QGroupBox(QStringLiteral("Calcul TVA")), QStringLiteral("fraCalcul"));
    optFaraTVA = named(new QRadioButton(QStringLiteral("Direct")), QStringLiteral("optFaraTVA"));
    // Checked before optCuTVA is added to the group and before any connection; the constructor
    // runs optCalcul_Click for it later.
    optFaraTVA->setChecked(true);
    optCuTVA = named(new QRadioButton(QStringLiteral("Invers")), QStringLiteral("optCuTVA"));
    auto* calcul = new QHBoxLayout(fraCalcul);
    calcul->addWidget(optFaraTVA);
    calcul->addWidget(optCuTVA);

    auto* tva = named(new QGroupBox, QStringLiteral("fraTVA"));
    auto* grid = new QGridLayout(tva);
    grid->addWidget(label(QStringLiteral("Cont TVA"), caseta(Camp::CONTTVA)), 0, 0);
    grid->addWidget(caseta(Camp::CONTTVA), 0, 1);
    grid->addWidget(cboTVA, 1, 1);
    grid->addWidget(fraCalcul, 2, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("Valoare fara TVA"), caseta(Camp::FARATVA)), 3, 0);
    grid->addWidget(caseta(Camp::FARATVA), 3, 1);
    grid->addWidget(label(QStringLiteral("TVA"), caseta(Camp::TVA)), 4, 0);
    grid->addWidget(caseta(Camp::TVA), 4, 1);
    grid->addWidget(label(QStringLiteral("Valoare cu TVA"), caseta(Camp::TOTAL)), 5, 0);
    grid->addWidget(caseta(Camp::TOTAL), 5, 1);
    grid->setRowStretch(6, 1);
    const int chars = fontMetrics().averageCharWidth();
    for (Camp c : {Camp::CONTTVA, Camp::FARATVA, Camp::TVA, Camp::TOTAL})
        caseta(c)->setFixedWidth(chars * 14 + 12);
    // The same formula as for the boxes, so the list lines up with the VAT account box above it:
    // both are 110 pixels wide with 7-pixel characters.
    cboTVA->setFixedWidth(chars * 14 + 12);
    return tva;
}

QWidget* FereastraFactura::buildBottom() {
    using controls::button;
    cmdSalvare = controls::saveButton();
    const bool cumparare = v.tip == TipFactura::Cumparare;
    cmdSterge = button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"),
                       cumparare ? QStringLiteral("Stergerea tuturor liniilor")
                                 : QStringLiteral("Stergerea tuturor liniilor."));
    cmdIesire = button(
        QStringLiteral("cmdIesire"), QStringLiteral("Iesire"),
        cumparare ? QStringLiteral("Inchidere fereastra") : QStringLiteral("Inchide fereastra"));
    // The strip is named here, while the other two bands get their names in buildControls.
    // ordineTab lists the buttons in this same order.
    return named(controls::buttonStrip({cmdSalvare, cmdSterge, cmdIesire}),
                 QStringLiteral("Picture1"));
}

// Date, due date, currency, the supplier kind, then the invoice's codes and texts, the VAT and
// the amounts, and the buttons.
void FereastraFactura::ordineTab() {
    QList<QWidget*> order{dtpDataInr,           DTPicker1,         optLei, optValuta,
                          cboCodDevizaDenumire, caseta(Camp::CURS)};
    // The purchase controls are added only when they exist, since setTabOrder needs real widgets.
    if (optContFur) order << optContFur << OptContFurImo << CheckTVAINC;
    order << cboJurnal << cboCont << cboPartener << cmdTert << caseta(Camp::DOC)
          << caseta(Camp::MARCA) << caseta(Camp::EXPL) << cboCentruCost << caseta(Camp::CONTTVA)
          << cboTVA << optFaraTVA << optCuTVA << caseta(Camp::FARATVA) << caseta(Camp::TVA)
          << caseta(Camp::TOTAL) << cmdSalvare << cmdSterge << cmdIesire;
    // Links each widget to the one before it, from the front of the list, because every call
    // builds on the chain made so far. A sale has 24 widgets and 23 links, a purchase 27 and 26.
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace invoices
