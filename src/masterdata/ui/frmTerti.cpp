/*
 * Runs the partners window around one recordset model: its list tab, its button bar and the moves
 * through the list. The constructor builds both tabs and the bar before Form_Load, which opens the
 * connection, runs the first search and empties the card. Searches, and the refresh after a
 * deletion or a balance run, pass through cmdCauta_Click to showList, which puts the new rows into
 * datPrimaryRS; the count label and the employer choices follow from there. The card is filled
 * from the current row by AfisareTert, and quiet_ keeps row moves made by the window itself from
 * triggering that.
 */
#include "masterdata/ui/frmTerti.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ConditionEditor.h"
#include "controls/ui/EntryWindow.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/extTDBGrid.h"
#include "data/ListingCopy.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "masterdata/PartnerList.h"
#include "masterdata/PartnerSearch.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace masterdata {

using platform::Variant;

namespace {

using controls::button;
using controls::named;

// The tab indexes follow the order of the two addTab calls in the constructor and must change with
// it.
constexpr int kListTab = 0;
constexpr int kCardTab = 1;
// showList turns this into pixels: 3100 / 15 gives 206, the fraction dropped by integer division.
constexpr int kNameWidthTwips = 3100;
constexpr int kTwipsPerPixel = 15;

// One column for each name from partnerListColumns(), in that order. Only SOLD gets a number mask
// and right alignment; the others keep the defaults of GridColumn.
std::vector<controls::GridColumn> listColumns() {
    std::vector<controls::GridColumn> columns;
    for (const QString& field : partnerListColumns()) {
        controls::GridColumn column{field};
        if (field == QLatin1String("SOLD")) {
            column.mask = QStringLiteral("###,##0.00");
            column.alignment = Qt::AlignRight | Qt::AlignVCenter;
        }
        columns.push_back(column);
    }
    return columns;
}

// Built anew for each print, so the company name is the one GetNumeFirma() gives at that moment.
controls::GridPrintSettings printSettings() {
    controls::GridPrintSettings settings;
    settings.heading.company = data::GetNumeFirma();
    settings.pageHeader = QStringLiteral("R A P O R T");
    settings.headerBold = true;
    settings.headingsOnEveryPage = true;
    return settings;
}

}  // namespace

