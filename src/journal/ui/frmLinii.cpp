/*
 * Searches journal lines and runs commands on the note of the current row. The constructor builds
 * the controls and loads the recent entries; later searches turn the condition in QueryBuilder1
 * into a query for the paged model rs, which feeds the grid and its footers. Both routes go
 * through showRows(), standOn() and showCount(). The reversal, deletion and transfer commands copy
 * fields of the current row out of rs, leave the work to other journal functions, and repeat the
 * search through Ref() when the data may have changed. readingTotals_ tells the model's error
 * handler which operation to name.
 */
#include "journal/ui/frmLinii.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "controls/PagedQueryModel.h"
#include "controls/ui/ConditionEditor.h"
#include "controls/ui/GridHeader.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/SortingBar.h"
#include "controls/ui/WindowLook.h"
#include "controls/ui/extTDBGrid.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "journal/EntriesQuery.h"
#include "journal/EntrySearchFields.h"
#include "journal/NoteDeletion.h"
#include "journal/TransferCommand.h"
#include "journal/ui/TransferListener.h"
#include "journal/ui/frmStornare.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/ui/WidgetDialogs.h"

namespace journal {

namespace {

using controls::button;
using controls::named;
using platform::ObjectKind;
using platform::Variant;

const QString kForm = QStringLiteral("frmLinii");
// At 96 dots per inch a pixel is 15 twips, so 2055 / 15 = 137.
constexpr int kConditionHeight = 137;  // 2055 twips
// A search stays on the current line when it is among this many first rows of the result, so
// that finding it never reads the whole journal.
constexpr int kCurrentLineWithin = 10000;

// Widths of the grid's columns in characters, in the order of entryColumns().
constexpr int kColumnCharacters[] = {5, 3, 3,  10, 10, 16, 10, 26, 8,  20, 11, 11, 28, 10, 1, 8,
                                     3, 8, 11, 11, 6,  6,  6,  1,  10, 10, 19, 8,  8,  8,  6};

// Null and empty values both become an empty string, so callers can test a field with isEmpty()
// before they convert it to a number or date.
QString valueText(const Variant& value) {
    return value.isNull() || value.isEmpty() ? QString() : controls::editText(value);
}

// The path is worked out again at each call, so a search follows the connection string as it is at
// that moment, while connection_ stays on the file opened in Form_Load().
QString databasePath() { return platform::db::pathFromConnectionString(data::StrConexiune); }

}  // namespace

// QueryBuilder1 and TDBGrid1 start without a parent and get one when buildControls() adds them to
// the window's layout; extTDBGrid1 and rs belong to the window from the start. picButtons is not
// set here and has no value until buildControls() assigns it.
frmLinii::frmLinii(QWidget* parent)
    : QWidget(parent),
      QueryBuilder1(named(new controls::ConditionEditor, QStringLiteral("QueryBuilder1"))),
      TDBGrid1(named(new controls::GridView, QStringLiteral("TDBGrid1"))),
      extTDBGrid1(named(new controls::extTDBGrid(this), QStringLiteral("extTDBGrid1"))),
      cmdUp(named(new QPushButton, QStringLiteral("cmdUp"))),
      cmdDown(named(new QPushButton, QStringLiteral("cmdDown"))),
      lblNoInreg(controls::barLabel(QString(), QStringLiteral("lblNoInreg"))),
      cmdCauta(button(QStringLiteral("cmdCauta"), QStringLiteral("Ca&utare"),
                      QStringLiteral("Cautare in functie de conditiile stabilite mai sus"))),
      cmdStornare(button(QStringLiteral("cmdStornare"), QStringLiteral("St&ornare"),
                         QStringLiteral("Stornare in rosu sau negru NDI curent"))),
      cmdDelete(button(QStringLiteral("cmdDelete"), QStringLiteral("Ster&gere"),
                       QStringLiteral("Stergere NDI curent"))),
      cmdTransfera(
          button(QStringLiteral("cmdTransfera"), QStringLiteral("Tra&nsfer"),
                 QStringLiteral("Transfer NDI curent in grila in care a fost inregistrat"))),
      cmdListare(button(QStringLiteral("cmdListare"), QStringLiteral("&Listare"),
                        QStringLiteral("Listare linii selectate pe ecran, imprimanta si salvare "
                                       "in fisierul Raport.htm ce poate fi deschis in EXCEL."))),
      cmdClose(button(QStringLiteral("cmdClose"), QStringLiteral("I&esire"),
                      QStringLiteral("Inchide fereastra"))),
      rs(new controls::PagedQueryModel(this)) {
    setObjectName(kForm);
    controls::openMaximised(this);
    setWindowTitle(QStringLiteral("Inregistrari"));
    // The controls come first because Form_Load() already runs a query, which needs the columns,
    // footers and error handler that buildControls() gives the model.
    buildControls();
    Form_Load();
}

void frmLinii::buildControls() {
    controls::setWhiteBackground(*this);
    extTDBGrid1->hide();  // it sorts the grid; nothing of it is shown
    QueryBuilder1->setFixedHeight(kConditionHeight);

    TDBGrid1->setGroupingAreaVisible(true);
    TDBGrid1->setGroupingCaption(QStringLiteral(
        "Aduceti aici, cu drag/drop numele coloanei dupa care doriti sa se faca gruparea."));
    rs->setColumns(entryColumns());
    rs->setFooters(entryFooters());
    // Errors the model meets while reading go to this handler instead of a catch block of the
    // calling method, so they are reported even when the grid itself asks for more rows.
    rs->setErrorHandler([this](const platform::Error& error) { reportModelError(error); });
    // The count can arrive after the rows do; this signal then fills the label that showCount()
    // left blank.
    connect(rs, &controls::PagedQueryModel::counted, this, &frmLinii::showCount);
    TDBGrid1->setModel(rs);
    QTableView* table = TDBGrid1->table();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(QueryBuilder1);
    layout->addWidget(TDBGrid1, 1);
    picButtons = controls::sortingBar(
        cmdUp, cmdDown, lblNoInreg,
        {cmdCauta, cmdStornare, cmdDelete, cmdTransfera, cmdListare, cmdClose});
    layout->addWidget(picButtons);

    // A search requested inside the condition editor takes the same path as the search button,
    // including the check of the condition.
    connect(QueryBuilder1, &controls::ConditionEditor::searchRequested, this,
            &frmLinii::cmdCauta_Click);
    // Sort type 1 belongs to the up button and 2 to the down button; the text is the procedure
    // name shown if the sort fails.
    connect(cmdUp, &QPushButton::clicked, this,
            [this] { sortBy(1, QStringLiteral("cmdUp_Click")); });
    connect(cmdDown, &QPushButton::clicked, this,
            [this] { sortBy(2, QStringLiteral("cmdDown_Click")); });
    connect(cmdCauta, &QPushButton::clicked, this, &frmLinii::cmdCauta_Click);
    connect(cmdStornare, &QPushButton::clicked, this, &frmLinii::cmdStornare_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmLinii::cmdDelete_Click);
    connect(cmdTransfera, &QPushButton::clicked, this, &frmLinii::cmdTransfera_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmLinii::cmdListare_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmLinii::cmdClose_Click);
}

// Prepares the sorter and the zero footers before touching the database, so the window has a
// complete look even if opening fails. The field list must be in the condition before
// adjustJournalFields() works on it, and complete() follows once the fields and query columns are
// set. An error skips the remaining steps and is reported, but the window stays open.
void frmLinii::Form_Load() {
    extTDBGrid1->setTDBGrid(TDBGrid1);
    showZeroTotals();
    GetFieldsProperties();
    try {
        connection_.open(databasePath());
        controls::Condition& condition = QueryBuilder1->condition();
        // The condition receives a pointer to the member, not to a local connection, because the
        // editor needs it for value lists long after this method has returned.
        condition.setConnection(&connection_);
        adjustJournalFields(condition);
        condition.setQueryColumns(entryFields(connection_));
        QueryBuilder1->complete();
        IncarcaInregistrariRecente();
        sizeColumns();
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("Form_Load"), ObjectKind::Form, kForm);
    }
}

