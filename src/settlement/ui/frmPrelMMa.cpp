/*
 * Lets the user tick a partner's accounting lines in a grid and saves the ticks as settlement
 * marks. Cautare turns the choices in the input area into a query and puts the disconnected rows
 * into rs, the model under TDBGrid1; cmdValidare_Click checks and saves from that same rs, then
 * searches again. Changed cells run TotaluriMarcate, which keeps the sums of the ticked lines in
 * the footer. Leaving either list also drives the window, through eventFilter. Saving needs an
 * earlier search, recorded in searched_, as the rows loaded at opening do not count as one.
 */
#include "settlement/ui/frmPrelMMa.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <optional>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/SortingBar.h"
#include "controls/ui/WindowLook.h"
#include "controls/ui/extTDBGrid.h"
#include "data/DatabaseAccess.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "settlement/ManualMarking.h"

namespace settlement {

namespace {

using controls::button;
using controls::GridColumn;
using controls::named;
using platform::ObjectKind;

const QString kForm = QStringLiteral("frmPrelMMa");
// Positions in gridColumns counted from 0: NDI is 0, Marcat 7, DEBIT 8, CREDIT 9. TotaluriMarcate
// writes its footers by these numbers, so moving a column means changing them, the widths in
// kColumnCharacters and the hidden columns in sizeColumns.
constexpr int kDebitColumn = 8;
constexpr int kCreditColumn = 9;

QString databasePath() { return platform::db::pathFromConnectionString(data::StrConexiune); }

QDateEdit* periodBox(const QString& name) {
    QDateEdit* box = controls::dateBox(name);
    box->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return box;
}

// The grid's columns in their documented order; only the tick takes input.
std::vector<GridColumn> gridColumns() {
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<GridColumn> columns = {
        {"NDI", "NDI"},
        {"JURNAL", "Jurnal"},
        {"DATAINR", "Data inregistrare"},
        {"TERT", "Cod tert"},
        {"CONT", "Cont"},
        {"DOC", "Document"},
        {"MARCA", "Marca"},
        {.field = "Marcat", .caption = "LITM", .alignment = Qt::AlignCenter, .checkBox = true},
        {.field = "DEBIT", .caption = "Debit", .mask = "Standard", .alignment = right},
        {.field = "CREDIT", .caption = "Credit", .mask = "Standard", .alignment = right},
        {"COD", "Cod deviza"},
        {.field = "CURS", .caption = "Curs", .mask = "Standard", .alignment = right},
        {.field = "DEVDEBIT", .caption = "Devdebit", .alignment = right},
        {.field = "DEVCREDIT", .caption = "Devcredit", .alignment = right},
        {"NRLINIE", "Nr. Linie"},
    };
    for (GridColumn& column : columns) column.readOnly = !column.checkBox;
    return columns;
}

// Widths of the columns above in characters.
constexpr int kColumnCharacters[] = {7, 6, 11, 6, 10, 12, 12, 5, 14, 14, 6, 9, 12, 12, 6};

}  // namespace

// extTDBGrid and rs get this window as parent at once because no layout takes them; the input
// controls and the grid get theirs from the layouts. The columns must be set before Form_Load,
// which loads rows and writes footers.
frmPrelMMa::frmPrelMMa(QWidget* parent)
    : QWidget(parent),
      fraInput(named(new QWidget, QStringLiteral("fraInput"))),
      cboTerti(named(new QComboBox, QStringLiteral("cboTerti"))),
      cboCont(named(new QComboBox, QStringLiteral("cboCont"))),
      dtInceput(periodBox(QStringLiteral("dtInceput"))),
      dtSfarsit(periodBox(QStringLiteral("dtSfarsit"))),
      Option1{
          named(new QRadioButton(QStringLiteral("Facturi nemarcate")), QStringLiteral("Option1_0")),
          named(new QRadioButton(QStringLiteral("Facturi marcate")), QStringLiteral("Option1_1")),
          named(new QRadioButton(QStringLiteral("Toate facturile")), QStringLiteral("Option1_2"))},
      TDBGrid1(named(new controls::GridView, QStringLiteral("TDBGrid1"))),
      extTDBGrid(named(new controls::extTDBGrid(this), QStringLiteral("extTDBGrid"))),
      cmdUp(named(new QPushButton, QStringLiteral("cmdUp"))),
      cmdDown(named(new QPushButton, QStringLiteral("cmdDown"))),
      lblNo(controls::barLabel(QString(), QStringLiteral("lblNo"))),
      cmdCauta(button(QStringLiteral("cmdCauta"), QStringLiteral("Cautare"),
                      QStringLiteral("Cautare inregistrari in functie de optiunea selectata mai "
                                     "sus"))),
      cmdDemarcare(button(QStringLiteral("cmdDemarcare"), QStringLiteral("Demarcare"))),
      cmdValidare(button(QStringLiteral("cmdValidare"), QStringLiteral("Ok"),
                         QStringLiteral("Marcare inregistrari bifate pe coloana LITM"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"),
                       QStringLiteral("Inchidere fereastra"))),
      rs(new controls::RecordsetModel(this)) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Marcare manuala"));
    controls::openMaximised(this);
    controls::setWhiteBackground(*this);
    setMinimumSize(600, 433);  // 9000 x 6500 twips
    extTDBGrid->hide();        // it sorts the grid; nothing of it is shown

    setColumns();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 0);
    layout->addWidget(buildInput());
    layout->addWidget(TDBGrid1, 1);
    picButtons = controls::sortingBar(cmdUp, cmdDown, lblNo,
                                      {cmdCauta, cmdDemarcare, cmdValidare, cmdIesire});
    layout->addWidget(picButtons);

