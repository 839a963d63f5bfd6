/*
 * Computes a budget report for a period and shows it in a grid with column totals, from which
 * selected rows can be listed. Opening the window and pressing the calculate button take the same
 * path: check that budget codes exist, run the pass, show its rows. Only the button supplies a
 * divisor, so the first view is in lei. The model rows_ feeds the grid, the row colours and the
 * printed totals, and db_, opened once in Form_Load, serves every later pass. buildControls must
 * come before Form_Load, which already needs the grid and the dates.
 */
#include "management/ui/frmRapBuget.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <array>
#include <set>
#include <tuple>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "controls/ui/extTDBGrid.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "management/BudgetExecution.h"
#include "management/ui/RateBox.h"
#include "management/ui/ReportListing.h"
#include "management/ui/ReportWindowFrame.h"
#include "management/ui/frmRapBugetGrid.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace management::ui {

namespace {

using controls::button;
using controls::named;

// Both the window's object name and the form name in its error reports.
const QString kBudgetForm = QStringLiteral("frmRapBuget");
const QString kTitle = QStringLiteral("E X E C U T I E   B U G E T");

// Widths in pixels by grid position of the columns other than the amounts: the group keys, the
// code, its name, the name in another language, the detail mark.
const std::array<int, 33> kWidths = [] {
    // Positions 5 to 30 stay 0, since showRows uses a measured width for the amounts. A new column
    // outside the amounts needs its width here or it has none, and a column past 32 needs a longer
    // array.
    std::array<int, 33> widths{70, 70, 70, 70, 220};
    widths[31] = 220;
    widths[32] = 60;
    return widths;
}();

controls::GridPrintSettings printSettings(const QString& period) {
    controls::GridPrintSettings settings = listingSettings({kTitle, data::GetNumeFirma(), period});
    // Matches the two heading lines the grid has on screen.
    settings.headingLines = 2;
    return settings;
}

// The selection may hold several ranges touching the same row; the set counts each row once and
// sorts them. Ranges 2 to 4 and 4 to 5 give 2, 3, 4, 5.
QList<int> selectedRows(const QTableView& table) {
    std::set<int> rows;
    for (const QItemSelectionRange& range : table.selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row) rows.insert(row);
    return {rows.begin(), rows.end()};
}

}  // namespace

frmRapBuget::frmRapBuget(QWidget* parent)
    : QWidget(parent),
      frmHeader(named(new QFrame, QStringLiteral("frmHeader"))),
      Dt1(controls::dateBox(QStringLiteral("Dt1"), QStringLiteral("dd/MM/yyyy"))),
      Dt2(controls::dateBox(QStringLiteral("Dt2"), QStringLiteral("dd/MM/yyyy"))),
      cboDeviza(named(new QComboBox, QStringLiteral("cboDeviza"))),
      txtCurs(named(new QLineEdit, QStringLiteral("txtCurs"))),
      CmdArata(button(QStringLiteral("CmdArata"), QStringLiteral("Calc&uleaza"))),
      grdDetalii(named(new controls::GridView, QStringLiteral("grdDetalii"))),
      extTDBGrid(named(new controls::extTDBGrid(this), QStringLiteral("extTDBGrid"))),
      cmdListare(button(QStringLiteral("cmdListare"), QStringLiteral("&Listare"))),
      cmdClose(button(QStringLiteral("cmdClose"), QStringLiteral("I&esire"))),
      rows_(new controls::RecordsetModel(this)) {
    setObjectName(kBudgetForm);
    setWindowTitle(QStringLiteral("Executie bugetara"));
    controls::openMaximised(this);
    buildControls();
    Form_Load();
}

frmRapBuget::~frmRapBuget() = default;

