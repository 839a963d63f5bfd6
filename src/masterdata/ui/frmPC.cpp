/*
 * Shows the chart of accounts in a grid and lets the user add or delete accounts, print the chart
 * and recalculate turnovers up to a chosen date. Form_Load fills a write-through model from
 * chartQuery(), sets the check on edited titles and fills the list of cost centres. The cost
 * centre box cannot be typed in: a click or key on it opens a hidden combo box, whose choice is
 * copied back as a code. The button handlers for these actions commit the grid's pending row first
 * and stop if that fails; adding, deleting and recalculating then query the model again.
 */
#include "masterdata/ui/frmPC.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "masterdata/ChartOfAccounts.h"
#include "masterdata/TurnoverRefresh.h"
#include "masterdata/ui/WindowParts.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"

namespace masterdata {

using platform::Variant;

namespace {

using controls::button;
using controls::named;

// Position of TITLU in chartColumns(), used by grdDataGrid_BeforeColUpdate to pick the cells to
// check. It must follow any change in the column order.
constexpr int kTitlu = 1;

std::vector<controls::GridColumn> chartColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const QString standard = QStringLiteral("Standard");
    // Account code first: showAccount and cmdSterge_Click read it from column 0. The seven widths
    // in kChartColumnCharacters go by position as well.
    return {
        {QStringLiteral("CONT"), QStringLiteral("CONT"), {}, {}, left, true},
        {QStringLiteral("TITLU"), QStringLiteral("TITLU")},
        {QStringLiteral("DebitN"), QStringLiteral("DEBIT"), standard, {}, right, true},
        {QStringLiteral("CreditN"), QStringLiteral("CREDIT"), standard, {}, right, true},
        {QStringLiteral("SOLDN"), QStringLiteral("SOLD"), standard, {}, right, true},
        {QStringLiteral("CodBug"), QStringLiteral("Centru de cost")},
        {QStringLiteral("NeUtilizabil"), QStringLiteral("Neutilizabil")},
    };
}

// Widths of the grid's columns, in characters, in the order of chartColumns().
constexpr int kChartColumnCharacters[] = {12, 60, 15, 15, 15, 12, 8};

}  // namespace