    cboTerti->installEventFilter(this);
    cboCont->installEventFilter(this);
    // A tick set by hand changes the sums, so the footers follow the model's own signal.
    connect(rs, &QAbstractItemModel::dataChanged, this, &frmPrelMMa::TotaluriMarcate);
    connect(cmdCauta, &QPushButton::clicked, this, &frmPrelMMa::Cautare);
    connect(cmdDemarcare, &QPushButton::clicked, this, &frmPrelMMa::cmdDemarcare_Click);
    connect(cmdValidare, &QPushButton::clicked, this, &frmPrelMMa::cmdValidare_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    connect(cmdUp, &QPushButton::clicked, this,
            [this] { sortBy(1, QStringLiteral("cmdUp_Click")); });
    connect(cmdDown, &QPushButton::clicked, this,
            [this] { sortBy(2, QStringLiteral("cmdDown_Click")); });
    Form_Load();
}

QWidget* frmPrelMMa::buildInput() {
    const auto label = [](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromLatin1(text));
        l->setBuddy(buddy);
        return l;
    };
    // The digit width is the unit, so the lists scale with the font: at 7 pixels a digit both are
    // at least 36 * 7 = 252 pixels wide.
    const int digit = fontMetrics().horizontalAdvance(QLatin1Char('0'));
    cboTerti->setMinimumWidth(digit * 36);
    cboCont->setMinimumWidth(digit * 36);
    // With this policy the size hint does not follow the longest entry, so long names do not
    // stretch the input area.
    cboCont->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboTerti->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    auto* options = named(new QGroupBox(QStringLiteral("Optiuni")), QStringLiteral("fraOptiuni"));
    auto* optionRows = new QVBoxLayout(options);
    for (QRadioButton* option : Option1) optionRows->addWidget(option);
    // Agrees with Cautare, which takes Nemarcate when neither of the other two buttons is checked.
    Option1[0]->setChecked(true);

    auto* grid = new QGridLayout(fraInput);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(label("Tert", cboTerti), 0, 0);
    grid->addWidget(cboTerti, 0, 1);
    grid->addWidget(label("Cont", cboCont), 1, 0);
    grid->addWidget(cboCont, 1, 1);
    grid->addWidget(label("De la", dtInceput), 0, 2);
    grid->addWidget(dtInceput, 0, 3);
    grid->addWidget(label("la", dtSfarsit), 1, 2);
    grid->addWidget(dtSfarsit, 1, 3);
    // Spans both input rows; the empty column 5 after it takes the spare width and keeps the
    // controls to the left.
    grid->addWidget(options, 0, 4, 2, 1);
    grid->setColumnStretch(5, 1);
    grid->setHorizontalSpacing(10);
    return fraInput;
}

void frmPrelMMa::setColumns() {
    TDBGrid1->setGroupingAreaVisible(true);
    TDBGrid1->setGroupingCaption(QStringLiteral(
        "Aduceti aici, cu drag/drop numele coloanei dupa care doriti sa se faca gruparea."));
    rs->setColumns(gridColumns());
    TDBGrid1->setModel(rs);
    QTableView* table = TDBGrid1->table();
    QHeaderView* header = table->horizontalHeader();
    header->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) | Qt::Alignment(Qt::TextWordWrap));
    // Room for two lines of text plus 8 pixels, since long captions may wrap.
    header->setMinimumHeight(2 * header->fontMetrics().height() + 8);
}

