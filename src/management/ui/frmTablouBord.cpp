/*
 * Builds the dashboard window and shows in its grid, footers and notice what the last computation
 * gave. The constructor lays out the controls, prepares the banded model and opens the window's
 * own connection, on which pFillIntervale runs before any pShowData. cmdArata_Click passes the
 * date, the divisor and the account settings to pShowData and spreads its result over the notice,
 * the model and the footers. cmdListare_Click prints from the grid and the notice label, without
 * computing again.
 */
#include "management/ui/frmTablouBord.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <tuple>

#include "controls/AfiseazaMesaj.h"
#include "controls/BandedModel.h"
#include "controls/ui/BandedGrid.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/FiscalYearInForce.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "management/Dashboard.h"
#include "management/ui/RateBox.h"
#include "management/ui/ReportListing.h"
#include "management/ui/ReportWindowFrame.h"
#include "management/ui/frmTablouBordColumns.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace management::ui {

namespace {

using controls::button;
using controls::named;

// Serves both as the window's object name and as the form named in its error messages.
const QString kDashboardForm = QStringLiteral("frmTablouBord");

void reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, kDashboardForm);
}

}  // namespace

frmTablouBord::frmTablouBord(QWidget* parent)
    : QWidget(parent),
      frmHeader(named(new QFrame, QStringLiteral("frmHeader"))),
      dtLuna(
          controls::dateBox(QStringLiteral("dtLuna"), QStringLiteral("dd/MM/yyyy"),
                            data::notBeforeYear(data::fiscalYearInForce(), QDate::currentDate()))),
      cboDeviza(named(new QComboBox, QStringLiteral("cboDeviza"))),
      txtCurs(named(new QLineEdit, QStringLiteral("txtCurs"))),
      CmdArata(button(QStringLiteral("CmdArata"), QStringLiteral("Calc&uleaza"))),
      lblRedeschidere(named(new QLabel, QStringLiteral("lblRedeschidere"))),
      grdDetalii(named(new controls::BandedGrid, QStringLiteral("grdDetalii"))),
      cmdListare(button(QStringLiteral("cmdListare"), QStringLiteral("&Listare"))),
      cmdClose(button(QStringLiteral("cmdClose"), QStringLiteral("I&esire"))),
      rows_(new controls::BandedModel(this)) {
    setObjectName(kDashboardForm);
    setWindowTitle(QStringLiteral("Tablou de bord"));
    controls::openMaximised(this);
    controls::setWhiteBackground(*this);

    lblData = controls::buddyLabel(QStringLiteral("lblData"), QStringLiteral("Data"), dtLuna);
    std::tie(lblDeviza, lblCurs) = currencyLabels(*cboDeviza, *txtCurs);

    // Installs the window's layout and returns the button strip, so the margins and the inserted
    // notice below depend on its having run.
    picButtons = layOutReportWindow(
        *this, *frmHeader, {lblData, dtLuna, lblDeviza, cboDeviza, lblCurs, txtCurs, CmdArata},
        *grdDetalii, {cmdListare, cmdClose});
    picButtons->layout()->setContentsMargins(6, 4, 6, 4);
    lblRedeschidere->setWordWrap(true);
    lblRedeschidere->setContentsMargins(6, 2, 6, 4);
    // Hidden until a computation has a notice to show, so it takes no room in the layout.
    lblRedeschidere->hide();
    // Index 1 is the place right after the layout's first item. The cast holds only while the
    // window's layout is a QBoxLayout.
    static_cast<QBoxLayout*>(layout())->insertWidget(1, lblRedeschidere);

    // The bands must be set first: the loops below go by the model's column count and positions.
    setDashboardBands(*rows_);
    grdDetalii->setModel(rows_);
    grdDetalii->setHeadingLines(2);
    // Names as long as "SALARII SI ASIGURARI SOCIALE" and amounts of hundreds of millions in
    // full; the grid scrolls sideways.
    const QFontMetrics metrics(grdDetalii->table()->font());
    // The sample amount is measured in the table's own font, so the width follows the font in use,
    // with 12 pixels of room added.
    const int amount = metrics.horizontalAdvance(QStringLiteral("-999.999.999,99")) + 12;
    for (int column = 0; column < rows_->columnCount(); ++column)
        grdDetalii->table()->setColumnWidth(column, column == Tip || column == Nume ? 210 : amount);
    // Hidden, not removed, so that the positions of DashboardColumn still hold for the model and
    // the footers.
    for (int column : {Ordine, Intrare, DetailTip})
        grdDetalii->table()->setColumnHidden(column, true);
    setGridLook(*grdDetalii, false);

    auto* checks = new controls::LeaveChecks(*this);
    // Takes the leave checks built just above and the date box, beside the currency and rate
    // boxes; cmdArata_Click asks it whether the rate is refused and for the divisor.
    rate_ = new RateBox(*cboDeviza, *txtCurs, *checks, *dtLuna);

    connect(CmdArata, &QPushButton::clicked, this, &frmTablouBord::cmdArata_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmTablouBord::cmdListare_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    resize(1000, 600);

    // A platform error is reported and goes no further, so the window is still constructed.
    try {
        db_.open(platform::db::pathFromConnectionString(data::StrConexiune));
        pFillIntervale(db_);
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("pFillIntervale"));
    }
}

