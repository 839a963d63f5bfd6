/*
 * Edits the layout of the VAT return: one grid for the form's rows, a second for the operands of
 * the current row, and a text box for that row's description. Moving in the rows grid drives the
 * rest: dgrRand_RowColChange refreshes the text and loads the operands by row number. Edits go
 * through the hooks of setHooks, which refuse values that don't fit the row. The text box and the
 * rows model update each other, and arataText_ marks a change in progress so that it does not come
 * back as a new one. All reads use db_, opened in Form_Load.
 */
#include "vat/declarations/ui/frmRapDeclarTVA.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "vat/declarations/LayoutRows.h"
#include "vat/declarations/LayoutRules.h"

namespace vat::declarations::ui {

namespace {

using controls::button;
using controls::GridColumn;
using controls::named;
using platform::Variant;

// Longer text is cut to this length in txtRand_Change.
constexpr int kLungimeText = 240;
// The rows grid's columns "Tip", "Valoare" and "TVA".
constexpr int kColoanaTip = 1, kColoanaTva = 3;
// The field that ties the two grids together: a row's number, and in each operand the number of
// the row it belongs to.
const QString kNrow = QStringLiteral("NROW");

// The order is relied on elsewhere: setHooks checks column 0 as the number, and kColoanaTip to
// kColoanaTva, 1 to 3, as the row type and its two cells. DRow has no column here, as it is edited
// in txtRand.
std::vector<GridColumn> coloaneRanduri() {
    const std::vector<controls::ValueItem> daNu{{1, QStringLiteral("Da")},
                                                {0, QStringLiteral("Nu")}};
    std::vector<controls::ValueItem> sectiuni;
    // Gives four choices, the codes 1 to 4 shown as "Sectiunea 1" to "Sectiunea 4".
    for (int cod = 1; cod <= 4; ++cod)
        sectiuni.push_back({cod, QStringLiteral("Sectiunea %1").arg(cod)});
    return {
        {kNrow, QStringLiteral("Nr. rand"), {}, {}, Qt::AlignRight | Qt::AlignVCenter},
        {QStringLiteral("TROW"),
         QStringLiteral("Tip"),
         {},
         {{QStringLiteral("D"), QStringLiteral("Detaliu")},
          {QStringLiteral("T"), QStringLiteral("Total")}}},
        {QStringLiteral("VAL_ACC"), QStringLiteral("Valoare"), {}, daNu},
        {QStringLiteral("TVA_ACC"), QStringLiteral("TVA"), {}, daNu},
        {QStringLiteral("COD"), QStringLiteral("Sectiune"), {}, sectiuni},
    };
}

// The table keeps the letters and the grid shows the words. The same letter differs by column: "C"
// is "Curenta" under PERIOADA and "Credit" under CD. NROW is not shown; the beforeInsert hook
// fills it.
std::vector<GridColumn> coloaneOperanzi() {
    return {
        {QStringLiteral("OPER_NR"), QStringLiteral("Oper-Rand")},
        {QStringLiteral("SEMN"),
         QStringLiteral("Semn"),
         {},
         {{QStringLiteral("+"), QStringLiteral("Plus")},
          {QStringLiteral("-"), QStringLiteral("Minus")}}},
        {QStringLiteral("PERIOADA"),
         QStringLiteral("Perioada"),
         {},
         {{QStringLiteral("C"), QStringLiteral("Curenta")},
          {QStringLiteral("P"), QStringLiteral("Precedenta")}}},
        {QStringLiteral("CD"),
         QStringLiteral("CD"),
         {},
         {{QStringLiteral("D"), QStringLiteral("Debit")},
          {QStringLiteral("C"), QStringLiteral("Credit")}}},
    };
}

// A grid's columns `characters` wide.
void latimi(controls::GridView& grila, std::initializer_list<int> characters) {
    const int litera = grila.table()->fontMetrics().averageCharWidth();
    std::vector<int> widths;
    // The 16 pixels are room beside the text. With an average character of 7 pixels, a column of 8
    // characters is 8 * 7 + 16 = 72 pixels wide.
    for (int c : characters) widths.push_back(c * litera + 16);
    grila.setDefaultColumnWidths(std::move(widths));
}

}  // namespace

// The widgets have no parent until buildControls puts them into layouts, while the models belong
// to the window from the start. Form_Load needs both, so it comes last.
frmRapDeclarTVA::frmRapDeclarTVA(QWidget* parent)
    : QWidget(parent),
      fraRand(named(new QGroupBox(QStringLiteral("Rand Formular")), QStringLiteral("fraRand"))),
      dgrRand(named(new controls::GridView, QStringLiteral("dgrRand"))),
      dgrDescrRand(named(new controls::GridView, QStringLiteral("dgrDescrRand"))),
      txtRand(named(new QPlainTextEdit, QStringLiteral("txtRand"))),
      cmdActualizare(button(QStringLiteral("cmdActualizare"), QStringLiteral("Modificare"))),
      cmdAnulare(button(QStringLiteral("cmdAnulare"), QStringLiteral("Iesire"))),
      randuri_(new controls::WriteThroughModel(this)),
      operanzi_(new controls::WriteThroughModel(this)) {
    setObjectName(QStringLiteral("frmRapDeclarTVA"));
    setWindowTitle(QStringLiteral(" Configurare decont TVA"));
    buildControls();
    Form_Load();
}

void frmRapDeclarTVA::buildControls() {
    for (controls::GridView* grila : {dgrRand, dgrDescrRand}) grila->setAllowDelete(true);
    auto* grile = new QHBoxLayout(fraRand);
    grile->addWidget(dgrRand, 5);
    grile->addWidget(dgrDescrRand, 4);

    // Tab moves on to the next control and is not typed into the description.
    txtRand->setTabChangesFocus(true);
    // Four lines of text and 12 pixels more: with a line spacing of 16 the box is 76 pixels high.
    txtRand->setFixedHeight(txtRand->fontMetrics().lineSpacing() * 4 + 12);
    auto* lblRand = named(new QLabel(QStringLiteral("Denumire rand")), QStringLiteral("lblRand"));
    lblRand->setBuddy(txtRand);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraRand, 1);
    layout->addWidget(lblRand);
    layout->addWidget(txtRand);
    layout->addWidget(controls::buttonStrip({cmdActualizare, cmdAnulare}));
    resize(760, 560);