// Signals and the event filter are set up by buildControls before Form_Load brings in the data.
// The model gets the window as parent because no layout will take it over.
frmPC::frmPC(QWidget* parent)
    : QWidget(parent),
      grdDataGrid(named(new controls::GridView, QStringLiteral("grdDataGrid"))),
      fraCont(named(new QGroupBox(QStringLiteral("Cont")), QStringLiteral("fraCont"))),
      txtCont(named(new QLineEdit, QStringLiteral("txtCont"))),
      txtTitlu(upperCaseBox(QStringLiteral("txtTitlu"), QStringLiteral("Denumire cont"), 40)),
      txtCC(named(new QLineEdit, QStringLiteral("txtCC"))),
      cboCentruCost(named(new QComboBox, QStringLiteral("cboCentruCost"))),
      DTPicker(named(new QDateEdit, QStringLiteral("DTPicker"))),
      cmdAdauga(button(QStringLiteral("cmdAdauga"), QStringLiteral("Adaugare"),
                       QStringLiteral("Creare cont nou"))),
      cmdPrint(button(QStringLiteral("cmdPrint"), QStringLiteral("Tiparire"),
                      QStringLiteral("Tiparire Plan de Conturi"))),
      cmdSterge(button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"),
                       QStringLiteral("Stergere cont selectat"))),
      cmdActualizare(
          button(QStringLiteral("cmdActualizare"), QStringLiteral("Rulaje"),
                 QStringLiteral("Calcul rulaje pentru inregistrarile existente in baza de date"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"),
                       QStringLiteral("Inchidere fereastra"))),
      datPrimaryRS(new controls::WriteThroughModel(this)) {
    // Has to come before Form_Load, whose error report includes objectName().
    setObjectName(QStringLiteral("frmPC"));
    controls::openMaximised(this);
    setWindowTitle(QStringLiteral("Plan de Conturi"));
    buildControls();
    Form_Load();
}

void frmPC::buildControls() {
    txtCont->setMaxLength(16);
    txtCont->setToolTip(QStringLiteral("Cont"));
    txtCont->setMaximumWidth(txtCont->fontMetrics().averageCharWidth() * 20);
    // The box gets its text from cboCentruCost_Click alone, so the code it holds is one from the
    // list or empty.
    txtCC->setReadOnly(true);
    txtCC->setMaximumWidth(txtCC->fontMetrics().averageCharWidth() * 20);
    // QLineEdit has no signal for a click, so the mouse press and the opening keys are caught in
    // eventFilter.
    txtCC->installEventFilter(this);
    // Stays hidden until txtCC_Click shows it, and is hidden again after a choice.
    cboCentruCost->hide();
    DTPicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DTPicker->setCalendarPopup(true);

    grdDataGrid->setGroupingAreaVisible(true);
    grdDataGrid->setGroupingCaption(QStringLiteral(
        "Aduceti cu mouse-ul aici, numele coloanei dupa care doriti sa se faca gruparea."));
    // Several rows can be selected, but Stergere acts on the current row alone.
    grdDataGrid->table()->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* rulaje = new QGroupBox(QStringLiteral(" Rulaje"));
    auto* dateRow = new QHBoxLayout(rulaje);
    auto* dateLabel = new QLabel(QStringLiteral("La data"));
    dateLabel->setBuddy(DTPicker);
    dateRow->addWidget(dateLabel);
    dateRow->addWidget(DTPicker);

    const auto label = [](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text));
        l->setBuddy(buddy);
        return l;
    };
    auto* fields = new QGridLayout(fraCont);
    fields->addWidget(label("Simbol", txtCont), 0, 0);
    fields->addWidget(txtCont, 0, 1);
    fields->addWidget(label("Titlu", txtTitlu), 0, 2);
    fields->addWidget(txtTitlu, 0, 3, 1, 2);
    fields->addWidget(label("Centru de cost", txtCC), 1, 0);
    fields->addWidget(txtCC, 1, 1);
    fields->addWidget(cboCentruCost, 1, 2, 1, 2);
    // The turnover frame stands in column 5 beside both rows of fields; column 4 before it takes
    // the spare width.
    fields->addWidget(rulaje, 0, 5, 2, 1);
    fields->setColumnStretch(4, 1);
    // Keeps room for about 42 average characters: at 6 pixels each the column is at least 252
    // pixels wide.
    fields->setColumnMinimumWidth(3, txtTitlu->fontMetrics().averageCharWidth() * 42);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(fraCont);
    layout->addWidget(
        named(controls::buttonStrip({cmdIesire}, {cmdAdauga, cmdPrint, cmdSterge, cmdActualizare}),
              QStringLiteral("picButtons")));
    // Each call puts its second widget right after its first, so the pairs form one chain and
    // their order matters. Tab skips the cost centre combo box while it is hidden.
    setTabOrder(grdDataGrid, txtCont);
    setTabOrder(txtCont, txtTitlu);
    setTabOrder(txtTitlu, txtCC);
    setTabOrder(txtCC, cboCentruCost);
    setTabOrder(cboCentruCost, DTPicker);
    setTabOrder(DTPicker, cmdAdauga);

    connect(cmdAdauga, &QPushButton::clicked, this, &frmPC::cmdAdauga_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmPC::cmdPrint_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmPC::cmdSterge_Click);
    connect(cmdActualizare, &QPushButton::clicked, this, &frmPC::cmdActualizare_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    // The activated signal comes from a choice by the user, even of the entry already current, and
    // not from code. Filling the list in Form_Load therefore does not touch txtCC.
    connect(cboCentruCost, &QComboBox::activated, this, &frmPC::cboCentruCost_Click);
    // Moving a column to or from the grouping area sorts the model's rows again by the text the
    // grid gives for its groups.
    connect(grdDataGrid, &controls::GridView::groupColumnMoved, this,
            [this] { datPrimaryRS->sortRows(grdDataGrid->groupSortText(false)); });
}

// An error while the grid is loaded is reported, and the date and the cost centres are still set
// up after it.
void frmPC::Form_Load() {
    try {
        platform::db::Connection company(
            platform::db::pathFromConnectionString(data::StrConexiune));
        datPrimaryRS->setColumns(chartColumns());
        datPrimaryRS->setRecordset(company.query(chartQuery()));
        controls::WriteThroughModel::Hooks hooks;
        // The row number is dropped because the title check needs nothing but the new value.
        hooks.beforeColumnUpdate = [this](int, int column, const Variant& value) {
            return grdDataGrid_BeforeColUpdate(column, value);
        };
        datPrimaryRS->setHooks(hooks);
        grdDataGrid->setModel(datPrimaryRS);
        setColumnWidths(*grdDataGrid->table(), kChartColumnCharacters);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Load"));
    }
    DTPicker->setDate(QDate::currentDate());
    // A null result leaves the combo box empty. Otherwise it shows the titles and keeps each code
    // as item data, which cboCentruCost_Click reads.
    if (const data::RecordsetPtr centres = data::LoadDataCombo(
            usableCostCentresQuery(), QStringLiteral("TITLU"), QStringLiteral("COD")))
        controls::bindDataCombo(*cboCentruCost, *centres, QStringLiteral("TITLU"),
                                QStringLiteral("COD"));
}