frmTerti::frmTerti(QWidget* parent)
    : QWidget(parent),
      SSTab(named(new QTabWidget, QStringLiteral("SSTab"))),
      datPrimaryRS(new controls::RecordsetModel(this)) {
    setObjectName(QStringLiteral("frmTerti"));
    setWindowTitle(QStringLiteral("Terti"));
    controls::openMaximised(this);
    SSTab->addTab(buildList(), QStringLiteral("Lista Terti"));
    SSTab->addTab(buildCard(), QStringLiteral("Fisa Tert"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab, 1);
    layout->addWidget(buildButtonBar());
    watchCardFields();
    // Connected only after the tabs and the bar exist: adding the first tab already changes the
    // current index, and SSTab_Click would then reach for buttons not yet created.
    connect(SSTab, &QTabWidget::currentChanged, this, &frmTerti::SSTab_Click);
    Form_Load();
}

QWidget* frmTerti::buildList() {
    ctlConditii = named(new controls::ConditionEditor, QStringLiteral("ctlConditii"));
    TDBGrid1 = named(new controls::GridView, QStringLiteral("TDBGrid1"));
    TDBGrid1->setGroupingAreaVisible(true);
    TDBGrid1->setGroupingCaption(QStringLiteral(
        "Aduceti cu mouse-ul aici, numele coloanei dupa care doriti sa se faca gruparea."));
    datPrimaryRS->setColumns(listColumns());
    TDBGrid1->setModel(datPrimaryRS);
    extTDBGrid1 = named(new controls::extTDBGrid(this), QStringLiteral("extTDBGrid1"));
    extTDBGrid1->hide();
    extTDBGrid1->setTDBGrid(TDBGrid1);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(ctlConditii);
    layout->addWidget(TDBGrid1, 1);
    connect(ctlConditii, &controls::ConditionEditor::searchRequested, this,
            &frmTerti::cmdCauta_Click);
    connect(TDBGrid1, &controls::GridView::currentRowChanged, this, &frmTerti::TDBGrid1_SelChange);
    return page;
}

QWidget* frmTerti::buildButtonBar() {
    lblRecCount = named(new QLabel, QStringLiteral("lblRecCount"));
    // The count follows the rows listed, whatever fills the list.
    const auto count = [this] { lblRecCount->setNum(datPrimaryRS->rowCount()); };
    // A reset announces a whole new recordset, the other two signals announce single changes. With
    // the label as context object, the lambda is no longer called once the label is destroyed,
    // even if the model still signals.
    connect(datPrimaryRS, &QAbstractItemModel::modelReset, lblRecCount, count);
    connect(datPrimaryRS, &QAbstractItemModel::rowsInserted, lblRecCount, count);
    connect(datPrimaryRS, &QAbstractItemModel::rowsRemoved, lblRecCount, count);
    cmdCauta = button(QStringLiteral("cmdCauta"), QStringLiteral("Ca&utare"),
                      QStringLiteral("Cautare functie de conditiile stabilite"));
    cmdListare = button(QStringLiteral("cmdListare"), QStringLiteral("&Listare"),
                        QStringLiteral("Tiparire linii selectate"));
    cmdAdauga = button(QStringLiteral("cmdAdauga"), QStringLiteral("A&daugare"),
                       QStringLiteral("Creare client/furnizor nou"));
    cmdSterge = button(QStringLiteral("cmdSterge"), QStringLiteral("Ster&gere"),
                       QStringLiteral("Stergere tert curent"));
    cmdModifica = button(QStringLiteral("cmdModifica"), QStringLiteral("Salvare"),
                         QStringLiteral("Salvare modificari (Ctrl+S)"));
    cmdModifica->setShortcut(controls::kSaveKey);
    cmdIesire = button(QStringLiteral("cmdIesire"), QStringLiteral("I&esire"),
                       QStringLiteral("Inchidere fereastra"));
    cmdSolduri = named(new QAction(QStringLiteral("Solduri"), this), QStringLiteral("cmdSolduri"));
    cmdSolduri->setShortcut(QKeySequence(Qt::ALT | Qt::Key_O));
    // Alt+O answers only while the focus is in this window or one of its children, which leaves
    // the key free for other windows. The addAction call below is what ties the shortcut to the
    // window.
    cmdSolduri->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    cmdSolduri->setToolTip(
        QStringLiteral("Calcul solduri terti luand in calcul  toate documentele din baza de date"));
    addAction(cmdSolduri);

    connect(cmdCauta, &QPushButton::clicked, this, &frmTerti::cmdCauta_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmTerti::cmdListare_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmTerti::cmdSterge_Click);
    connect(cmdAdauga, &QPushButton::clicked, this, &frmTerti::cmdAdauga_Click);
    connect(cmdModifica, &QPushButton::clicked, this, &frmTerti::cmdModifica_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    connect(cmdSolduri, &QAction::triggered, this, &frmTerti::cmdSolduri_Click);
    return named(
        controls::buttonStrip({cmdCauta, cmdListare, cmdAdauga, cmdSterge, cmdModifica, cmdIesire},
                              {new QLabel(QStringLiteral("Nr. Terti:")), lblRecCount}),
        QStringLiteral("picButtons"));
}

void frmTerti::Form_Load() {
    SSTab->setCurrentIndex(kCardTab);
    // Called directly as well, so the buttons match the tab whether or not setCurrentIndex
    // signalled a change.
    SSTab_Click();
    cboTip->setCurrentIndex(0);
    // A failure in this block is reported and does not stop the search and the clearing below.
    try {
        connection_.open(platform::db::pathFromConnectionString(data::StrConexiune));
        setUpPartnerSearch(ctlConditii->condition(), connection_);
        ctlConditii->complete();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Load"));
    }
    cmdCauta_Click();
    // Comes after the search because showList fills the employer list and adds its blank entry,
    // which clearing selects. It also records the empty card as saved, so closing the window at
    // once asks nothing.
    CurataCampuri();
}

// A hidden button does not react to its shortcut, so the save key works on the card tab only.
// cmdSolduri has no button here to hide and is disabled instead.
void frmTerti::SSTab_Click() {
    const bool list = SSTab->currentIndex() == kListTab;
    cmdCauta->setVisible(list);
    cmdListare->setVisible(list);
    cmdSterge->setVisible(list);
    cmdSolduri->setEnabled(list);
    cmdAdauga->setVisible(!list);
    cmdModifica->setVisible(!list);
}

void frmTerti::cmdCauta_Click() {
    const controls::BuiltCondition condition = ctlConditii->condition().build();
    // A refused condition ends the search before any query, and the old list stays.
    if (!controls::accepted(condition.refusal)) return;
    try {
        const platform::WaitCursor wait;
        // partnerList() is evaluated before showList touches the model, so an error it throws
        // leaves the old rows in place.
        showList(partnerList(condition.sql, condition.params));
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("Cautare"));
    }
}

void frmTerti::showOnePartner(long long code) {
    showList(onePartnerList(code));
    SSTab->setCurrentIndex(kListTab);
}

// The list and the employers the card offers take the new rows; the card keeps its partner.
void frmTerti::showList(platform::db::Recordset list) {
    // New rows can move the grid's current row. While quiet_ is above 0, TDBGrid1_SelChange
    // ignores that, and text typed on the card is not overwritten.
    ++quiet_;
    datPrimaryRS->setRecordset(std::move(list));
    QTableView& table = *TDBGrid1->table();
    // COD is hidden rather than left out, because cmdSterge_Click and rowOfCode read it through
    // the model.
    table.setColumnHidden(datPrimaryRS->columnOfField(QStringLiteral("COD")), true);
    table.setColumnWidth(datPrimaryRS->columnOfField(QStringLiteral("NUME")),
                         kNameWidthTwips / kTwipsPerPixel);
    --quiet_;
    // Last, because the employer choices are read from the recordset just set.
    fillEmployers();
}

void frmTerti::cmdSterge_Click() {
    const int row = TDBGrid1->currentRow();
    if (row < 0) return;
    const Variant code = datPrimaryRS->fieldValue(row, QStringLiteral("COD"));
    const QString name = datPrimaryRS->fieldValue(row, QStringLiteral("NUME")).toText();
    // The second button, No, is the default, so a hasty Enter deletes nothing. Any answer but Yes
    // ends here.
    if (controls::AfiseazaMesaj(
            deletePartnerQuestion(name),
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        if (!controls::accepted(deletePartner(code.toInt64()))) return;
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), 0, QStringLiteral("Stergere"));
        return;
    }
    // Reached only after a deletion: a refusal or an error returns earlier with list and card
    // untouched. The card is emptied too, since it may show the partner just deleted.
    cmdCauta_Click();
    CurataCampuri();
}

