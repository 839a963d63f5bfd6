/*
 * Shows the rows of one form in a list, edits the current one below it, and writes each change to
 * the database before touching the list or the designer's tree. The list's columns, some of them
 * hidden, are the working copy of the rows: selecting an entry loads the editor from them, and
 * saving writes them back. A row not yet saved exists only as the last entry, under its own key,
 * until an insert gives it an id. loadForm must run first, since saving and clearing links use the
 * code it stores.
 */
#include "statements/ui/RowsPanel.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/Named.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "statements/DesignerRows.h"
#include "statements/ui/DesignerPanels.h"
#include "statements/ui/DesignerTree.h"

namespace statements::ui {

namespace {

using controls::named;

// Marks the entry that has no database row yet. There is at most one and it is the last: adding
// refuses a second, and moves refuse to touch it.
const QString kNewRowKey = QStringLiteral("KN");
const QString kCrLf = QStringLiteral("\r\n");  // a line break of a stored name
constexpr int kKeyRole = Qt::UserRole;
// The values are the column numbers of lstRows. Tip to Constanta must stay contiguous and in this
// order, because the lists of texts are laid over them by offset: Nume, column 7, takes element 6.
// Index stands apart, as it belongs to the place and not to the row.
enum RowsColumn { Index, Tip, Code, DrowBold, Drow, NrRand, IdRow, Nume, IdOperator, Constanta };

QLabel* plainLabel(const QString& text) { return new QLabel(text); }

QString key(const QTreeWidgetItem* item) { return item->data(0, kKeyRole).toString(); }

bool isNewRow(const QTreeWidgetItem* item) { return key(item) == kNewRowKey; }

// The columns Tip to Constanta of a row's entry.
void showColumns(QTreeWidgetItem* item, const QStringList& columns) {
    // value() gives an empty text past the end of the list, so a short list blanks the remaining
    // columns.
    for (int c = Tip; c <= Constanta; ++c) item->setText(c, columns.value(c - Tip));
}

QStringList columnsOf(const QTreeWidgetItem* item) {
    QStringList columns;
    for (int c = Tip; c <= Constanta; ++c) columns << item->text(c);
    return columns;
}

// The elements follow the enum from Tip on; a column added there needs its text at the same place
// here. A null operator becomes -1, which the combo shows as no selection.
QStringList columnsOf(const DesignerRow& row) {
    const QString bold = row.drowBold.textOrEmpty(), drow = row.drow.textOrEmpty();
    return {row.trow.textOrEmpty(),
            row.code.textOrEmpty(),
            bold,
            drow,
            row.nrow.textOrEmpty(),
            QString::number(row.idRow),
            rowName(bold, drow),
            row.idOperator.isNull() ? QStringLiteral("-1") : row.idOperator.toText(),
            row.constanta.textOrEmpty()};
}

}  // namespace

RowsPanel::RowsPanel(QTreeWidget* tree, QWidget* parent)
    : QWidget(parent),
      lstRows(named(new QTreeWidget, QStringLiteral("lstRows"))),
      cmdUP(named(new QPushButton, QStringLiteral("cmdUP"))),
      cmdDown(named(new QPushButton, QStringLiteral("cmdDown"))),
      frmRows(named(new QGroupBox, QStringLiteral("frmRows"))),
      cboTip(named(new QComboBox, QStringLiteral("cboTip"))),
      txtIndex(named(new QLineEdit, QStringLiteral("txtIndex"))),
      txtDROW_Bold(named(new QPlainTextEdit, QStringLiteral("txtDROW_Bold"))),
      txtDROW(named(new QLineEdit, QStringLiteral("txtDROW"))),
      txtNrRand(named(new QLineEdit, QStringLiteral("txtNrRand"))),
      cboOp(named(new QComboBox, QStringLiteral("cboOp"))),
      txtConstanta(named(new QLineEdit, QStringLiteral("txtConstanta"))),
      cmdSave(controls::button(QStringLiteral("cmdSave"), QStringLiteral("Salvare"))),
      cmdAdaugaRand(controls::button(QStringLiteral("cmdAdaugaRand"), QStringLiteral("Adaugare"))),
      cmdStergeAsocieri(controls::button(QStringLiteral("cmdStergeAsocieri"),
                                         QStringLiteral("Sterge Asocieri Randuri"))),
      tree_(tree) {
    setObjectName(QStringLiteral("pctRows"));
    lstRows->setHeaderLabels({QStringLiteral("Index"), QStringLiteral("Tip"),
                              QStringLiteral("Code"), QStringLiteral("DROW_BOLD"),
                              QStringLiteral("DROW"), QStringLiteral("Nr. Rand"),
                              QStringLiteral("ID_ROW"), QStringLiteral("Nume"),
                              QStringLiteral("ID_Operator"), QStringLiteral("Constanta")});
    lstRows->setRootIsDecorated(false);
    lstRows->setUniformRowHeights(true);
    lstRows->setAllColumnsShowFocus(true);
    // Hides Code, DrowBold, Drow, IdRow, IdOperator and Constanta. They still carry the data that
    // the editor, the saves, the moves and the deletions read.
    for (const int hidden : {2, 3, 4, 6, 8, 9}) lstRows->setColumnHidden(hidden, true);
    lstRows->setColumnWidth(0, 40);
    lstRows->setColumnWidth(1, 80);
    lstRows->setColumnWidth(5, 55);
    lstRows->installEventFilter(this);
    cmdUP->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    cmdDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));

    cboTip->setEditable(true);
    cboTip->addItems({QStringLiteral("D - Detaliu"), QStringLiteral("T - Total")});
    txtIndex->setEnabled(false);
    // Without this the Tab key would type a tab into the name instead of moving to the next field.
    txtDROW_Bold->setTabChangesFocus(true);
    txtDROW_Bold->setFixedHeight(3 * txtDROW->sizeHint().height());
    // The position in this list is the operator's number in the row: "+" is 0 and "/" is 3.
    // Reordering the items would change the meaning of rows already saved.
    cboOp->addItems(
        {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/")});
    cboOp->setCurrentIndex(-1);
    txtConstanta->setAlignment(Qt::AlignRight);

    auto* editor = new QGridLayout(frmRows);
    editor->addWidget(plainLabel(QStringLiteral("Tip")), 0, 0);
    editor->addWidget(cboTip, 0, 1);
    editor->addWidget(plainLabel(QStringLiteral("Ordine")), 0, 2);
    editor->addWidget(txtIndex, 0, 3);
    editor->addWidget(plainLabel(QStringLiteral("Nr. Rand")), 1, 0);
    editor->addWidget(txtNrRand, 1, 1);
    editor->addWidget(plainLabel(QStringLiteral("Denumire rand")), 2, 0, 1, 4);
    editor->addWidget(txtDROW_Bold, 3, 0, 1, 4);
    editor->addWidget(txtDROW, 4, 0, 1, 4);
    editor->addWidget(plainLabel(QStringLiteral("Operator")), 5, 0);
    editor->addWidget(cboOp, 5, 1);
    editor->addWidget(plainLabel(QStringLiteral("Constanta")), 5, 2);
    editor->addWidget(txtConstanta, 5, 3);
    editor->setColumnStretch(1, 1);
    editor->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdaugaRand);
    buttons->addWidget(cmdSave);
    editor->addLayout(buttons, 6, 0, 1, 4);

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(cmdUP);
    arrows->addWidget(cmdDown);
    arrows->addStretch();
    auto* list = new QHBoxLayout;
    list->addWidget(lstRows, 1);
    list->addLayout(arrows);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(plainLabel(QStringLiteral("Lista Randuri")));
    layout->addLayout(list, 1);
    layout->addWidget(frmRows);
    layout->addWidget(cmdStergeAsocieri, 0, Qt::AlignLeft);

    auto* checks = new controls::LeaveChecks(*this);
    checks->watch(*txtConstanta, [this] { return txtConstanta_Validate(); });
    // The editor follows the current entry, clicked, reached by the keys or left to a neighbour
    // by a deletion; the panel's own selections load it themselves.
    connect(lstRows, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { lstRows_ItemClick(item); });
    connect(cmdAdaugaRand, &QPushButton::clicked, this, [this] { cmdAdaugaRand_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdUP, &QPushButton::clicked, this, [this] { cmdUP_Click(); });
    connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
    connect(cmdStergeAsocieri, &QPushButton::clicked, this, [this] { cmdStergeAsocieri_Click(); });
}

// Takes the Delete key from the list and consumes it, so the list does not handle it as well;
// other events go on as usual.
bool RowsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstRows && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        lstRows_KeyDown();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Filling the list emits no selection signal, so the editor is loaded by hand. The new row is
// added last and takes the selection; its own clearing leaves the first row's operator and
// constant in the editor.
void RowsPanel::loadForm(int code) {
    code_ = code;
    PopulateListView(code);
    lstRows_ItemClick(lstRows->currentItem());
    cmdAdaugaRand_Click();
}

void RowsPanel::PopulateListView(int code) {
    std::vector<DesignerRow> rows;
    try {
        platform::db::Connection db = designerConnection();
        rows = designerRows(db, code);
    } catch (const platform::Error& e) {
        // After the report the work goes on with no rows, so the list is emptied rather than left
        // showing the previous form.
        reportDesignerError(e, QStringLiteral("PopulateListView"));
    }
    // Clearing the list and setting the current entry would otherwise each load the editor through
    // currentItemChanged.
    const QSignalBlocker quiet(lstRows);
    lstRows->clear();
    for (const DesignerRow& row : rows) {
        // The count is taken before the entry joins the list, so numbering starts at 0.
        auto* item = new QTreeWidgetItem(lstRows, {QString::number(lstRows->topLevelItemCount())});
        item->setData(0, kKeyRole, rowKey(row.idRow));
        showColumns(item, columnsOf(row));
    }
    lstRows->setCurrentItem(lstRows->topLevelItem(0));
}

void RowsPanel::lstRows_ItemClick(QTreeWidgetItem* item) {
    if (!item) return;
    const QString type = item->text(Tip);
    // Any other type, such as the "RAND NOU" of an unsaved row, selects nothing, and the editable
    // text is then cleared so that the previous row's type does not linger.
    cboTip->setCurrentIndex(type == QLatin1String("D") ? 0 : type == QLatin1String("T") ? 1 : -1);
    if (cboTip->currentIndex() < 0) cboTip->clearEditText();
    txtIndex->setText(item->text(Index));
    // The editor works with plain line feeds; cmdSave_Click turns them back into the stored form.
    txtDROW_Bold->setPlainText(QString(item->text(DrowBold)).replace(kCrLf, QStringLiteral("\n")));
    txtDROW->setText(item->text(Drow));
    txtNrRand->setText(item->text(NrRand));
    bool number = false;
    const int op = item->text(IdOperator).toInt(&number);
    // An empty or non-numeric text, and a number past the list such as 4 with four operators, show
    // no selection. The -1 of a null operator passes through with the same result.
    cboOp->setCurrentIndex(number && op < cboOp->count() ? op : -1);
    txtConstanta->setText(item->text(Constanta));
}

void RowsPanel::cmdAdaugaRand_Click() {
    const int count = lstRows->topLevelItemCount();
    // Looking at the last entry is enough, because an unsaved row can be nowhere else.
    if (count > 0 && isNewRow(lstRows->topLevelItem(count - 1))) {
        controls::AfiseazaMesaj(QStringLiteral("Trebuie sa salvati randul!"));
        return;
    }
    auto* item = new QTreeWidgetItem(lstRows, {QString::number(count)});
    item->setData(0, kKeyRole, kNewRowKey);
    item->setText(Tip, QStringLiteral("RAND NOU"));
    {
        // Loading the editor from the blank entry would wipe the operator and the constant. With
        // the signal held back they keep what was shown before, and only the fields below are
        // cleared.
        const QSignalBlocker quiet(lstRows);
        lstRows->setCurrentItem(item);
    }
    cboTip->setCurrentIndex(-1);
    cboTip->clearEditText();
    txtDROW->clear();
    txtDROW_Bold->clear();
    txtNrRand->clear();
    txtIndex->setText(item->text(Index));
    cboTip->setFocus();
}

void RowsPanel::cmdSave_Click() {
    QTreeWidgetItem* item = lstRows->currentItem();
    if (!item) {
        reportDesignerError(
            platform::Error(platform::kErrObjectNotSet,
                            QStringLiteral("Object variable or With block variable not set")),
            QStringLiteral("cmdSave_Click"), 40);
        return;
    }
    // Read once at the start, since a successful insert replaces the key; the catch block also
    // needs it to choose the step it reports.
    const bool insert = isNewRow(item);
    const QString bold = txtDROW_Bold->toPlainText().replace(QLatin1Char('\n'), kCrLf);
    const QString drow = txtDROW->text();
    const RowEditorTexts typed{cboTip->currentText(), txtNrRand->text(),   bold, drow,
                               cboOp->currentIndex(), txtConstanta->text()};
    // Refused before a connection is opened, so nothing has been written and the typed texts stay
    // for correction.
    if (const QString refusal = rowConstantRefusal(typed); !refusal.isEmpty()) {
        controls::AfiseazaMesaj(refusal, platform::kMsgExclamation);
        txtConstanta->setFocus();
        return;
    }
    try {
        const RowFields values = rowFields(typed);
        platform::db::Connection db = designerConnection();
        // An unsaved entry has no id text and gives 0, which the insert replaces with the new
        // row's id.
        std::int64_t idRow = item->text(IdRow).toLongLong();
        if (insert) {
            // The position passed counts from 1, unlike the list's own numbering: a new row after
            // three saved ones has index 3 and is inserted as 4.
            idRow = insertRow(db, code_, lstRows->indexOfTopLevelItem(item) + 1, values);
        } else if (!updateRow(db, idRow, values)) {
            // Nothing was updated, so the list and the tree keep their old texts.
            return;
        }
        // Only now does the list take the typed values, in the column order Tip to Constanta. An
        // exception from the writes above skips this step.
        showColumns(item, {values.trow.toText(), QString::number(code_), bold, drow,
                           txtNrRand->text(), QString::number(idRow), rowName(bold, drow),
                           QString::number(cboOp->currentIndex()), txtConstanta->text()});
        const QString text = rowText(values.nrow, bold, drow);
        if (insert) {
            // With the new key the entry counts as saved: the next save updates it, it can be
            // moved, and another row can be added.
            item->setData(0, kKeyRole, rowKey(idRow));
            addRowNode(tree_, code_, idRow, values.trow, text);
        } else {
            updateRowNode(tree_, idRow, values.trow, text);
        }
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("cmdSave_Click"), insert ? 60 : 290);
    }
}

