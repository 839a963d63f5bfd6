/*
 * Shows one code list in a grid and lets the user add, change and delete its codes or open their
 * budgets. The constructor builds the controls, then Form_Load binds the model to the list chosen
 * by TIPCC. Edits in the grid pass through grdDataGrid_BeforeColUpdate before they are taken,
 * while the buttons call the list's functions and requery the model. Refusals come back as texts,
 * shown through accepted, and database failures as errors, which the handlers catch. Handlers that
 * work on the current row commit its pending edit first.
 */
#include "masterdata/ui/frmCentreCost.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowHost.h"
#include "masterdata/ui/WindowParts.h"
#include "masterdata/ui/frmCentreCostVal.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace masterdata {

namespace {

using controls::button;
using controls::named;

// These positions follow the order of the columns set in Form_Load; moving a column there without
// changing them would attach the checks to the wrong column.
constexpr int kCod = 0;
constexpr int kDetaliu = 2;
constexpr int kTip = 3;

}  // namespace

frmCentreCost::frmCentreCost(const QString& tipcc, QWidget* parent)
    : QWidget(parent), TIPCC(tipcc), list_(codeListOf(tipcc)) {
    setObjectName(QStringLiteral("frmCentreCost"));
    controls::openMaximised(this);
    // The controls must exist first, since Form_Load fills the grid and the model made here.
    buildControls();
    Form_Load();
}

void frmCentreCost::buildControls() {
    grdDataGrid = named(new controls::GridView, QStringLiteral("grdDataGrid"));
    datPrimaryRS = new controls::WriteThroughModel(this);
    fraCC = named(new QGroupBox(QStringLiteral("Centru de Cost")), QStringLiteral("fraCC"));
    txtCod = upperCaseBox(QStringLiteral("txtCod"), QStringLiteral("Cod Centru de Cost"));
    txtTitlu = upperCaseBox(QStringLiteral("txtTitlu"), QStringLiteral("Denumire Centru de Cost"));
    OptionDetaliu =
        named(new QRadioButton(QStringLiteral("Detaliu")), QStringLiteral("OptionDetaliu"));
    OptionDetaliu->setToolTip(QStringLiteral("Apare la culegerea datelor"));
    // Both options end up as children of fraCC, where Qt lets just one radio button be checked at
    // a time. That is why cmdAdauga_Click reads OptionDetaliu alone.
    OptionDetaliu->setChecked(true);
    OptionTotal = named(new QRadioButton(QStringLiteral(" Total")), QStringLiteral("OptionTotal"));
    OptionTotal->setToolTip(QStringLiteral("Apare in Raportul \"Executie bugetara\""));
    cmdAdauga = button(QStringLiteral("cmdAdauga"), QStringLiteral("Adaugare"));
    cmdPlanificare = button(QStringLiteral("cmdPlanificare"), QStringLiteral("Buget"));
    cmdSterge = button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"));
    cmdIesire = button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"));

    auto* fields = new QGridLayout(fraCC);
    auto* codLabel = new QLabel(QStringLiteral("Cod"));
    codLabel->setBuddy(txtCod);
    auto* titluLabel = new QLabel(QStringLiteral("Denumire"));
    titluLabel->setBuddy(txtTitlu);
    txtCod->setMaximumWidth(txtCod->fontMetrics().averageCharWidth() * 16);
    fields->addWidget(codLabel, 0, 0);
    fields->addWidget(txtCod, 0, 1);
    fields->addWidget(OptionDetaliu, 0, 3);
    fields->addWidget(titluLabel, 1, 0);
    fields->addWidget(txtTitlu, 1, 1, 1, 2);
    fields->addWidget(OptionTotal, 1, 3);
    // Column 2 holds the second part of the name box, which spans two columns. Stretching it
    // widens the name and leaves the code box narrow.
    fields->setColumnStretch(2, 1);
    fields->setColumnMinimumWidth(2, 320);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(fraCC);
    layout->addWidget(controls::buttonStrip({cmdIesire}, {cmdAdauga, cmdPlanificare, cmdSterge}));
    resize(760, 520);
    // Tab goes down through code and name before the options, not across the rows of the frame.
    setTabOrder(txtCod, txtTitlu);
    setTabOrder(txtTitlu, OptionDetaliu);
    setTabOrder(OptionDetaliu, OptionTotal);
    setTabOrder(OptionTotal, cmdAdauga);

    connect(cmdAdauga, &QPushButton::clicked, this, &frmCentreCost::cmdAdauga_Click);
    connect(cmdPlanificare, &QPushButton::clicked, this, &frmCentreCost::cmdPlanificare_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmCentreCost::cmdSterge_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
}

void frmCentreCost::Form_Load() {
    setWindowTitle(codeListCaption(list_));
    datPrimaryRS->setColumns({{QStringLiteral("COD"), QStringLiteral("COD")},
                              {QStringLiteral("TITLU"), QStringLiteral("TITLU")},
                              {QStringLiteral("UTILIZABIL"), QStringLiteral("DETALIU")},
                              {QStringLiteral("TIP"), QStringLiteral("TIP")},
                              {QStringLiteral("TITLUENG"), QStringLiteral("TITLU IN ALTA LIMBA")}});
    datPrimaryRS->setRecordset(openCodeList(list_));
    controls::WriteThroughModel::Hooks hooks;
    // The function captures the window, which owns the model as its child, so the model does not
    // outlive what the hook uses.
    hooks.beforeColumnUpdate = [this](int row, int column, const platform::Variant& value) {
        return grdDataGrid_BeforeColUpdate(row, column, value);
    };
    datPrimaryRS->setHooks(hooks);
    grdDataGrid->setModel(datPrimaryRS);
    QTableView* table = grdDataGrid->table();
    const int letter = table->fontMetrics().averageCharWidth();
    const int letters[] = {12, 40, 9, 5, 40};
    // A width is the letter count times the average letter plus 12 pixels: 40 letters of 7 pixels
    // give 292.
    for (int column = 0; column < static_cast<int>(std::size(letters)); ++column)
        table->setColumnWidth(column, letters[column] * letter + 12);
    showList(0);
}

// Shows the list as it stands, on `row` or the last one before it.
void frmCentreCost::showList(int row) {
    const int rows = datPrimaryRS->rowCount();
    // After the last of four rows is deleted, row is 3 and three rows remain, so min(3, 2) selects
    // row 2. An empty list selects nothing.
    if (rows > 0) grdDataGrid->setCurrentRow(std::min(row, rows - 1));
}

// Gives the empty text when no row is current, which cmdPlanificare_Click takes as nothing to
// open.
QString frmCentreCost::currentCode() const {
    const int row = grdDataGrid->currentRow();
    return row < 0 ? QString() : controls::editText(datPrimaryRS->value(row, kCod));
}

void frmCentreCost::cmdAdauga_Click() {
    const QString refusal = newCodeRefusal(txtCod->text(), txtTitlu->text());
    if (!refusal.isEmpty()) {
        controls::AfiseazaMesaj(refusal);
        (txtCod->text().trimmed().isEmpty() ? txtCod : txtTitlu)->setFocus();
        return;
    }
    // The code is trimmed once here, because the same text is stored and then looked for in the
    // list. The name is passed as typed.
    const QString code = txtCod->text().trimmed();
    try {
        if (!controls::accepted(addCode(list_, code, txtTitlu->text(), OptionDetaliu->isChecked())))
            return;
        datPrimaryRS->requery();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e));
        return;
    }
    // The requery may put the new code on any row, so it is found by its text. If no row matches,
    // the current row is not moved from here.
    for (int row = 0; row < datPrimaryRS->rowCount(); ++row)
        if (controls::editText(datPrimaryRS->value(row, kCod)) == code)
            grdDataGrid->setCurrentRow(row);
}