    connect(txtRand, &QPlainTextEdit::textChanged, this, &frmRapDeclarTVA::txtRand_Change);
    connect(cmdActualizare, &QPushButton::clicked, this, &frmRapDeclarTVA::cmdActualizare_Click);
    connect(cmdAnulare, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
}

// Columns, error handler and hooks are set before the models reach the grids, and the records come
// after all of these, so the first row shown already has its rules.
void frmRapDeclarTVA::Form_Load() {
    randuri_->setColumns(coloaneRanduri());
    operanzi_->setColumns(coloaneOperanzi());
    randuri_->setOptimisticLocking(true);
    operanzi_->setOptimisticLocking(true);
    // A row without a number is refused by the table; the grid shows nothing for it.
    randuri_->setErrorHandler([](const platform::Error& e) {
        // Every error other than the missing number is still shown, in the system's box.
        if (!lipsesteNumarRand(e))
            platform::Dialogs::instance().standardMessage(platform::errorText(e));
    });
    setHooks();
    dgrRand->setModel(randuri_);
    dgrDescrRand->setModel(operanzi_);
    latimi(*dgrRand, {8, 8, 7, 7, 11});
    latimi(*dgrDescrRand, {10, 7, 10, 7});
    // After the grid has written the row left.
    connect(dgrRand, &controls::GridView::currentRowChanged, this,
            &frmRapDeclarTVA::dgrRand_RowColChange);
    // The selection model is asked for after setModel, because the view gets a new one with each
    // model. This connection covers moves inside a row: from row 2, column 1 to row 2, column 3 it
    // acts, while a move to row 3 is left to currentRowChanged, so the operands are not loaded
    // twice.
    connect(dgrRand->table()->selectionModel(), &QItemSelectionModel::currentColumnChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (current.row() == previous.row()) dgrRand_RowColChange(current.row());
            });
    // Keeps the text box in step when the model changes by itself, as when an edit is undone or
    // the records are replaced.
    connect(randuri_, &QAbstractItemModel::dataChanged, this, &frmRapDeclarTVA::arataText);
    connect(randuri_, &QAbstractItemModel::modelReset, this, &frmRapDeclarTVA::arataText);
    try {
        db_ = platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
        randuri_->setRecordset(randuriMacheta(db_));
        randuri_->showNewRowLine();
        citesteOperanzi(Variant::null());  // the first row's once it is current
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 objectName());
        return;
    }
    // Making the first row current sets off dgrRand_RowColChange, which loads its text and
    // operands. It is skipped when loading failed.
    dgrRand->setCurrentRow(0);
}