void RowsPanel::cmdUP_Click() {
    QTreeWidgetItem* item = lstRows->currentItem();
    const int index = lstRows->indexOfTopLevelItem(item);
    // With no current entry the index is -1, and the first row has 0; neither can move up.
    if (index > 0) MoveItem(item, lstRows->topLevelItem(index - 1));
}

void RowsPanel::cmdDown_Click() {
    QTreeWidgetItem* item = lstRows->currentItem();
    const int index = lstRows->indexOfTopLevelItem(item);
    // The test of item is needed: with nothing selected the index is -1, and -1 + 1 would pass as
    // a valid place in a filled list.
    if (item && index + 1 < lstRows->topLevelItemCount())
        MoveItem(item, lstRows->topLevelItem(index + 1));
}

void RowsPanel::MoveItem(QTreeWidgetItem* first, QTreeWidgetItem* second) {
    // placeRows works on two row ids, and an unsaved row has none.
    if (isNewRow(first) || isNewRow(second)) return;
    try {
        platform::db::Connection db = designerConnection();
        if (!placeRows(db, first->text(IdRow).toLongLong(), second->text(IdRow).toLongLong()))
            return;
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("MoveItem"));
        return;
    }
    // The entries stay where they are and exchange their texts, so each keeps its Index. The row's
    // id travels in the IdRow column, which is where later saves and deletions read it, not from
    // the entry's key.
    const QStringList moved = columnsOf(first);
    showColumns(first, columnsOf(second));
    showColumns(second, moved);
    // The selection follows the moved row, so repeated clicks carry it further. The editor is not
    // reloaded, and texts typed but not yet saved remain.
    const QSignalBlocker quiet(lstRows);
    lstRows->setCurrentItem(second);
}

