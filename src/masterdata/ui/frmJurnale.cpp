/*
 * Lists the journals of the open company in an editable grid and lets the user add, change or
 * delete one through the boxes below it. Form_Load fills a write-through model from
 * journalsQuery() and hangs the cell check on it. From then on the grid's current row fills the
 * boxes, and input() hands the boxes to addJournal or journalChanges. The kind box narrows the
 * regime list, so a row's kind has to be set before its regime. Adding, changing and deleting
 * first commit the grid's pending row and stop if that fails.
 */
#include "masterdata/ui/frmJurnale.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "masterdata/Journals.h"
#include "masterdata/ui/WindowParts.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace masterdata {

using platform::Variant;

namespace {

using controls::button;
using controls::named;

constexpr int kJournalAccountCharacters = 30;
// Reported with kNoCurrentRowText when Modificare is pressed while the grid has no current row.
constexpr long kErrNoCurrentRow = 3021;
// Reported when the FEL value stored in a row matches no entry of the regime list.
constexpr long kErrInvalidPropertyValue = 380;
const QString kNoCurrentRowText = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested "
    "operation requires a current record.");

// The code, the account and the receipt numbers are shown whole however narrow the grid.
std::vector<controls::GridColumn> journalColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Takes the column by value and returns the changed copy, so it can wrap an entry inside the
    // braced list below.
    const auto whole = [](controls::GridColumn column) {
        column.shownWhole = true;
        return column;
    };
    // Other code relies on this order: kJournalColumnCharacters gives these 12 columns their
    // widths by position, and cmdSterge_Click reads the journal code from column 0. A column added
    // or moved here needs the matching change there.
    return {
        whole({QStringLiteral("COD"), QStringLiteral("Cod")}),
        {QStringLiteral("TITLU"), QStringLiteral("Titlu")},
        whole({QStringLiteral("CONT"), QStringLiteral("Cont")}),
        {QStringLiteral("TIP"), QStringLiteral("Tip")},
        {QStringLiteral("BANCA"), QStringLiteral("Banca")},
        {QStringLiteral("ADRESA"), QStringLiteral("Adresa")},
        {QStringLiteral("ORAS"), QStringLiteral("Oras")},
        {QStringLiteral("CONTBN"), QStringLiteral("Cont Bancar")},
        {QStringLiteral("SerieChitante"), QStringLiteral("Serie Chitante")},
        whole({QStringLiteral("NrInceput"), QStringLiteral("Nr de la"), {}, {}, right}),
        whole({QStringLiteral("NrSfarsit"), QStringLiteral("pana la"), {}, {}, right}),
        {QStringLiteral("FEL"), QStringLiteral("Regim TVA"), {}, vatRegimeValueList()},
    };
}

// The regime box shows its longest entry whole.
int regimeCharacters() {
    // Starting at 0 makes an empty list of texts give 0; texts of 2, 30 and 18 characters give 30.
    qsizetype longest = 0;
    for (const QString& text : vatRegimeTexts()) longest = std::max(longest, text.size());
    return static_cast<int>(longest);
}

// Widths of the grid's columns, in characters, in the order of journalColumns().
constexpr int kJournalColumnCharacters[] = {6, 36, 6, 2, 22, 22, 12, 28, 5, 5, 5, 36};

}  // namespace

