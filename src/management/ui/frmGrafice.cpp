/*
 * Builds a chart window with two tabs, settings and chart, and prints the chart on show. The
 * constructor lays out both tabs before Form_Load fills the boxes. From there each press of the
 * chart button turns the settings into a query, the rows into a ChartDescription, and that into a
 * drawing on one of two chart views. The views take turns: showChart shows one and hides the
 * other, and printing relies on that to find the current one. Two remembered drawings, one per
 * view, carry the chosen type from one press to the next.
 */
#include "management/ui/frmGrafice.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/DatabaseAccess.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "management/ChartPrint.h"
#include "management/ChartQueries.h"
#include "management/ui/frmGraficeDrawing.h"
#include "platform/Dialogs.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/Variant.h"
#include "platform/WaitCursor.h"

namespace management::ui {

namespace {

using controls::named;

const QString kForm = QStringLiteral("frmGrafice");

QChartView* chartView(const QString& name) {
    auto* view = named(new QChartView, name);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumSize(760, 440);
    return view;
}

// setLayout hands the layout to the box, which also becomes the parent of the widgets already in
// it.
QGroupBox* frame(const QString& caption, QLayout* content) {
    auto* box = new QGroupBox(caption);
    box->setLayout(content);
    return box;
}

}  // namespace

// The controls start without a parent and get one when settingsTab and chartTab put them into
// layouts, so both must run before the window is used.
frmGrafice::frmGrafice(QWidget* parent)
    : QWidget(parent),
      SSTab(named(new QTabWidget, QStringLiteral("SSTab"))),
      cmbMod(named(new QComboBox, QStringLiteral("cmbMod"))),
      cmbTip(named(new QComboBox, QStringLiteral("cmbTip"))),
      CheckProcent(
          named(new QCheckBox(QStringLiteral(" Arata procente")), QStringLiteral("CheckProcent"))),
      TextValoare(named(new QLineEdit(QStringLiteral("0")), QStringLiteral("TextValoare"))),
      DTPDeLa(controls::dateBox(QStringLiteral("DTPDeLa"), QStringLiteral("dd/MM/yyyy"))),
      DTPLa(controls::dateBox(QStringLiteral("DTPLa"), QStringLiteral("dd/MM/yyyy"))),
      cboCont(named(new QComboBox, QStringLiteral("cboCont"))),
      cmdArata(controls::button(QStringLiteral("cmdArata"), QStringLiteral("Grafic"))),
      MSChart(chartView(QStringLiteral("MSChart"))),
      MSChartPie(chartView(QStringLiteral("MSChartPie"))),
      CommandButton1(
          controls::button(QStringLiteral("CommandButton1"), QStringLiteral("Tiparire Grafic"))) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Grafice"));
    setWindowIcon(controls::programIcon());
    controls::setWhiteBackground(*this);
    SSTab->addTab(settingsTab(), QStringLiteral("Setari"));
    SSTab->addTab(chartTab(), QStringLiteral("Grafic"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab);
    connect(cmdArata, &QPushButton::clicked, this, &frmGrafice::cmdArata_Click);
    connect(CommandButton1, &QPushButton::clicked, this, &frmGrafice::CommandButton1_Click);
    // Comes last because it fills boxes that the tabs have already placed; only clicks are
    // connected, so filling them starts no query.
    Form_Load();
}

QWidget* frmGrafice::settingsTab() {
    cmbMod->setToolTip(QStringLiteral(
        "Selectati Evolutie cont,  Repartitie clasa, Comparativ Cheltuieli/Venituri"));
    cmbTip->setToolTip(
        QStringLiteral("Selectati forma de reprezentare a graficului: 2D/3D, bara, linie, "
                       "diagrama circulara. "));
    CheckProcent->setToolTip(QStringLiteral("Afiseaza procente pe diagrama circulara, sau nu"));
    TextValoare->setToolTip(QStringLiteral("Alegeti o valoare minima"));
    TextValoare->setAlignment(Qt::AlignRight);
    // The box's background takes the tooltip colour; only the Base role changes, the rest of its
    // palette stays.
    QPalette tooltip = TextValoare->palette();
    tooltip.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    TextValoare->setPalette(tooltip);
    cboCont->setToolTip(QStringLiteral(
        "Selectati un cont pentru evolutie cont, sau o clasa pentru repartitie pe clase"));
    // Keeps the box at least 30 characters wide even while its list is empty or short.
    cboCont->setMinimumContentsLength(30);

    auto* kind = new QVBoxLayout;
    kind->addWidget(cmbMod);
    auto* type = new QVBoxLayout;
    type->addWidget(cmbTip);
    type->addWidget(CheckProcent);
    auto* minimum = new QHBoxLayout;
    auto* minimumLabel = new QLabel(QStringLiteral(" Valoare minima"));
    minimumLabel->setBuddy(TextValoare);
    minimum->addWidget(minimumLabel);
    minimum->addWidget(TextValoare);
    type->addLayout(minimum);
    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("De la")));
    period->addWidget(DTPDeLa);
    period->addWidget(new QLabel(QStringLiteral(" la")));
    period->addWidget(DTPLa);
    auto* account = new QVBoxLayout;
    account->addWidget(cboCont);

    auto* tab = new QWidget;
    auto* grid = new QGridLayout(tab);
    grid->addWidget(frame(QStringLiteral("Tip grafic"), kind), 0, 0);
    grid->addWidget(frame(QStringLiteral("Mod de prezentare grafic"), type), 0, 1);
    grid->addWidget(frame(QStringLiteral("Perioada"), period), 1, 0);
    grid->addWidget(frame(QStringLiteral("Cont"), account), 1, 1);
    grid->addWidget(cmdArata, 2, 1, Qt::AlignRight);
    // Row 3 is empty and takes all the spare height, so the settings stay together at the top.
    grid->setRowStretch(3, 1);
    return tab;
}