void RowsPanel::lstRows_KeyDown() {
    QTreeWidgetItem* item = lstRows->currentItem();
    if (!item) return;
    if (isNewRow(item)) {
        // An unsaved row is in neither the database nor the tree, so it goes without a question.
        // Being last, it leaves no numbers to correct.
        delete item;
        return;
    }
    if (controls::AfiseazaMesaj(QStringLiteral("Sigur doriti sa stergeti randul din formular?"),
                                platform::kMsgYesNo | platform::kMsgDefaultButton2) !=
        platform::kAnswerYes)
        return;
    // The place and the id are read while the entry still exists; the steps after the database
    // call depend on both.
    const int index = lstRows->indexOfTopLevelItem(item);
    const std::int64_t idRow = item->text(IdRow).toLongLong();
    try {
        platform::db::Connection db = designerConnection();
        if (!deleteRow(db, idRow)) return;
    } catch (const platform::Error& e) {
        reportDesignerError(e, QStringLiteral("lstRows_KeyDown"));
        return;
    }
    // Closes the gap in the numbering: deleting row 1 of 0 to 3 turns 2 into 1 and 3 into 2. It
    // runs before the entry is deleted, because the loop counts with it still in place and the
    // deletion loads the neighbour, with its number, into the editor.
    for (int i = index + 1; i < lstRows->topLevelItemCount(); ++i)
        lstRows->topLevelItem(i)->setText(Index, QString::number(i - 1));
    removeNode(tree_, rowKey(idRow));
    delete item;
}