// Opens the cost centre list on a mouse press, F4 or Alt+Down, the usual keys of a combo box; Down
// without Alt does not open it.
bool frmPC::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtCC) {
        const bool clicked = event->type() == QEvent::MouseButtonPress;
        // The cast is valid for key events alone, so the type is tested first and key stays null
        // for the others.
        const auto* key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (clicked || (key && (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down &&
                                                             key->modifiers() & Qt::AltModifier))))
            txtCC_Click();
    }
    // The base class does not consume the event, so txtCC still handles it after the list has been
    // opened.
    return QWidget::eventFilter(watched, event);
}

void frmPC::txtCC_Click() {
    // Shown first, because a hidden widget can neither take the focus nor give its list a place on
    // the screen.
    cboCentruCost->show();
    cboCentruCost->setFocus();
    cboCentruCost->showPopup();
}

void frmPC::cboCentruCost_Click(int index) {
    // Copies the code, not the title: choosing an entry titled "Transport" with code 12 puts 12 in
    // the box.
    txtCC->setText(cboCentruCost->itemData(index).toString());
    cboCentruCost->hide();
    // Hiding the combo box takes the focus from it, so the focus is given back to the code box
    // explicitly.
    txtCC->setFocus();
}

// Finds the account without regard to case, so "401a" finds "401A", and stops at the first match.
// With no match the current row and the selection stay unchanged.
void frmPC::showAccount(const QString& code) {
    for (int row = 0; row < datPrimaryRS->rowCount(); ++row)
        if (controls::editText(datPrimaryRS->value(row, 0)).compare(code, Qt::CaseInsensitive) ==
            0) {
            grdDataGrid->setCurrentRow(row);
            // Selects the whole row from its first cell; the flag adds to the selection and does
            // not clear what was selected before.
            grdDataGrid->table()->selectionModel()->select(
                datPrimaryRS->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
            return;
        }
}

void frmPC::cmdAdauga_Click() {
    if (!grdDataGrid->commitRow()) return;
    try {
        const AccountRefusal refusal = addAccount(txtCont->text(), txtTitlu->text(), txtCC->text());
        // An empty text means the account was added. After a refusal the boxes keep their
        // contents, ready to be corrected.
        if (!refusal.text.isEmpty()) {
            controls::AfiseazaMesaj(refusal.text, refusal.icon);
            if (refusal.focus == AccountBox::Code) txtCont->setFocus();
            if (refusal.focus == AccountBox::Title) txtTitlu->setFocus();
            return;
        }
        // The order counts: the requery brings in the new row, showAccount finds it by the text
        // still in txtCont, and the boxes are cleared last.
        datPrimaryRS->requery();
        showAccount(txtCont->text().trimmed());
        txtCont->clear();
        txtTitlu->clear();
        txtCC->clear();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("Adauga Cont"));
    }
}

void frmPC::cmdSterge_Click() {
    const int row = grdDataGrid->currentRow();
    if (row < 0 || !grdDataGrid->commitRow()) return;
    // Kept in a variable, so the question and the deletion use the same code.
    const QString code = controls::editText(datPrimaryRS->value(row, 0));
    if (controls::AfiseazaMesaj(
            deleteAccountQuestion(code),
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        if (!controls::accepted(deleteAccount(code))) return;
        datPrimaryRS->requery();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("Stergere"));
        return;
    }
    // The same row number now holds the account that followed the deleted one. If the last of 6
    // rows (row 5) was deleted, min(5, 4) gives row 4, the new last one; an empty grid gets no
    // current row.
    if (datPrimaryRS->rowCount() > 0)
        grdDataGrid->setCurrentRow(std::min(row, datPrimaryRS->rowCount() - 1));
}

void frmPC::cmdActualizare_Click() {
    if (!grdDataGrid->commitRow()) return;
    try {
        // Lives inside the try block, so it is already destroyed when the catch block shows its
        // message.
        const platform::WaitCursor wait;
        refreshTurnovers(DTPicker->date());
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical,
                                                      QStringLiteral("cmdActualizare"));
        return;
    }
    // Reached after a successful refresh, to bring the new debit, credit and balance figures into
    // the grid.
    datPrimaryRS->requery();
}

void frmPC::cmdPrint_Click() {
    // An edit still pending in the grid is committed before printing, so the paper does not show a
    // value that was never written.
    if (!grdDataGrid->commitRow()) return;
    try {
        controls::printGrid(*grdDataGrid, chartPrintSettings(data::GetNumeFirma()));
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdPrint_Click"));
    }
}

bool frmPC::grdDataGrid_BeforeColUpdate(int column, const Variant& value) {
    // Columns other than the title are accepted at once, without calling titleCellRefusal: column
    // 5 gives true, column 1 depends on the value.
    return column != kTitlu || controls::accepted(titleCellRefusal(value));
}

// Used for failures of loading and printing; adding, deleting and recalculating show their own
// message boxes.
void frmPC::reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

}  // namespace masterdata