// The columns are there once rows were read; later searches keep their widths. A column is
// never narrower than its caption, highlighted as the current column's.
void frmLinii::sizeColumns() {
    QTableView* table = TDBGrid1->table();
    // Widths are counted in digits of the table's font plus 16 pixels. With a digit 7 pixels wide,
    // a 10-character column gets 10 * 7 + 16 = 86 pixels, or 95 if its caption needs 95.
    const int digit = table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // The cast is unchecked: the grid's horizontal header has to be a GridHeader, or lineWidth()
    // is called on the wrong type.
    const auto& header = static_cast<const controls::GridHeader&>(*table->horizontalHeader());
    std::vector<int> widths;
    // The loop runs over the width table, not over the model's columns, so a column added to
    // entryColumns() needs its width at the same position in kColumnCharacters.
    for (int column = 0; column < static_cast<int>(std::size(kColumnCharacters)); ++column)
        widths.push_back(
            std::max(kColumnCharacters[column] * digit + 16, header.lineWidth(column)));
    TDBGrid1->setDefaultColumnWidths(std::move(widths));
}

// Uses a short-lived connection of its own, closed when the call ends. It reports its own errors,
// so Form_Load() goes on after a failure here.
void frmLinii::GetFieldsProperties() {
    try {
        platform::db::Connection db(databasePath());
        addJournalFields(QueryBuilder1->condition(), db);
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("GetFieldsProperties"), ObjectKind::Form,
                                 QStringLiteral("frmTerti"));
    }
}