// An empty constant is accepted as none given; any other text must parse as a number in Romanian
// notation. False tells the leave check that the value is refused.
bool RowsPanel::txtConstanta_Validate() {
    const QString text = txtConstanta->text().trimmed();
    double value = 0;
    if (text.isEmpty() || platform::parseRomanianNumber(text, &value)) return true;
    controls::AfiseazaMesaj(QStringLiteral("Trebuie sa introduceti o valoare numerica"),
                            platform::kMsgInformation);
    return false;
}

void RowsPanel::cmdStergeAsocieri_Click() {
    const QString title = QStringLiteral("Atentie...");
    if (controls::AfiseazaMesaj(QStringLiteral("Sigur doriti sa stergeti asocierile de randuri!"),
                                platform::kMsgYesNo | platform::kMsgDefaultButton2,
                                title) != platform::kAnswerYes)
        return;
    // Names the step for the error report: 50 while connecting, 100 once the deletion itself has
    // begun.
    int line = 50;
    try {
        platform::db::Connection db = designerConnection();
        line = 100;
        deleteFormRowLinks(db, code_);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("cmdStergeAsocieri_Click"),
                                 platform::ObjectKind::Form, kDesignerForm, line);
        return;
    }
    // Reached only when the deletion threw nothing, since the catch block returns.
    controls::AfiseazaMesaj(QStringLiteral("Stergere efectuata"), platform::kMsgInformation, title);
}

}  // namespace statements::ui