// New rows reset the columns: their widths and hidden columns are set again.
void frmPrelMMa::sizeColumns() {
    QTableView* table = TDBGrid1->table();
    const int digit = table->fontMetrics().horizontalAdvance(QLatin1Char('0'));
    // Characters times digit width plus 12: for DEBIT at 7 pixels a digit, 14 * 7 + 12 = 110
    // pixels.
    for (int column = 0; column < static_cast<int>(std::size(kColumnCharacters)); ++column)
        table->setColumnWidth(column, kColumnCharacters[column] * digit + 12);
    // Hides TERT and NRLINIE from view; the model still holds them.
    table->setColumnHidden(3, true);
    table->setColumnHidden(14, true);
}

// Shows the starting rows without setting searched_, so "Ok" does nothing until a search has
// succeeded. A null recordset is skipped and leaves its list or grid unfilled; a platform::Error
// is reported and skips the steps after it.
void frmPrelMMa::Form_Load() {
    try {
        if (const data::RecordsetPtr partners = data::LoadDataCombo(
                interogareTerti().sql, QStringLiteral("NUME"), QStringLiteral("COD")))
            controls::bindDataCombo(*cboTerti, *partners, QStringLiteral("NUME"),
                                    QStringLiteral("COD"));
        // A combo box selects its first entry when it is filled from empty; this removes that
        // choice, so the user has to pick a partner.
        cboTerti->setCurrentIndex(-1);
        extTDBGrid->setTDBGrid(TDBGrid1);
        if (data::RecordsetPtr initial =
                data::getDisconectedRecordset(interogareLiniiInitiale().sql))
            rs->setRecordset(std::move(*initial));
        sizeColumns();
        const data::Period year = data::fiscalYearInForce();
        dtInceput->setDate(year.first);
        dtSfarsit->setDate(year.last);
        TotaluriMarcate();
    } catch (const platform::Error& error) {
        platform::Dialogs::instance().standardMessage(platform::standardErrorReport(
            error, QStringLiteral("Form_Load"), ObjectKind::Form, kForm));
    }
}

// Acts when the focus really leaves a list. Opening the drop-down gives PopupFocusReason and
// switching windows gives ActiveWindowFocusReason; taking these for leaving would refill the
// accounts or start a search while the user is still choosing.
bool frmPrelMMa::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == cboTerti) cboTerti_LostFocus();
            // With no account chosen the search is not started, so tabbing past an empty list
            // brings up no refusal.
            if (watched == cboCont && cboCont->currentIndex() >= 0) Cautare();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Lists the accounts of the partner now chosen and selects keep again if it is among them. If keep
// is empty, or is an account this partner lacks, nothing is selected, since findData returns -1
// without a match. A partner must be chosen first: with none, currentData would convert to 0 as
// the code.
void frmPrelMMa::fillAccounts(const QString& keep) {
    cboCont->clear();
    const InterogareMarcare conturi =
        interogareConturi(static_cast<long>(cboTerti->currentData().toLongLong()));
    if (const data::RecordsetPtr accounts = data::LoadDataCombo(
            conturi.sql, QStringLiteral("CONTUL"), QStringLiteral("CONT"), conturi.params))
        controls::bindDataCombo(*cboCont, *accounts, QStringLiteral("CONTUL"),
                                QStringLiteral("CONT"));
    cboCont->setCurrentIndex(keep.isEmpty() ? -1 : cboCont->findData(keep));
}

// The earlier account may belong to another partner, so the empty argument drops it. Cautare
// instead passes the current account to fillAccounts, to keep it through the refill.
void frmPrelMMa::cboTerti_LostFocus() {
    if (cboTerti->currentIndex() < 0)
        cboCont->setCurrentIndex(-1);
    else
        fillAccounts(QString());
}