QWidget* frmGrafice::chartTab() {
    // An explicit hide survives the parent being shown, so only MSChart appears at first. Both
    // views have stretch 1, and the visible one fills the space.
    MSChartPie->hide();
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(MSChart, 1);
    layout->addWidget(MSChartPie, 1);
    layout->addWidget(CommandButton1, 0, Qt::AlignRight);
    return tab;
}

void frmGrafice::Form_Load() {
    const data::Period year = data::fiscalYearInForce();
    DTPDeLa->setDate(year.first);
    DTPLa->setDate(year.last);
    // The position in this list becomes the ChartKind by a plain cast in cmdArata_Click, so the
    // names must keep the order of the enum. The types below are likewise passed on by position.
    cmbMod->addItems(chartKindNames());
    cmbTip->addItems(chartTypeNames());
    // Joining with a NULL gives NULL in SQL, so COALESCE keeps an account without a title
    // readable: 401 shows as "401 - ".
    const data::RecordsetPtr accounts = data::LoadDataCombo(
        QStringLiteral("SELECT DISTINCT CONT, CONT || ' - ' || COALESCE(TITLU, '') AS Contul "
                       "FROM vu_PC ORDER BY CONT"),
        QStringLiteral("Contul"), QStringLiteral("CONT"));
    // Without a recordset the list stays empty, and cmdArata_Click then refuses to draw.
    if (accounts)
        controls::bindDataCombo(*cboCont, *accounts, QStringLiteral("Contul"),
                                QStringLiteral("CONT"));
    // Filling a combo box can select its first entry; clearing it makes the user choose an
    // account.
    cboCont->setCurrentIndex(-1);
}

// Centres the window on its first showing only, so a place the user moves it to later is kept.
// With no screen the flag stays unset and the next showing tries again.
void frmGrafice::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_ || !screen()) return;
    centred_ = true;
    // Shifts the corner by the distance between the two centres: with the screen's centre at (960,
    // 520), the frame's at (500, 400) and the corner at (100, 80), the window moves to (560, 200).
    move(screen()->availableGeometry().center() - frameGeometry().center() + pos());
}