void frmRapDeclarTVA::setHooks() {
    controls::WriteThroughModel::Hooks randuri;
    // A new row starts as a detail row, "D".
    randuri.beforeInsert = [this](int row) {
        randuri_->setFieldValue(row, QStringLiteral("TROW"), QStringLiteral("D"));
    };
    // A number the table could not hold is refused as the table refuses a value; a detail row
    // with operands keeps a cell that applies.
    randuri.beforeColumnUpdate = [this](int row, int column, const Variant& value) {
        if (column == 0 && !numarRandValid(value)) {
            platform::Dialogs::instance().standardMessage(platform::errorText(
                platform::Error(platform::kErrTypeMismatch, QStringLiteral("Type mismatch"))));
            return false;
        }
        // The number has passed its check above, and the section has no rule here.
        if (column < kColoanaTip || column > kColoanaTva) return true;
        // The hook runs before the model takes the value, so the row is rebuilt as it would
        // become: the three stored values, with the edited one replaced. Setting TVA_ACC to 0 in a
        // row with D, 0, 1 tests D, 0, 0.
        RandOperand rand{randuri_->fieldValue(row, QStringLiteral("TROW")),
                         randuri_->fieldValue(row, QStringLiteral("VAL_ACC")),
                         randuri_->fieldValue(row, QStringLiteral("TVA_ACC"))};
        (column == kColoanaTip   ? rand.tip
         : column == kColoanaTva ? rand.tvaAcc
                                 : rand.valAcc) = value;
        // The table of operands is asked only when the row would be left without a cell that
        // applies; other edits pass without a query.
        if (!faraCelule(rand) || !randCuOperanzi(db_, randuri_->fieldValue(row, kNrow)))
            return true;
        controls::AfiseazaMesaj(kRandFaraCelule, platform::kMsgOkOnly | platform::kMsgExclamation,
                                platform::kTitluValidare);
        return false;
    };
    randuri_->setHooks(randuri);

    controls::WriteThroughModel::Hooks operanzi;
    // A new operand belongs to the current row, which must have a number.
    operanzi.beforeCellEdit = [this](int row, int) {
        // Operands that already exist can be edited in any case; the number is asked for on the
        // new-row line only.
        return !operanzi_->isNewRowLine(row) || !randCurent(kNrow).isNull();
    };
    // Takes the number from the rows grid at the moment of insertion, as the user has no column to
    // type it in.
    operanzi.beforeInsert = [this](int row) {
        operanzi_->setFieldValue(row, kNrow, randCurent(kNrow));
    };
    operanzi.beforeColumnUpdate = [this](int, int column, const Variant& value) {
        // The rule concerns the operand itself, OPER_NR; sign, period and debit or credit are
        // limited by their lists.
        if (column != 0) return true;
        // There are three outcomes: no value accepts the operand, a text refuses it with that
        // message, and an empty text refuses it silently. Hence has_value() decides the result and
        // not the text.
        const std::optional<QString> refuz =
            refuzOperand({randCurent(QStringLiteral("TROW")), randCurent(QStringLiteral("VAL_ACC")),
                          randCurent(QStringLiteral("TVA_ACC"))},
                         value);
        if (refuz && !refuz->isEmpty())
            controls::AfiseazaMesaj(*refuz, platform::kMsgOkOnly | platform::kMsgExclamation,
                                    platform::kTitluValidare);
        return !refuz.has_value();
    };
    operanzi_->setHooks(operanzi);
}