void frmRapBuget::buildControls() {
    controls::setWhiteBackground(*this);
    lblDt1 = controls::buddyLabel(QStringLiteral("lblDt1"), QStringLiteral("De la"), Dt1);
    lblDt2 = controls::buddyLabel(QStringLiteral("lblDt2"), QStringLiteral("pana  la"), Dt2);
    std::tie(lblDeviza, lblCurs) = currencyLabels(*cboDeviza, *txtCurs);
    // The period stays within the fiscal year, its end not before its start.
    const data::Period year = data::fiscalYearInForce();
    // The range is set before the dates, because a date box forces its value into the range it
    // has.
    for (QDateEdit* box : {Dt1, Dt2}) box->setDateRange(year.first, year.last);
    Dt1->setDate(year.first);
    Dt2->setDate(year.last);
    // Each date limits the other from here on: with 1 March as the start, the end cannot be set
    // before 1 March.
    connect(Dt1, &QDateEdit::dateChanged, Dt2, &QDateEdit::setMinimumDate);
    connect(Dt2, &QDateEdit::dateChanged, Dt1, &QDateEdit::setMaximumDate);
    // The connections act only on later changes, so the first limits are set by hand.
    Dt1->setMaximumDate(Dt2->date());
    Dt2->setMinimumDate(Dt1->date());

    picButtons = layOutReportWindow(
        *this, *frmHeader,
        {lblDt1, Dt1, lblDt2, Dt2, lblDeviza, cboDeviza, lblCurs, txtCurs, CmdArata}, *grdDetalii,
        {cmdListare, cmdClose});
    extTDBGrid->hide();  // it sorts the grid; nothing of it is shown

    rows_->setColumns(budgetGridColumns());
    controls::RowStyle green;
    green.background = Qt::green;
    // The first two amount columns stand out in green.
    rows_->setColumnStyle(kFirstAmountColumn, green);
    rows_->setColumnStyle(kFirstAmountColumn + 1, green);
    const QColor tooltip = QToolTip::palette().color(QPalette::ToolTipBase);
    // The rule asks rows_ for the row's UTILIZABIL whenever it is called, so it follows each new
    // recordset. The tooltip colour is copied once, when the window is built.
    rows_->setRowStyleRule([this, tooltip](int row) {
        return budgetRowStyle(rows_->fieldValue(row, QStringLiteral("UTILIZABIL")), tooltip);
    });
    grdDetalii->setModel(rows_);
    grdDetalii->setHeadingLines(2);
    grdDetalii->setFrozenColumns(3);
    grdDetalii->setGroupingAreaVisible(true);
    grdDetalii->setGroupingCaption(QStringLiteral(
        "Aduceti aici, cu drag/drop numele coloanei dupa care doriti sa se faca gruparea."));
    QTableView* table = grdDetalii->table();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The footers stay blank until showFooters writes the first totals, and for good if there are
    // no budget codes.
    for (int column = kFirstAmountColumn; column <= kLastAmountColumn; ++column)
        grdDetalii->setFooterText(column, QString());
    setGridLook(*grdDetalii, false);
    extTDBGrid->setTDBGrid(grdDetalii);

    auto* checks = new controls::LeaveChecks(*this);
    // Must exist before CmdArata can be pressed, as its handler uses rate_ without a check.
    // Form_Load does not touch it.
    rate_ = new RateBox(*cboDeviza, *txtCurs, *checks, *Dt2, true);

    const QList<QWidget*> tabs{Dt1,      Dt2,        cboDeviza,  txtCurs,
                               CmdArata, grdDetalii, cmdListare, cmdClose};
    // Each call places one control after its predecessor, so the chain is built from front to
    // back, starting at the second.
    for (int at = 1; at < tabs.size(); ++at) setTabOrder(tabs[at - 1], tabs[at]);
    connect(CmdArata, &QPushButton::clicked, this, &frmRapBuget::CmdArata_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmRapBuget::cmdListare_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
}

// The pass over the fiscal year and its rows; without budget codes the grid stays empty.
void frmRapBuget::Form_Load() {
    const platform::WaitCursor wait;
    try {
        // The connection stays open in db_ for the window's life. If opening it fails, the error
        // is reported and the window remains with an empty grid.
        db_ = platform::db::Connection(platform::db::pathFromConnectionString(data::StrConexiune));
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("Form_Load"));
        return;
    }
    if (!haveCodes(QStringLiteral("Form_Load"))) return;
    // Tests whether the pass succeeded, not whether it has rows. An empty divisor leaves the
    // amounts in lei.
    if (std::optional<platform::db::Recordset> rows = pass())
        showRows(std::move(*rows), std::nullopt);
}

// The pass over the chosen period, shown in the chosen currency; the start stays as it is from
// now on. A failed pass, or a currency without a rate, leaves the grid as it was.
void frmRapBuget::CmdArata_Click() {
    // Checked before anything changes, so a refused rate leaves the start date editable. A press
    // that fails further down has already locked it.
    if (rate_->refused()) return;
    Dt1->setEnabled(false);
    // Runs before the divisor is read below, so the conversion uses the box as it stands after the
    // reload.
    rate_->reloadCurrencies();
    if (!haveCodes(QStringLiteral("CmdArata_Click"))) return;
    // Starts after haveCodes, so that its message appears under the normal cursor.
    const platform::WaitCursor wait;
    if (std::optional<platform::db::Recordset> rows = pass())
        showRows(std::move(*rows), rate_->divisor());
}