// The grid and the input frame are created without a parent; the layouts in buildControls put them
// in the window, which then owns them. The model belongs to no layout, so it gets the window as
// its parent here.
frmJurnale::frmJurnale(QWidget* parent)
    : QWidget(parent),
      grdDataGrid(named(new controls::GridView, QStringLiteral("grdDataGrid"))),
      fraInput(named(new QGroupBox(QStringLiteral("Jurnal")), QStringLiteral("fraInput"))),
      txtCodJurnal(upperCaseBox(QStringLiteral("txtCodJurnal"), QStringLiteral("Cod Jurnal"), 3)),
      txtTitluJurnal(
          upperCaseBox(QStringLiteral("txtTitluJurnal"), QStringLiteral("Titlu Jurnal"), 40)),
      cboCont(editableCombo(new controls::WideListCombo(kJournalAccountCharacters),
                            QStringLiteral("cboCont"), QStringLiteral("Numar cont"))),
      cboTip(editableCombo(new QComboBox, QStringLiteral("cboTip"), QStringLiteral("Tip jurnal"))),
      CboFel(editableCombo(new controls::WideListCombo(regimeCharacters()),
                           QStringLiteral("CboFel"),
                           QStringLiteral("Fel jurnal functie  de regimul TVA"))),
      cmdAdauga(button(QStringLiteral("cmdAdauga"), QStringLiteral("Adaugare"),
                       QStringLiteral("Adaugare jurnal nou"))),
      CmdModificare(button(QStringLiteral("CmdModificare"), QStringLiteral("Modificare"),
                           QStringLiteral("Salvare modificari"))),
      cmdSterge(button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"),
                       QStringLiteral("Stergere jurnal selectat"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"),
                       QStringLiteral("Inchidere fereastra"))),
      datPrimaryRS(new controls::WriteThroughModel(this)) {
    // Set before Form_Load runs, because reportError passes objectName() along with a load
    // failure.
    setObjectName(QStringLiteral("frmJurnale"));
    controls::openMaximised(this);
    setWindowTitle(QStringLiteral("Jurnale"));
    buildControls();
    Form_Load();
}