void frmTerti::cmdListare_Click() {
    try {
        const controls::GridPrintSettings settings = printSettings();
        controls::printGrid(*TDBGrid1, settings);
        // Runs after printing, so an error thrown by printGrid means that no Terti.htm is written.
        // The page header and company are the same as on paper.
        data::saveListingHtml(controls::gridSnapshot(*TDBGrid1, false), QStringLiteral("Terti.htm"),
                              controls::HtmlWrite::Replace,
                              {settings.pageHeader, settings.heading.company, QString()});
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdListare_Click"));
    }
}

void frmTerti::cmdSolduri_Click() {
    try {
        // Destroyed when the try block is left, so before the message in the catch block appears
        // and before the new search starts.
        const platform::WaitCursor wait;
        recomputeStoredBalances();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical,
                                QStringLiteral("cmdActualizare"));
        return;
    }
    // The rows on screen were read before the balances were recomputed, so the list is searched
    // again with the same condition.
    cmdCauta_Click();
}

void frmTerti::cmdFirst_Click() {
    try {
        moveTo(endOfList(datPrimaryRS->rowCount(), false));
        // moveTo keeps the row change quiet, so the card must be loaded here. With no current row
        // AfisareTert returns and the card stays as it is.
        AfisareTert();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdFirst_Click"));
    }
}

void frmTerti::cmdLast_Click() {
    try {
        moveTo(endOfList(datPrimaryRS->rowCount(), true));
        AfisareTert();
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdLast_Click"));
    }
}

void frmTerti::PozitionareButoane(bool forward) {
    const ListStep step = stepInList(TDBGrid1->currentRow(), datPrimaryRS->rowCount(), forward);
    if (step.refusal.isEmpty())
        moveTo(step.row);
    else
        controls::AfiseazaMesaj(step.refusal, platform::kMsgExclamation);
    // Runs after a refused step too: the card is then loaded again from the row that stayed
    // current, which replaces anything typed on it.
    if (TDBGrid1->currentRow() >= 0) AfisareTert();
}

// The user moved to another partner of the list: the card shows it.
void frmTerti::TDBGrid1_SelChange(int row) {
    if (quiet_ == 0 && row >= 0) AfisareTert();
}

// Moves the list without loading the card. The navigation handlers call AfisareTert afterwards;
// showWritten leaves the card to its callers.
void frmTerti::moveTo(int row) {
    ++quiet_;
    TDBGrid1->setCurrentRow(row);
    --quiet_;
}

// Scans from the top and returns the first match, or -1 when the code is not listed. The row
// number holds only until the list is sorted or replaced.
int frmTerti::rowOfCode(const Variant& code) const {
    for (int row = 0; row < datPrimaryRS->rowCount(); ++row)
        if (datPrimaryRS->fieldValue(row, QStringLiteral("COD")) == code) return row;
    return -1;
}

// Shared by the list and card methods; `procedure` is the name of the handler to report.
void frmTerti::reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, objectName());
}

}  // namespace masterdata