// Reads the codes anew on each call, so ones added while the window is open count. Both the
// missing codes and a failed read are told to the user here, and callers need only return;
// `procedure` names the caller in the error report.
bool frmRapBuget::haveCodes(const QString& procedure) {
    try {
        if (!budgetCodes(db_).isEmpty()) return true;
        controls::AfiseazaMesaj(QStringLiteral("Nu exista centre de cost definite"));
    } catch (const platform::Error& error) {
        reportError(error, procedure);
    }
    return false;
}

// A platform::Error ends here as a report and an empty result, so callers skip showRows and the
// rows on screen survive. Other exceptions pass through.
std::optional<platform::db::Recordset> frmRapBuget::pass() {
    try {
        return budgetPass(db_, {Dt1->date(), Dt2->date()}, data::ClasaCheltuieli,
                          data::ClasaVenituri);
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("pRealizat"));
        return std::nullopt;
    }
}

// The footers total the rows in lei and divide the totals; the cells are divided in the rows
// themselves, hidden months included.
void frmRapBuget::showRows(platform::db::Recordset rows, std::optional<double> divisor) {
    // Must come before convertAmounts, since the totals are divided on their own. With a divisor
    // of 5, 1000 lei gives 200 in the footer and in the cells; in the other order the footer would
    // be divided twice, to 40.
    const BudgetTotals totals = screenTotals(rows, divisor);
    if (divisor) convertAmounts(rows, *divisor);
    // Read before setRecordset, which brings the columns; afterwards the count would no longer
    // tell the first showing from later ones.
    const bool firstRows = rows_->columnCount() == 0;
    // `rows` is moved away here; everything below reads the model instead.
    rows_->setRecordset(std::move(rows));

    QTableView* table = grdDetalii->table();
    // The columns come with the first rows; the header keeps their widths (the user's too) when
    // later rows replace them.
    if (firstRows) {
        // Amounts of hundreds of millions in full, on the bold total rows too.
        QFont bold = table->font();
        bold.setBold(true);
        // Measured on a sample in the bold font, so the width follows the user's font and display,
        // with 14 pixels to spare.
        const int amount =
            QFontMetrics(bold).horizontalAdvance(QStringLiteral("-999.999.999")) + 14;
        for (int column = 0; column < rows_->columnCount(); ++column)
            table->setColumnWidth(column,
                                  column >= kFirstAmountColumn && column <= kLastAmountColumn
                                      ? amount
                                      : kWidths[static_cast<std::size_t>(column)]);
    }
    // Set for every column on each showing, because the period may have changed: a month hidden
    // for January to March comes back when the end moves to June. Amount columns before
    // budgetColumn(1) always stay visible.
    const QList<int> shown = monthColumns(periodMonths({Dt1->date(), Dt2->date()}));
    for (int column = 0; column < rows_->columnCount(); ++column)
        table->setColumnHidden(column, column >= budgetColumn(1) && column <= kLastAmountColumn &&
                                           !shown.contains(column));
    showFooters(totals);
}

// Entry 0 of the totals belongs to kFirstAmountColumn, so the column number is shifted down by it.
// The totals need one entry for each amount column, as the index is not checked.
void frmRapBuget::showFooters(const BudgetTotals& totals) {
    for (int column = kFirstAmountColumn; column <= kLastAmountColumn; ++column)
        grdDetalii->setFooterText(
            column,
            budgetFooterText(totals[static_cast<std::size_t>(column - kFirstAmountColumn)]));
}

// The selected rows listed with their own totals and copied to ExecutieBuget.htm.
void frmRapBuget::cmdListare_Click() {
    const QString period = QStringLiteral("Perioada: ") + platform::formatDate(Dt1->date()) +
                           QStringLiteral(" - ") + platform::formatDate(Dt2->date());
    const controls::GridPrintSettings settings =
        printSettings(periodAndCurrency(period, *cboDeviza));
    // The callback replaces the footers with totals of the selected rows alone. It takes the
    // amounts from rows_, where they are already divided, so no divisor is passed and the listing
    // agrees with the cells on screen.
    listGrid(*this, *grdDetalii, settings, QStringLiteral("ExecutieBuget.htm"), [this] {
        showFooters(printTotals(rowAmounts(*rows_, selectedRows(*grdDetalii->table()))));
    });
}

// Gives every error report the same form name; `procedure` tells which step failed.
void frmRapBuget::reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, kBudgetForm);
}

}  // namespace management::ui