// These rows come from today's date and not from the editor's condition, which is why
// shownCondition_ is left alone.
void frmLinii::IncarcaInregistrariRecente() {
    showRows(recentEntries(databasePath(), QDate::currentDate()));
    standOn(0);
    showCount();
}

// The grid shows the query's rows and the footers their totals, read at once.
void frmLinii::showRows(const controls::PagedQueryModel::Query& query) {
    // While the flag is up, reportModelError() attributes a model error to the totals. It has to
    // come down on both ways out, or a later error in reading rows would be reported as one of the
    // totals.
    readingTotals_ = true;
    try {
        rs->setQuery(query);
    } catch (...) {
        readingTotals_ = false;
        throw;
    }
    readingTotals_ = false;
}

// Also handed to the reversal window as its callback, so the browser behind it is refreshed the
// same way as by a search.
void frmLinii::Ref() { cmdCauta_Click(); }

void frmLinii::cmdCauta_Click() {
    const controls::BuiltCondition condition = QueryBuilder1->condition().build();
    // A refused condition ends the search here, before the query changes, so the previous rows and
    // their condition text stay.
    if (!controls::accepted(condition.refusal)) return;
    // The wait cursor sits in an optional so that the catch block can end it before the error
    // message opens; otherwise it would stay on behind the message.
    std::optional<platform::WaitCursor> wait(std::in_place);
    try {
        // The current line is remembered by NDI and NRLINIE because its row number may differ in
        // the new result. Without a current row, or with an empty NDI, both keys stay 0.
        Variant ndi = 0;
        Variant line = 0;
        if (const int row = TDBGrid1->currentRow(); row >= 0) {
            if (!valueText(rs->fieldValue(row, QStringLiteral("NDI"))).isEmpty()) {
                ndi = rs->fieldValue(row, QStringLiteral("NDI"));
                line = rs->fieldValue(row, QStringLiteral("NRLINIE"));
            }
        }
        showRows(searchedEntries(databasePath(), condition.sql, condition.params));
        // Set after the rows were replaced, so if showRows() throws, the listing does not get a
        // condition text that was never applied.
        shownCondition_ = condition.display;
        const int found = rs->findRow({QStringLiteral("NDI"), QStringLiteral("NRLINIE")},
                                      {ndi, line}, kCurrentLineWithin);
        // A line found at row 37 of the new result becomes current again; one that the condition
        // now excludes, or that lies beyond the rows searched, gives way to row 0.
        standOn(found >= 0 ? found : 0);
        showCount();
    } catch (const platform::Error& error) {
        wait.reset();
        controls::AfiseazaEroare(error, QStringLiteral("cmdCauta_Click"), ObjectKind::Form, kForm);
    }
}

// The count of the rows listed; none while they are still being counted.
void frmLinii::showCount() {
    lblNoInreg->setText(rs->isCounted() ? QString::number(rs->rowCount()) : QString());
}

void frmLinii::standOn(int row) {
    // With an empty result rowCount() is 0, so even standOn(0) returns here and no row index is
    // made for a row that does not exist.
    if (row >= rs->rowCount()) return;
    TDBGrid1->setCurrentRow(row);
    TDBGrid1->table()->scrollTo(rs->index(row, 0));
}

void frmLinii::sortBy(int sortType, const QString& procedure) {
    try {
        extTDBGrid1->setSortType(sortType);
        extTDBGrid1->Sort();
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, procedure, ObjectKind::Form, kForm);
    }
}

void frmLinii::showZeroTotals() {
    for (const int column : kAmountColumns)
        TDBGrid1->setFooterText(column, platform::formatNumber(0, 2));
}

// Puts the model's totals for all rows back into the footers after TotalSelectie() has overwritten
// them with those of the selection.
void frmLinii::GetTotal() {
    readingTotals_ = true;
    for (const int column : kAmountColumns) TDBGrid1->setFooterText(column, rs->footerText(column));
    readingTotals_ = false;
}

void frmLinii::reportModelError(const platform::Error& error) const {
    if (readingTotals_)
        controls::AfiseazaEroare(error, QStringLiteral("GetTotal"), ObjectKind::Form,
                                 QStringLiteral("frmInterogari"));
    else
        controls::AfiseazaEroare(error, QStringLiteral("cmdCauta_Click"), ObjectKind::Form, kForm);
}

