/*
 * Carries the common part of a document entry window: a header, a grid of lines, a bottom bar and
 * the pop-up lists that fill the grid's cells. load() runs Form_Load and reports failure as false,
 * and buildControls must run before the handlers, which use the widgets it creates. Line edits go
 * through datPrimaryRS, where a row stays pending until it is committed or reverted. Code that
 * reads the lines again settles that row first or reopens the lines after the change, then brings
 * the totals up to date where they may have moved.
 */
#include "controls/ui/EntryForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/AfiseazaMesaj.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace controls {

EntryForm::EntryForm(const QString& name, const QString& title, const QString& dbPath,
                     const QString& user, const QString& interogareTerti)
    : db_(dbPath), utilizator_(user), interogareTerti_(interogareTerti) {
    setObjectName(name);
    setWindowTitle(title);
    openMaximised(this);
}

EntryForm::~EntryForm() {
    // The model is a child of the window and outlives this destructor's body. The pending row is
    // dropped and the callbacks are cleared now, so that none can run into a window already partly
    // destroyed. buildControls must have created the model by then.
    datPrimaryRS->revertRow();
    datPrimaryRS->setHooks({});
    datPrimaryRS->setErrorHandler(nullptr);
}

bool EntryForm::load() {
    try {
        // Only platform::Error becomes a false result; other exceptions pass through to the
        // caller.
        Form_Load();
    } catch (const platform::Error& e) {
        loadFailed(e);
        return false;
    }
    return true;
}

void EntryForm::loadFailed(const platform::Error& error) {
    reportError(error, QStringLiteral("Form_Load"));
}