// A field of the current row of the rows grid, as it stands (a typed value not yet written
// included); Null on the new-row line or without a current row.
Variant frmRapDeclarTVA::randCurent(const QString& field) const {
    const int row = dgrRand->currentRow();
    if (row < 0 || row >= randuri_->rowCount()) return Variant::null();
    return randuri_->fieldValue(row, field);
}

// The current cell moved: txtRand shows the row's text, and a row with a number its operands.
void frmRapDeclarTVA::dgrRand_RowColChange(int row) {
    // The text comes first because it is shown even for a row that has no number yet, where the
    // method returns before the operands. As the method also runs on moves between columns, a
    // number just typed gets its operands when the cell is left.
    arataText();
    txtRand->setEnabled(row >= 0);
    const Variant numar = randCurent(kNrow);
    if (numar.isNull() || numar.textOrEmpty().trimmed().isEmpty()) return;
    try {
        citesteOperanzi(numar);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("dgrRand_RowColChange"),
                                 platform::ObjectKind::Form, objectName());
    }
}

// txtRand shows the current row's text as the grid holds it (a reverted change reverted).
void frmRapDeclarTVA::arataText() {
    // While txtRand_Change writes to the model, dataChanged leads back here; returning keeps the
    // box from being refilled under the user's typing.
    if (arataText_) return;
    const QString text = randCurent(QStringLiteral("DRow")).textOrEmpty();
    // Equal text is left alone because setPlainText would move the caret to the start and clear
    // the undo history.
    if (txtRand->toPlainText() == text) return;
    // setPlainText raises textChanged. Without the flag txtRand_Change would write the text back
    // to the model, and merely visiting a row would count as editing it.
    arataText_ = true;
    txtRand->setPlainText(text);
    arataText_ = false;
}

void frmRapDeclarTVA::citesteOperanzi(const Variant& numarRand) {
    // An operand still being typed is written before setRecordset replaces the rows it stands in.
    dgrDescrRand->commitRow();
    operanzi_->setRecordset(operanziRand(db_, numarRand));
    operanzi_->showNewRowLine();
}

// The text typed goes into the current row's DRow (at most 240 characters); typing on the
// new-row line starts a new row.
void frmRapDeclarTVA::txtRand_Change() {
    // The change came from arataText and is already in the model.
    if (arataText_) return;
    arataText_ = true;
    QString text = txtRand->toPlainText();
    // A pasted text of 250 characters keeps its first 240. The caret goes to the end because
    // replacing the text resets it; the flag set above keeps this replacement from calling the
    // method again.
    if (text.size() > kLungimeText) {
        text.truncate(kLungimeText);
        txtRand->setPlainText(text);
        txtRand->moveCursor(QTextCursor::End);
    }
    int row = dgrRand->currentRow();
    // addRow gives the index of the real row, which then takes the text in place of the new-row
    // line.
    if (row >= 0 && randuri_->isNewRowLine(row)) row = randuri_->addRow();
    // An emptied box is stored as Null and not as an empty text. Without a current row nothing is
    // stored.
    if (row >= 0)
        randuri_->setFieldValue(row, QStringLiteral("DRow"),
                                text.isEmpty() ? Variant::null() : Variant(text));
    arataText_ = false;
}

// Writes the pending row of each grid; a refused write is shown as the grid shows it.
void frmRapDeclarTVA::cmdActualizare_Click() {
    // The row goes first, so that it is in its table before the operands that carry its number.
    dgrRand->commitRow();
    dgrDescrRand->commitRow();
}

void frmRapDeclarTVA::closeEvent(QCloseEvent* event) {
    // pendingRow is negative when a model has nothing unwritten. An unfinished edit in either grid
    // keeps the window open, and the user has to write or undo it before closing.
    if (randuri_->pendingRow() >= 0 || operanzi_->pendingRow() >= 0) {
        controls::AfiseazaMesaj(QStringLiteral("Editare in curs!"),
                                platform::kMsgOkOnly | platform::kMsgExclamation);
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace vat::declarations::ui
