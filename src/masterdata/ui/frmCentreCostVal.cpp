/*
 * Edits the twelve monthly budgets and the total of one code in a grid. Form_Load binds the model
 * to the rows of CodBUG and gives it hooks that put the code into new rows and check amounts.
 * Errors of the model's own writes arrive at its error handler, which names the procedure held in
 * gridProcedure_; grdDataGrid_KeyDown changes that name while it deletes a row. The button that
 * deletes all rows goes past the model to the database, so it has to requery afterwards.
 */
#include "masterdata/ui/frmCentreCostVal.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/Amount.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "masterdata/Budgets.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace masterdata {

namespace {

using controls::named;

const char* const kMonths[] = {"IAN", "FEB", "MAR", "APR", "MAI", "IUN",
                               "IUL", "AUG", "SEP", "OCT", "NOI", "DEC"};

// The name under which grid errors are reported unless another handler has put its own into
// gridProcedure_.
const QString kAfterColEdit = QStringLiteral("grdDataGrid_AfterColEdit");

controls::GridColumn budgetAmountColumn(const QString& field, const QString& caption) {
    controls::GridColumn column{field, caption, QStringLiteral("Standard")};
    column.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return column;
}

// The order is code at 0, months at 1 to 12, total at 13. Form_Load and the amount check rely on
// the code being column 0.
std::vector<controls::GridColumn> budgetColumns() {
    controls::GridColumn code{QStringLiteral("COD"), QStringLiteral("COD")};
    code.readOnly = true;  // always the window's code
    std::vector<controls::GridColumn> columns{code};
    // Months count from 1 in the field names and from 0 in the captions: month 3 binds B3 under
    // kMonths[2], "MAR".
    for (int month = 1; month <= 12; ++month)
        columns.push_back(budgetAmountColumn(QStringLiteral("B%1").arg(month),
                                             QString::fromLatin1(kMonths[month - 1])));
    columns.push_back(budgetAmountColumn(QStringLiteral("TOTAL"), QStringLiteral("TOTAL")));
    return columns;
}

}  // namespace

frmCentreCostVal::frmCentreCostVal(const QString& codBug, QWidget* parent)
    : QWidget(parent), CodBUG(codBug), gridProcedure_(kAfterColEdit) {
    setObjectName(QStringLiteral("frmCentreCostVal"));
    setWindowTitle(QStringLiteral("Centre de Cost - Bugete"));
    controls::openMaximised(this);
    buildControls();
    Form_Load();
}

void frmCentreCostVal::buildControls() {
    grdDataGrid = named(new controls::GridView, QStringLiteral("grdDataGrid"));
    datPrimaryRS = new controls::WriteThroughModel(this);
    cmdSterge = controls::button(
        QStringLiteral("cmdSterge"), QStringLiteral("Stergere"),
        QStringLiteral("Se sterg toate bugetele aferente acestui cod.Pentru stergerea unei "
                       "linii, tastati <DEL>. "));
    cmdIesire = controls::button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(controls::buttonStrip({cmdIesire}, {cmdSterge}));
    resize(900, 400);

    // The filter sits on the inner table, because that is the object eventFilter compares with and
    // whose key presses it takes.
    grdDataGrid->table()->installEventFilter(this);
    connect(cmdSterge, &QPushButton::clicked, this, &frmCentreCostVal::cmdSterge_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
}

void frmCentreCostVal::Form_Load() {
    datPrimaryRS->setColumns(budgetColumns());
    datPrimaryRS->setRecordset(openBudgets(CodBUG));
    // gridProcedure_ is read when an error occurs, not when the handler is set, so the report
    // names the action then under way.
    datPrimaryRS->setErrorHandler(
        [this](const platform::Error& e) { reportGridError(e, gridProcedure_); });
    controls::WriteThroughModel::Hooks hooks;
    // The code column is read-only, so the user could not fill it in; the hook does it before the
    // row is inserted.
    hooks.beforeInsert = [this](int row) {
        datPrimaryRS->setFieldValue(row, QStringLiteral("COD"), CodBUG);
    };
    hooks.beforeColumnUpdate = [this](int row, int column, const platform::Variant& value) {
        return grdDataGrid_BeforeColUpdate(row, column, value);
    };
    datPrimaryRS->setHooks(hooks);
    if (datPrimaryRS->rowCount() == 0) datPrimaryRS->showNewRowLine();
    grdDataGrid->setModel(datPrimaryRS);
    QTableView* table = grdDataGrid->table();
    // Amount columns are sized by a sample, so they follow the table's font.
    const int amount = table->fontMetrics().horizontalAdvance(QStringLiteral("9.999.999,99")) + 12;
    table->setColumnWidth(0, table->fontMetrics().averageCharWidth() * 12 + 12);
    for (int column = 1; column < datPrimaryRS->columnCount(); ++column)
        table->setColumnWidth(column, amount);
}

void frmCentreCostVal::reportGridError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

// An amount is kept rounded to two decimals; an emptied cell is left to the grid, which keeps 0.
bool frmCentreCostVal::grdDataGrid_BeforeColUpdate(int row, int column,
                                                   const platform::Variant& value) {
    // The order of the tests matters: the code column and emptied cells pass before keepAmount is
    // tried. When keepAmount returns false, the edit is reported as a type mismatch and refused.
    // The total is checked like a month.
    if (column == 0 || value.isNull() || controls::keepAmount(*datPrimaryRS, row, column, value))
        return true;
    reportGridError(platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch")),
                    kAfterColEdit);
    return false;
}

bool frmCentreCostVal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdDataGrid->table() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        grdDataGrid_KeyDown();
        // Returning true ends the event here, so the table does not handle the same DEL as well.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// DEL deletes the current row.
void frmCentreCostVal::grdDataGrid_KeyDown() {
    const int row = grdDataGrid->currentRow();
    if (row < 0) return;
    // removeRows may report an error through the model's handler, so the name is switched before
    // the call and put back after it. Without the second step later cell errors would be reported
    // under this handler.
    gridProcedure_ = QStringLiteral("grdDataGrid_KeyDown");
    datPrimaryRS->removeRows(row, 1);
    gridProcedure_ = kAfterColEdit;
}

void frmCentreCostVal::cmdSterge_Click() {
    if (controls::AfiseazaMesaj(
            kDeleteBudgetsQuestion,
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        // The pending row is committed before the count is taken, so a row just typed counts too.
        // With no stored rows there is nothing to delete.
        if (!grdDataGrid->commitRow() || datPrimaryRS->recordset().recordCount() == 0) return;
        deleteBudgets(CodBUG);
        // The rows were deleted behind the model, which would still show them without this.
        datPrimaryRS->requery();
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdSterge_Click"), platform::ObjectKind::Form,
                                 objectName());
    }
}

}  // namespace masterdata