// Each failed check returns before anything is drawn, so the previous chart and the current tab
// stay as they were.
void frmGrafice::cmdArata_Click() {
    const QVariant account = cboCont->currentData();
    if (cboCont->currentIndex() < 0 || !account.isValid()) {
        controls::AfiseazaMesaj(QStringLiteral("Va rog selectati un cont !"),
                                platform::kMsgCritical);
        return;
    }
    const auto kind = static_cast<ChartKind>(cmbMod->currentIndex());
    if (TextValoare->text().isEmpty()) TextValoare->setText(QStringLiteral("0"));
    double minimum = 0;
    // The parse stands first so that `minimum` is filled for every kind. Unreadable text stops
    // only the client and supplier distributions; the others go on.
    if (!platform::parseRomanianNumber(TextValoare->text(), &minimum) &&
        (kind == ChartKind::RepartitieClienti || kind == ChartKind::RepartitieFurnizori)) {
        controls::AfiseazaMesaj(QStringLiteral("Va rog introduceti o valoare numerica"),
                                platform::kMsgInformation);
        TextValoare->setFocus();
        return;
    }
    const ChartStatement statement = chartStatement(
        {kind, account.toString(), cboCont->currentText(), DTPDeLa->date(), DTPLa->date(), minimum},
        {data::ContFurnizori, data::ContClienti, data::ClasaCheltuieli, data::ClasaVenituri});
    data::RecordsetPtr rows;
    {
        // The inner block ends the wait cursor before the message about missing data can open.
        const platform::WaitCursor wait;
        rows = data::getDisconectedRecordset(statement.sql, false, statement.params);
    }
    if (!rows) return;  // getDisconectedRecordset has shown the error
    const ChartDescription chart = chartFromRows(statement, *rows);
    // Tests the finished description, not the recordset.
    if (chart.categories.isEmpty()) {
        controls::AfiseazaMesaj(QStringLiteral("Nu exista date pentru trasare grafic! "),
                                platform::kMsgCritical);
        return;
    }
    // The pie is the distribution chart's alone; any other type is both charts'.
    const ChartDrawing drawing = chartDrawing(cmbTip->currentIndex());
    distributionDrawing_ = drawing;
    // A pie never reaches the evolution chart: after Lines, choosing Pie for a monthly kind still
    // draws lines there, while the distribution chart will use Pie. If Pie is the first choice,
    // the evolution chart keeps its initial Bars.
    if (drawing != ChartDrawing::Pie) evolutionDrawing_ = drawing;
    if (isEvolution(kind))
        showChart(MSChart, chart, evolutionDrawing_);
    else
        showChart(MSChartPie, chart, distributionDrawing_);
    // Index 1 is the chart tab, by the order of the addTab calls in the constructor.
    SSTab->setCurrentIndex(1);
}

// The old chart must live until the new one is built, because its legend's visibility is the
// default when the description sets none. setChart gives up ownership of the old chart, so it is
// deleted here.
void frmGrafice::showChart(QChartView* view, const ChartDescription& chart, ChartDrawing drawing) {
    QChart* previous = view->chart();
    view->setChart(
        drawChart(chart, drawing, CheckProcent->isChecked(), previous->legend()->isVisible()));
    delete previous;
    MSChart->setVisible(view == MSChart);
    MSChartPie->setVisible(view == MSChartPie);
}

platform::report::Preview frmGrafice::chartPreview() const {
    // isHidden tells an explicit hide from a view that is merely on the other tab; isVisible would
    // be false for both views while the settings are in front.
    QChartView* shown = MSChartPie->isHidden() ? MSChart : MSChartPie;
    // Pixels on the screen as points on paper.
    const double points = 72.0 / shown->logicalDpiX();
    const QString period = QStringLiteral("Perioada: ") + platform::formatDate(DTPDeLa->date()) +
                           QStringLiteral(" - ") + platform::formatDate(DTPLa->date());
    // An empty title, as before the first drawing, falls back to the window's title.
    const QString title = shown->chart()->title();
    // The picture is the view as it stands, at its current size. Its paper size comes from the
    // widget's size, not the image's pixels: at 96 dots per inch, 760 by 440 becomes 570 by 330
    // points.
    return management::chartPreview(
        shown->grab().toImage(), QSizeF(shown->size()) * points, shown->objectName(),
        {title.isEmpty() ? windowTitle() : title, data::GetNumeFirma(), period});
}

void frmGrafice::CommandButton1_Click() {
    platform::Dialogs& dialogs = platform::Dialogs::instance();
    platform::report::Preview preview = chartPreview();
    // Without a chosen layout the preview keeps its own and still opens.
    if (const auto chosen = dialogs.pageSetup(preview.pageLayout)) preview.pageLayout = *chosen;
    dialogs.preview(preview);
}

}  // namespace management::ui