void frmCentreCost::cmdPlanificare_Click() {
    // The pending edit is written before the code is read, so the budgets open under the code as
    // it now stands in the row. A row that cannot be committed stops the command.
    if (datPrimaryRS->rowCount() == 0 || !grdDataGrid->commitRow()) return;
    const QString code = currentCode();
    if (code.isEmpty()) return;
    try {
        controls::openWindow(*this, controls::WindowMode::NewChild, QString(),
                             [code] { return new frmCentreCostVal(code); });
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdPlanificare_Click"),
                                 platform::ObjectKind::Form, objectName());
    }
}

void frmCentreCost::cmdSterge_Click() {
    // The row number is kept for showList: with rows A, B and C, deleting B at row 1 leaves C
    // current at row 1.
    const int row = grdDataGrid->currentRow();
    if (row < 0 || !grdDataGrid->commitRow()) return;
    const QString code = currentCode();
    if (controls::AfiseazaMesaj(
            deleteCodeQuestion(code),
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        // A refusal ends the handler before the requery, and the current row stays where it was.
        if (!controls::accepted(deleteCode(code))) return;
        datPrimaryRS->requery();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("EroareStergere"));
        return;
    }
    showList(row);
}

// Returns false to refuse an edit, after the reason has been shown. Columns without a rule, such
// as the names, are accepted as they are.
bool frmCentreCost::grdDataGrid_BeforeColUpdate(int row, int column,
                                                const platform::Variant& value) {
    if (column == kCod) {
        try {
            // This check gets the code the row holds now, not the new value: the question is
            // whether the old code may be changed at all. The other two checks judge the new
            // value.
            return controls::accepted(
                codeChangeRefusal(controls::editText(datPrimaryRS->value(row, kCod))));
        } catch (const platform::Error& e) {
            // A check that fails counts as a refusal, so a code is not changed when the answer is
            // unknown.
            controls::AfiseazaMesaj(platform::errorText(e));
            return false;
        }
    }
    if (column == kDetaliu) return controls::accepted(detailCellRefusal(value));
    if (column == kTip) return controls::accepted(kindCellRefusal(value));
    return true;
}

}  // namespace masterdata