// Refuses when there is no current document or its PROV is "G", then asks for confirmation with
// the second button as default, so pressing Enter at once does not confirm. Any answer other than
// yes leaves the note alone.
void frmLinii::cmdStornare_Click() {
    try {
        const int row = TDBGrid1->currentRow();
        // The NDI is read by position, so it has to remain the first column of entryColumns().
        const QString ndi = row < 0 ? QString() : valueText(rs->value(row, 0));
        if (ndi.isEmpty()) {
            controls::AfiseazaMesaj(
                QStringLiteral("Va rugam selectati un document pentru stornare !"),
                platform::kMsgCritical);
            return;
        }
        if (valueText(rs->fieldValue(row, QStringLiteral("PROV"))) == QLatin1String("G")) {
            controls::AfiseazaMesaj(QStringLiteral("Documentul cu NDI = ") + ndi +
                                        QStringLiteral(" nu se poate storna deoarece provine din "
                                                       "gestiune !"),
                                    platform::kMsgCritical);
            return;
        }
        if (controls::AfiseazaMesaj(
                QStringLiteral("Sunteti sigur ca doriti sa stornati "
                               "documentul cu NDI = ") +
                    ndi + QStringLiteral(" ?"),
                platform::kMsgYesNo + platform::kMsgQuestion + platform::kMsgDefaultButton2,
                QStringLiteral("Confirmare modificare")) != platform::kAnswerYes)
            return;
        // Must be set before the window is constructed, because frmStornare copies NdiDeStornat in
        // its constructor.
        data::NdiDeStornat = static_cast<long>(Variant(ndi).toInt64());
        frmStornare reversal([this] { Ref(); }, this);
        platform::execModal(reversal);
    } catch (const platform::Error& error) {
        platform::Dialogs::instance().standardMessage(error.description(), platform::kMsgCritical,
                                                      QStringLiteral("Stornare document"));
    }
}

void frmLinii::cmdDelete_Click() {
    // Without a current row the record keeps its default values and still goes to
    // StergeNotaCurenta(), which has to cope with that case.
    RandCurent current;
    try {
        if (const int row = TDBGrid1->currentRow(); row >= 0) {
            const auto field = [&](const char* name) {
                return rs->fieldValue(row, QLatin1String(name));
            };
            current.ndi = static_cast<long>(data::Nz(field("NDI")).toInt64());
            // The date is converted only when the field holds something; otherwise dataInr keeps
            // its default.
            if (!valueText(field("DATAINR")).isEmpty()) current.dataInr = field("DATAINR").toDate();
            current.prov = valueText(field("PROV"));
            current.jurnal = valueText(field("JURNAL"));
            current.doc = valueText(field("DOC"));
        }
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("cmdDelete_Click"), ObjectKind::Form, kForm);
        // A failed read stops here, so a half-filled record never reaches the deletion.
        return;
    }
    if (StergeNotaCurenta(current)) Ref();
}

void frmLinii::cmdTransfera_Click() {
    RandTransfer current;
    try {
        if (const int row = TDBGrid1->currentRow(); row >= 0) {
            const auto field = [&](const char* name) {
                return valueText(rs->fieldValue(row, QLatin1String(name)));
            };
            // As in the deletion, an empty NDI or date is not converted and leaves the default in
            // the record.
            if (!field("NDI").isEmpty())
                current.ndi =
                    static_cast<long>(rs->fieldValue(row, QStringLiteral("NDI")).toInt64());
            if (!field("DATAINR").isEmpty())
                current.dataInr = rs->fieldValue(row, QStringLiteral("DATAINR")).toDate();
            current.jurnal = field("JURNAL");
            current.cod = field("COD");
            current.prov = field("PROV");
            current.utilizator = field("UTILIZATOR");
        }
    } catch (const platform::Error& error) {
        platform::Dialogs::instance().standardMessage(
            error.description() + QStringLiteral(" Linia 10"), platform::kMsgCritical,
            QStringLiteral("Transfer document"));
        return;
    }
    // The two results are independent: a transfer may ask for a new search, name a target, or
    // both. The browser is refreshed first, so its rows are up to date before the listener acts on
    // the target window.
    const RezultatComanda result = TransferaNotaCurenta(current);
    if (result.cautaDinNou) Ref();
    if (result.tinta) notifyTransfer(*result.tinta);
}

void frmLinii::cmdClose_Click() {
    // Ends the connection opened in Form_Load(); the condition's value lists cannot be read
    // through it afterwards.
    connection_.close();
    controls::closeWindow(this);
}

}  // namespace journal