// Checks the choices in two passes with a refill of the accounts between them, because the account
// list depends on the partner. The first pass is given true for the account and null dates, as
// their real values go to the second.
void frmPrelMMa::Cautare() {
    const bool tertAles = cboTerti->currentIndex() >= 0;
    if (!controls::accepted(refuzCautare(tertAles, true, QDate(), QDate()))) return;
    // The account is read before fillAccounts clears the list. If the partner lacks it, it ends up
    // unselected and the next check gets false for it.
    fillAccounts(cboCont->currentData().toString());
    if (!controls::accepted(
            refuzCautare(true, cboCont->currentIndex() >= 0, dtInceput->date(), dtSfarsit->date())))
        return;
    CautareMarcare cautare;
    cautare.tert = static_cast<long>(cboTerti->currentData().toLongLong());
    cautare.cont = cboCont->currentData().toString();
    cautare.inceput = dtInceput->date();
    cautare.sfarsit = dtSfarsit->date();
    cautare.vedere = Option1[1]->isChecked()   ? VedereMarcare::Marcate
                     : Option1[2]->isChecked() ? VedereMarcare::Toate
                                               : VedereMarcare::Nemarcate;
    const InterogareMarcare interogare = interogareLinii(cautare);
    // Held in an optional so that the catch below can end it before the error message opens; the
    // other exits end it on return.
    std::optional<platform::WaitCursor> wait(std::in_place);
    data::RecordsetPtr rows =
        data::getDisconectedRecordset(interogare.sql, false, interogare.params);
    // Without a recordset the rows, the count and searched_ stay as they were.
    if (!rows) return;
    try {
        rs->setEditable(true);
        rs->setRecordset(std::move(*rows));
        sizeColumns();
        searched_ = true;
        lblNo->setText(platform::Format(rs->rowCount(), QStringLiteral("#,###")));
        TotaluriMarcate();
    } catch (const platform::Error& error) {
        wait.reset();
        controls::AfiseazaEroare(error, QStringLiteral("cmdCauta_Click"), ObjectKind::Form, kForm);
    }
}

// Sums the whole recordset again at each call instead of adding differences, so it serves a single
// tick and a new search alike. With no rows, or when summing throws, sume keeps its initial value
// and the footers show that.
void frmPrelMMa::TotaluriMarcate() {
    SumeBifate sume;
    try {
        if (rs->rowCount() > 0) sume = sumeBifate(rs->recordset());
    } catch (const platform::Error& error) {
        platform::Dialogs::instance().standardMessage(error.description(), platform::kMsgCritical,
                                                      QStringLiteral("DebitEgalCredit"));
    }
    TDBGrid1->setFooterText(kDebitColumn, platform::formatNumber(sume.debit, 2));
    TDBGrid1->setFooterText(kCreditColumn, platform::formatNumber(sume.credit, 2));
}

// Unticks every row in rs only; stored marks are not touched until "Ok" saves.
void frmPrelMMa::cmdDemarcare_Click() {
    const int tick = rs->columnOfField(QStringLiteral("Marcat"));
    for (int row = 0; row < rs->rowCount(); ++row)
        rs->setData(rs->index(row, tick), Qt::Unchecked, Qt::CheckStateRole);
    if (rs->rowCount() > 0) TDBGrid1->setCurrentRow(0);
    TotaluriMarcate();
}

// The check comes before a connection is opened, and a refusal leaves rows and ticks in place.
// Once saving has been tried, the search runs again after success, after MarcajeSchimbate and
// after a platform::Error alike. It uses the partner, account, period and view chosen at that
// moment, and the rows it reads replace the ticks on screen.
void frmPrelMMa::cmdValidare_Click() {
    if (!searched_) return;
    if (!controls::accepted(refuzConfirmare(rs->recordset()))) return;
    try {
        std::optional<platform::WaitCursor> wait(std::in_place);
        platform::db::Connection db(databasePath());
        const RezultatSalvare rezultat = SalvareMarcari(db, rs->recordset());
        // Ended before the message below, which waits for the user; an exception ends it by
        // leaving the block.
        wait.reset();
        if (rezultat == RezultatSalvare::MarcajeSchimbate)
            controls::AfiseazaMesaj(mesajMarcajeSchimbate(), platform::kMsgCritical);
    } catch (const platform::Error& error) {
        platform::Dialogs::instance().standardMessage(error.description(), platform::kMsgCritical,
                                                      QStringLiteral("Marcare-Demarcare"));
    }
    Cautare();
}

// Shared by cmdUp and cmdDown; procedure carries the handler's name, so an error report tells
// which button was pressed. The type is set first because Sort takes no argument.
void frmPrelMMa::sortBy(int sortType, const QString& procedure) {
    try {
        extTDBGrid->setSortType(sortType);
        extTDBGrid->Sort();
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, procedure, ObjectKind::Form, kForm);
    }
}

}  // namespace settlement
