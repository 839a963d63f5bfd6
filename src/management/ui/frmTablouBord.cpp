#include "management/ui/frmTablouBord.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/BandedModel.h"
#include "controls/GridHtml.h"
#include "controls/ui/BandedGrid.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "management/Dashboard.h"
#include "management/ui/RateBox.h"
#include "management/ui/frmTablouBordColumns.h"
#include "platform/Files.h"
#include "platform/Format.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"

namespace management::ui {

namespace {

using controls::button;
using controls::named;

const QString kForm = QStringLiteral("frmTablouBord");
const QColor kDesktop(0x3A, 0x6E, 0xA5);

QLabel* label(const QString& text, QWidget* buddy) {
    auto* shown = new QLabel(text);
    shown->setBuddy(buddy);
    return shown;
}

void paint(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

controls::GridPrintSettings printSettings() {
    controls::GridPrintSettings settings;
    settings.pageHeader = QStringLiteral("R A P O R T");
    settings.headerBold = true;
    settings.pageFooter = QStringLiteral("Editat de Tavelo Dureska\\tPagina: \\p");
    settings.headingsOnEveryPage = true;
    settings.previewCaption = settings.pageHeader;
    settings.previewMaximized = true;
    settings.selectedRowsOnly = true;
    return settings;
}

void reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, kForm);
}

}  // namespace

frmTablouBord::frmTablouBord(QWidget* parent)
    : QWidget(parent),
      frmHeader(named(new QFrame, QStringLiteral("frmHeader"))),
      dtLuna(controls::dateBox(QStringLiteral("dtLuna"))),
      cboDeviza(named(new QComboBox, QStringLiteral("cboDeviza"))),
      txtCurs(named(new QLineEdit, QStringLiteral("txtCurs"))),
      CmdArata(button(QStringLiteral("CmdArata"), QStringLiteral("&Calculeaza"))),
      grdDetalii(named(new controls::BandedGrid, QStringLiteral("grdDetalii"))),
      cmdListare(button(QStringLiteral("cmdListare"), QStringLiteral("&Listare"))),
      cmdClose(button(QStringLiteral("cmdClose"), QStringLiteral("&Iesire"))),
      rows_(new controls::BandedModel(this)) {
    setObjectName(kForm);
    setWindowTitle(QStringLiteral("Tablou de bord"));
    controls::openMaximised(this);
    paint(*this, Qt::white);

    lblData = named(label(QStringLiteral("Data"), dtLuna), QStringLiteral("lblData"));
    lblDeviza = named(label(QStringLiteral("Deviza"), cboDeviza), QStringLiteral("lblDeviza"));
    lblCurs = named(label(QStringLiteral("Curs"), txtCurs), QStringLiteral("lblCurs"));
    dtLuna->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cboDeviza->setMinimumContentsLength(6);
    txtCurs->setMaximumWidth(txtCurs->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 14);

    paint(*frmHeader, Qt::white);
    auto* header = new QHBoxLayout(frmHeader);
    for (QWidget* control : std::initializer_list<QWidget*>{lblData, dtLuna, lblDeviza, cboDeviza,
                                                            lblCurs, txtCurs, CmdArata})
        header->addWidget(control);
    header->addStretch(1);

    picButtons = named(controls::buttonStrip({cmdListare, cmdClose}), QStringLiteral("picButtons"));
    picButtons->layout()->setContentsMargins(6, 4, 6, 4);
    paint(*picButtons, kDesktop);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(frmHeader);
    layout->addWidget(grdDetalii, 1);
    layout->addWidget(picButtons);

    setDashboardBands(*rows_);
    grdDetalii->setModel(rows_);
    grdDetalii->setHeadingLines(2);
    // Names as long as "SALARII SI ASIGURARI SOCIALE" in full; the grid scrolls sideways.
    for (int column = 0; column < rows_->columnCount(); ++column)
        grdDetalii->table()->setColumnWidth(column, column == Tip || column == Nume ? 210 : 90);
    for (int column : {Ordine, Intrare, DetailTip})
        grdDetalii->table()->setColumnHidden(column, true);
    setGridLook(*grdDetalii, false);

    auto* checks = new controls::LeaveChecks(*this);
    rate_ = new RateBox(*cboDeviza, *txtCurs, *checks, [this] { return dtLuna->date(); });

    connect(CmdArata, &QPushButton::clicked, this, &frmTablouBord::cmdArata_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmTablouBord::cmdListare_Click);
    connect(cmdClose, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    resize(1000, 600);

    try {
        db_.open(platform::db::pathFromConnectionString(data::StrConexiune));
        pFillIntervale(db_);
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("pFillIntervale"));
    }
}

frmTablouBord::~frmTablouBord() = default;

// A computation that fails or finds nothing leaves the grid and its footers as they were.
void frmTablouBord::cmdArata_Click() {
    try {
        DashboardResult result = [this] {
            const platform::WaitCursor wait;
            return pShowData(db_, {dtLuna->date(),
                                   rate_->divisor(),
                                   {data::ContClienti, data::ContFurnizori, data::ContDebitori,
                                    data::ContCreditori, data::ContCasa, data::ContBanca}});
        }();
        if (result.empty) {
            controls::AfiseazaMesaj(QStringLiteral("Nu exista inregistrari"),
                                    platform::kMsgInformation);
            return;
        }
        rows_->setRows(std::move(result.rows));
        for (int at = 0; at < int(result.net.size()); ++at)
            grdDetalii->setFooterText(Sub30 + at,
                                      platform::Format(result.net[at], QStringLiteral("Standard")));
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("pShowData"));
    }
}

// The selected rows previewed, then copied to Tablou.htm in place of the last copy; the window
// is minimised meanwhile and comes back maximised whether the listing ended or failed.
void frmTablouBord::cmdListare_Click() {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame) frame = this;
    frame->showMinimized();
    setGridLook(*grdDetalii, true);
    try {
        controls::printGrid(*grdDetalii, printSettings());
        controls::writeGridHtml(controls::gridSnapshot(*grdDetalii, true),
                                platform::files::findNoCase(platform::files::programFolder(),
                                                            QStringLiteral("Tablou.htm")),
                                controls::HtmlWrite::Replace);
    } catch (const platform::Error& error) {
        reportError(error, QStringLiteral("cmdListare_Click"));
    }
    setGridLook(*grdDetalii, false);
    frame->showMaximized();
}

}  // namespace management::ui