void frmJurnale::buildControls() {
    // Both lists are filled before the signals are connected below, so filling them runs no
    // handler of this window.
    cboTip->addItems(journalKindTexts());
    CboFel->addItems(vatRegimeTexts());
    // The list hides the regimes of other kinds; it counts every row to find the height of
    // those it shows.
    CboFel->setMaxVisibleItems(CboFel->count());
    // Room for five capital W: if one is 10 pixels wide in the box's font, the box grows to 50
    // pixels at most.
    txtCodJurnal->setMaximumWidth(txtCodJurnal->fontMetrics().horizontalAdvance(QLatin1Char('W')) *
                                  5);

    auto* fields = new QGridLayout(fraInput);
    fields->addWidget(new QLabel(QStringLiteral("Cod")), 0, 0);
    fields->addWidget(txtCodJurnal, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Titlu")), 0, 2);
    fields->addWidget(txtTitluJurnal, 0, 3, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Cont")), 1, 0);
    fields->addWidget(cboCont, 1, 1);
    fields->addWidget(new QLabel(QStringLiteral("Tip")), 1, 2);
    fields->addWidget(cboTip, 1, 3);
    fields->addWidget(new QLabel(QStringLiteral("Regim TVA")), 2, 0);
    fields->addWidget(CboFel, 2, 1, 1, 5, Qt::AlignLeft);
    // Column 5 takes the spare width. The title and the regime box both span into it, but the
    // regime box is aligned left and so keeps its own width.
    fields->setColumnStretch(5, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(fraInput);
    layout->addWidget(controls::buttonStrip({cmdIesire}, {cmdAdauga, CmdModificare, cmdSterge}));

    connect(cmdAdauga, &QPushButton::clicked, this, &frmJurnale::cmdAdauga_Click);
    connect(CmdModificare, &QPushButton::clicked, this, &frmJurnale::CmdModificare_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmJurnale::cmdSterge_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    connect(grdDataGrid, &controls::GridView::currentRowChanged, this,
            &frmJurnale::grdDataGrid_RowColChange);
    // The kind box is editable, so this signal comes for typed text and for setEditText as well as
    // for a choice from the list. That is how a change of grid row also renews the regime list.
    connect(cboTip, &QComboBox::currentTextChanged, this, &frmJurnale::regimesOfKind);
}

// The regime list offers the regimes of the kind; a regime of another kind chosen before goes
// back to " -".
void frmJurnale::regimesOfKind() {
    // Rows can be hidden in a QListView; with another kind of view the whole list stays on offer.
    auto* list = qobject_cast<QListView*>(CboFel->view());
    if (!list) return;
    // These are positions in the regime list. If 0 and 3 are offered out of five entries, rows 1,
    // 2 and 4 are hidden, and a current entry 2 falls back to 0.
    const std::vector<int> offered = regimeEntriesOfKind(cboTip->currentText());
    for (int i = 0; i < CboFel->count(); ++i)
        list->setRowHidden(i, std::find(offered.begin(), offered.end(), i) == offered.end());
    // No current entry (-1) and entry 0 are both left as they are.
    if (CboFel->currentIndex() > 0 && list->isRowHidden(CboFel->currentIndex()))
        CboFel->setCurrentIndex(0);
}

// A database failure while the grid is loaded is reported and does not stop the method: the boxes
// below are still given their starting values.
void frmJurnale::Form_Load() {
    try {
        platform::db::Connection company(
            platform::db::pathFromConnectionString(data::StrConexiune));
        datPrimaryRS->setColumns(journalColumns());
        datPrimaryRS->setRecordset(company.query(journalsQuery()));
        controls::WriteThroughModel::Hooks hooks;
        hooks.beforeColumnUpdate = [this](int row, int column, const Variant& value) {
            return grdDataGrid_BeforeColUpdate(row, column, value);
        };
        // The hooks are in place before the grid gets the model, so there is no moment when a cell
        // can be edited without its check.
        datPrimaryRS->setHooks(hooks);
        grdDataGrid->setModel(datPrimaryRS);
        // Narrowed to the grid's width, so that every column shows.
        grdDataGrid->setDefaultColumnWidths(
            columnWidths(*grdDataGrid->table(), kJournalColumnCharacters));
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Load"));
    }
    cboCont->addItems(data::FillComboBox(QStringLiteral("cboCont")));
    // No account is preselected, unlike the kind and the regime, which start at their first entry.
    cboCont->setCurrentIndex(-1);
    cboTip->setCurrentIndex(0);
    CboFel->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) sends no signal when the first kind is already
    // current, and the list would then stay unfiltered.
    regimesOfKind();
}

// Takes the texts as they stand, untrimmed. The combo boxes are editable, so their text may match
// no entry of their lists; the callers have it checked.
JournalInput frmJurnale::input() const {
    return {txtCodJurnal->text(), txtTitluJurnal->text(), cboCont->currentText(),
            cboTip->currentText(), CboFel->currentText()};
}

// Makes the first row with exactly this code current, upper and lower case being different. If no
// row has it, the current row stays as it was.
void frmJurnale::showJournal(const QString& code) {
    const int column = datPrimaryRS->columnOfField(QStringLiteral("COD"));
    for (int row = 0; row < datPrimaryRS->rowCount(); ++row)
        if (controls::editText(datPrimaryRS->value(row, column)) == code) {
            grdDataGrid->setCurrentRow(row);
            return;
        }
}

void frmJurnale::cmdAdauga_Click() {
    if (!grdDataGrid->commitRow()) return;
    // Read once, before the requery: a change of current row refills the boxes through
    // grdDataGrid_RowColChange, and showJournal still needs the code that was typed.
    const JournalInput journal = input();
    try {
        const JournalRefusal refusal = addJournal(journal);
        // An empty text means the journal was added. Otherwise the refusal names the box to
        // correct, and the boxes keep what was typed.
        if (!refusal.text.isEmpty()) {
            controls::AfiseazaMesaj(refusal.text, platform::kMsgCritical);
            if (refusal.focus == JournalBox::Code) txtCodJurnal->setFocus();
            if (refusal.focus == JournalBox::Title) txtTitluJurnal->setFocus();
            if (refusal.focus == JournalBox::Account) cboCont->setFocus();
            if (refusal.focus == JournalBox::Kind) cboTip->setFocus();
            if (refusal.focus == JournalBox::Regime) CboFel->setFocus();
            return;
        }
        // The grid has to be read again before the search, or the new row would not be found. The
        // code is trimmed for it, so a typed " B1 " is looked for as "B1".
        datPrimaryRS->requery();
        showJournal(journal.code.trimmed());
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical,
                                                      QStringLiteral("AdaugaJurnal"));
    }
}

void frmJurnale::CmdModificare_Click() {
    // Modificare changes this row, whatever code stands in the code box; a negative number means
    // there is no current row.
    const int row = grdDataGrid->currentRow();
    if (row < 0) {
        reportError(platform::Error(kErrNoCurrentRow, kNoCurrentRowText),
                    QStringLiteral("CmdModificare_Click"));
        return;
    }
    if (!grdDataGrid->commitRow()) return;
    if (const QString refusal = kindRefusal(cboTip->currentText()); !refusal.isEmpty()) {
        controls::AfiseazaMesaj(refusal, platform::kMsgCritical);
        cboTip->setFocus();
        return;
    }
    if (const QString refusal = regimeRefusal(CboFel->currentText()); !refusal.isEmpty()) {
        controls::AfiseazaMesaj(refusal, platform::kMsgCritical);
        CboFel->setFocus();
        return;
    }
    // The changes are first set field by field in the model's row, then written together by the
    // single commitRow below.
    for (const auto& [field, value] : journalChanges(input()))
        datPrimaryRS->setFieldValue(row, field, value);
    // The handler serves this one commit. It is taken off again afterwards, so that a later failed
    // write is not reported under this procedure's name.
    datPrimaryRS->setErrorHandler([this](const platform::Error& e) {
        reportError(e, QStringLiteral("CmdModificare_Click"));
    });
    datPrimaryRS->commitRow();
    datPrimaryRS->setErrorHandler({});
}

void frmJurnale::cmdSterge_Click() {
    const int row = grdDataGrid->currentRow();
    // With no current row the button does nothing, and a row that cannot be committed stops the
    // deletion before the question is asked.
    if (row < 0 || !grdDataGrid->commitRow()) return;
    const QString code = grdDataGrid->table()->model()->index(row, 0).data().toString();
    if (controls::AfiseazaMesaj(
            deleteJournalQuestion(code),
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        // The grid is read again just when the deletion was accepted; after a refusal it is left
        // as it is.
        if (controls::accepted(deleteJournal(code))) datPrimaryRS->requery();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("stergere"));
    }
}

void frmJurnale::grdDataGrid_RowColChange(int row) {
    if (row < 0) return;
    const auto text = [&](const char* field) {
        return controls::editText(datPrimaryRS->fieldValue(row, QLatin1String(field)));
    };
    txtCodJurnal->setText(text("COD"));
    txtTitluJurnal->setText(text("TITLU"));
    cboCont->setEditText(text("CONT"));
    // Changing this text runs regimesOfKind, which may send the regime box back to entry 0. The
    // row's own regime is therefore set last, or it could be lost.
    cboTip->setEditText(text("TIP"));
    const std::optional<int> regime =
        vatRegimeEntry(datPrimaryRS->fieldValue(row, QStringLiteral("FEL")));
    // By now the other boxes show the new row; the regime box just keeps the entry it had after
    // the kind was set.
    if (!regime) {
        reportError(
            platform::Error(kErrInvalidPropertyValue, QStringLiteral("Invalid property value")),
            QStringLiteral("grdDataGrid_RowColChange"));
        return;
    }
    CboFel->setCurrentIndex(*regime);
}

// Decides whether an edited cell may be taken into the row: false refuses the edit. It runs as the
// model's beforeColumnUpdate hook.
bool frmJurnale::grdDataGrid_BeforeColUpdate(int row, int column, const Variant& value) {
    const QString field = datPrimaryRS->columns()[static_cast<std::size_t>(column)].field;
    // The question here is whether the present code may be given up, so the code is read from the
    // row and the new value is not passed. If the check itself fails with an error, the edit is
    // refused too.
    if (field == QLatin1String("COD")) {
        try {
            return controls::accepted(
                journalCodeChangeRefusal(controls::editText(datPrimaryRS->fieldValue(row, field))));
        } catch (const platform::Error& e) {
            reportError(e, QStringLiteral("grdDataGrid_BeforeColUpdate"));
            return false;
        }
    }
    // Both ends of the receipt range go along whichever field is edited, since the check sees no
    // more of the row than it is given.
    const CellCheck check =
        journalCellCheck(field, value, datPrimaryRS->fieldValue(row, QStringLiteral("NrInceput")),
                         datPrimaryRS->fieldValue(row, QStringLiteral("NrSfarsit")));
    if (!check.refusal.isEmpty()) {
        controls::AfiseazaMesaj(check.refusal, check.icon);
        return false;
    }
    // An accepted edit can require another field of the same row to become 0. This comes after the
    // refusal test, so a refused edit changes nothing else.
    if (!check.zeroField.isEmpty()) datPrimaryRS->setFieldValue(row, check.zeroField, 0);
    return true;
}

// Adds the procedure and the window's name to the error, so the message can tell where it arose.
void frmJurnale::reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

}  // namespace masterdata