// The order matters: the lists need TDBGrid1, buildPickers needs lstCont and lstTerti, and the
// connections at the end need the buttons to exist already.
void EntryForm::buildControls(QSize minimum, int refChars) {
    setWhiteBackground(*this);
    setMinimumSize(minimum);

    fraTop = named(buildHeader(), QStringLiteral("fraTop"));
    TDBGrid1 = named(new GridView, QStringLiteral("TDBGrid1"));
    // A long heading wraps rather than being cut, also in bold over the current column.
    TDBGrid1->setHeadingLines(2);
    datPrimaryRS = new WriteThroughModel(this);
    picBottom = named(buildBottomBar(), QStringLiteral("picBottom"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraTop);
    layout->addWidget(TDBGrid1, 1);
    layout->addWidget(picBottom);

    lstCont = named(new CellPicker(TDBGrid1), QStringLiteral("lstCont"));
    lstTerti = named(new CellPicker(TDBGrid1), QStringLiteral("lstTerti"));
    buildPickers();
    lstRefSuma = named(new CellList(TDBGrid1), QStringLiteral("lstRefSuma"));
    // Kept as the base width, in pixels, because umpleReferinte widens the list from it on each
    // fill.
    latimeReferinte_ = fontMetrics().averageCharWidth() * refChars;
    lstRefSuma->resize(latimeReferinte_, fontMetrics().height() * 9);
    lstRefSuma->setTypingTarget(TDBGrid1->table());  // a reference typed is the cell's own
    ordineTab();

    // clicked, unlike toggled, is not emitted when code checks a button, so setting the option
    // from a document does not run these handlers and wipe the currency fields.
    connect(optLei, &QRadioButton::clicked, this, &EntryForm::optLei_Click);
    connect(optValuta, &QRadioButton::clicked, this, &EntryForm::optValuta_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &EntryForm::cmdSterge_Click);
}

void EntryForm::reload() {
    ascundeToateListele();
    QTableView* table = TDBGrid1->table();
    // An open cell editor is closed with its text discarded before the row is reverted; left open,
    // it could write old text into the lines read next.
    if (QWidget* editor = table->indexWidget(table->currentIndex()))
        emit table->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    datPrimaryRS->revertRow();
    try {
        citesteDocumentul();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Load"));
    }
}

void EntryForm::reportError(const platform::Error& error, const QString& procedure) {
    AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

bool EntryForm::event(QEvent* event) {
    onReactivation(this, event, [this] { Form_Activate(); });
    return QWidget::event(event);
}

void EntryForm::optLei_Click() {
    setShown({cboCodDevizaDenumire, txtFields[0], lblCurs, txtFields[1]}, false);
}

void EntryForm::optValuta_Click() {
    setShown({cboCodDevizaDenumire, txtFields[0], lblCurs, txtFields[1]}, true);
    // Clicking the option starts the currency fields over, even when it was already chosen.
    // optLei_Click only hides them and leaves their contents.
    txtFields[0]->clear();
    txtFields[1]->setText(QStringLiteral("0"));
}

void EntryForm::documentPeLinii(const std::function<bool()>& areLinii,
                                const std::function<void(const QString&)>& copiaza) {
    try {
        // The pending row is written before the requery, which reads the lines afresh. If there
        // are no lines or the row cannot be committed, nothing is copied.
        if (!areLinii() || !TDBGrid1->commitRow()) return;
        const int row = TDBGrid1->currentRow();
        copiaza(txtFields[2]->text());
        datPrimaryRS->requery();
        // The requery can lose the current line, so it is chosen again by its position.
        if (row >= 0) TDBGrid1->setCurrentRow(row);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("txtFields_Validate"));
    }
}

void EntryForm::cmdSterge_Click() {
    if (AfiseazaMesaj(QStringLiteral("Sunteti sigur ca doriti sa stergeti toate inregistrarile ?"),
                      platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
                      QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        // The deletion comes first: if it throws, the header keeps what the user entered.
        stergeLiniile();
        txtFields[0]->clear();
        txtFields[1]->setText(QStringLiteral("0"));
        txtFields[2]->clear();
        dtpDataInr->setDate(QDate::currentDate());
        // The row being edited belongs to the deleted lines, so it is dropped before they are
        // reopened and cannot be written back.
        datPrimaryRS->revertRow();
        deschideLinii();
        totaluri();
    } catch (const platform::Error& e) {
        stergereEsuata(e);
    }
}

void EntryForm::dupaPostare() {
    txtFields[2]->clear();
    txtFields[0]->clear();
    cboCodDevizaDenumire->setCurrentIndex(-1);
    deschideLinii();
    totaluri();
}

void EntryForm::puneReferinta(int line, const QString& marca, std::optional<double> plata,
                              std::optional<double> incasare) {
    datPrimaryRS->setFieldValue(line, QStringLiteral("MARCA"), marca);
    // An absent amount leaves its cell as it was, which differs from passing 0.
    if (plata) datPrimaryRS->setFieldValue(line, QStringLiteral("PLATA"), *plata);
    if (incasare) datPrimaryRS->setFieldValue(line, QStringLiteral("INCASARE"), *incasare);
    // When the row cannot be committed, the list stays open and the totals are left alone.
    if (!datPrimaryRS->commitRow()) return;
    totaluri();
    lstRefSuma->setEnabled(false);
    inchideLista(lstRefSuma);
}

void EntryForm::umpleReferinte(std::vector<CellListColumn> columns,
                               std::vector<std::vector<platform::Variant>> rows,
                               const std::map<QString, QString>& note) {
    int latimeNote = 0;
    for (std::vector<platform::Variant>& row : rows) {
        // The first cell of a row is its key into the notes, so no row may be empty. Each row gets
        // an extra cell, blank without a note, to keep the rows equally long; the matching column
        // is added only if some note has a width.
        const auto nota = note.find(row.front().textOrEmpty());
        row.emplace_back(nota == note.end() ? QString() : nota->second);
        if (nota != note.end())
            latimeNote = std::max(latimeNote, fontMetrics().horizontalAdvance(nota->second));
    }
    if (latimeNote > 0) {
        // No wider than the list itself: a longer note is cut short.
        latimeNote = std::min(latimeNote + fontMetrics().averageCharWidth() * 2, latimeReferinte_);
        columns.push_back({QStringLiteral("Observatii"), latimeNote, Qt::AlignLeft, QString()});
    }
    lstRefSuma->resize(latimeReferinte_ + latimeNote, lstRefSuma->height());
    lstRefSuma->fill(columns, rows);
}

void EntryForm::lstRefSuma_LostFocus() {
    lstRefSuma->hide();
    lstRefSuma->clearList();
}

void EntryForm::puneCont(int row, const QString& cont, const std::optional<QString>& expl,
                         int nrLinie) {
    datPrimaryRS->setFieldValue(row, QStringLiteral("CONT"), cont);
    // No value keeps the explanation already in the row, while an empty string overwrites it. The
    // row stays pending until a caller commits it.
    if (expl) datPrimaryRS->setFieldValue(row, QStringLiteral("EXPL"), *expl);
    datPrimaryRS->setFieldValue(row, QStringLiteral("NRLINIE"), nrLinie);
}

void EntryForm::puneTert(int row, const platform::Variant& cod, const QString& nume) {
    datPrimaryRS->setFieldValue(row, QStringLiteral("TERT"), cod);
    datPrimaryRS->setFieldValue(row, QStringLiteral("NUMETERT"), nume);
}

void EntryForm::scrieLinia(QWidget* list) {
    // The list closes whatever the commit returns, unlike in puneReferinta.
    datPrimaryRS->commitRow();
    inchideLista(list);
}

// Gives the current row once it is written, or -1 when the commit fails, no row is current or the
// row is still the blank new line. The row is read after the commit, so the result refers to the
// lines as they then stand.
int EntryForm::linieScrisa(QWidget* list) {
    inchideLista(list);
    if (!TDBGrid1->commitRow()) return -1;
    const int row = TDBGrid1->currentRow();
    if (row < 0 || datPrimaryRS->isNewRowLine(row)) return -1;
    return row;
}

void EntryForm::reciteLaLinia(const platform::Variant& id) {
    // Reopening the lines can change row numbers, so the line is found again by its ID and only
    // the column is remembered. If the ID is gone, no cell is chosen here.
    const int column = TDBGrid1->table()->currentIndex().column();
    deschideLinii();
    for (int r = 0; r < datPrimaryRS->rowCount(); ++r) {
        if (camp(r, QStringLiteral("ID")) == id) {
            TDBGrid1->table()->setCurrentIndex(datPrimaryRS->index(r, column));
            break;
        }
    }
    totaluri();
}

platform::Variant EntryForm::camp(int row, const QString& field) const {
    return datPrimaryRS->fieldValue(row, field);
}

int EntryForm::liniaCurenta() {
    const int row = TDBGrid1->currentRow();
    // The blank line at the end is not a record yet; addRow makes one and its index is returned,
    // so the caller can set fields on it. With no current row the negative index is passed on, and
    // callers must check for it.
    if (row >= 0 && datPrimaryRS->isNewRowLine(row)) return datPrimaryRS->addRow();
    return row;
}

void EntryForm::inchideLista(QWidget* list) {
    list->hide();
    // Focus goes back to the grid's inner table so that typing continues in the cells after the
    // list is hidden.
    TDBGrid1->table()->setFocus();
}

}  // namespace controls