frmTablouBord::~frmTablouBord() = default;

// A computation that fails, finds nothing or has no rate for its currency leaves the grid and
// its footers as they were.
void frmTablouBord::cmdArata_Click() {
    // A refused rate ends the click before anything on screen changes.
    if (rate_->refused()) return;
    DashboardResult result;
    try {
        // Lives only inside the try block, so it is destroyed before either message below is
        // shown.
        const platform::WaitCursor wait;
        result = pShowData(db_, {dtLuna->date(),
                                 rate_->divisor(),
                                 {data::ContClienti, data::ContFurnizori, data::ContDebitori,
                                  data::ContCreditori, data::ContCasa, data::ContBanca}});
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("pShowData"));
        return;
    }
    if (result.empty) {
        controls::AfiseazaMesaj(QStringLiteral("Nu exista inregistrari"),
                                platform::kMsgInformation);
        return;
    }
    showReopeningNotice(result.agedFromReopening);
    try {
        // The rows are moved out of the result; the net sums are a separate member and can still
        // be read.
        rows_->setRows(std::move(result.rows));
        // The first net sum goes to column 2, Sub30, and each next one a column further, so a
        // fifth stands under Total at 2 + 4 = 6.
        for (int at = 0; at < int(result.net.size()); ++at)
            grdDetalii->setFooterText(Sub30 + at,
                                      platform::Format(result.net[at], QStringLiteral("Standard")));
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("cmdArata_Click"));
    }
}

// Says, under the header, which categories hold balances carried by a year reopening without
// their documents' dates, aged from its day.
void frmTablouBord::showReopeningNotice(const ReopeningAgeing& ageing) {
    const QString notice = reopeningNotice(ageing);
    // An empty notice hides the label and also clears its text, which the listing takes as its
    // caption.
    lblRedeschidere->setVisible(!notice.isEmpty());
    lblRedeschidere->setText(notice);
}

// The selected rows, or every row when none is, listed under "R A P O R T", the company, the
// date and the currency, and the notice of the reopening when shown, and copied as HTML
// ("Tablou.htm" proposed).
void frmTablouBord::cmdListare_Click() {
    const QString date = QStringLiteral("Data: ") + platform::formatDate(dtLuna->date());
    controls::GridPrintSettings settings = listingSettings(
        {QStringLiteral("R A P O R T"), data::GetNumeFirma(), periodAndCurrency(date, *cboDeviza)});
    settings.caption = lblRedeschidere->text();
    settings.selectedRowsOnly = grdDetalii->table()->selectionModel()->hasSelection();
    listGrid(*this, *grdDetalii, settings, QStringLiteral("Tablou.htm"));
}

}  // namespace management::ui
