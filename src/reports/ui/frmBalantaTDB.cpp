/*
 * Builds the dialog that shows one computed balance: the grid on top, the button panel below and a
 * pop-up menu for printing. The setters mostly store values, but setNrColoaneBalanta builds the
 * columns from the kind and the opening-balance flag stored by then, so both must be set before
 * it. setRecordset then fills the model and refreshes what depends on the rows.
 */
#include "reports/ui/frmBalantaTDB.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "platform/Format.h"
#include "reports/ClassTotals.h"
#include "reports/ui/BalanceGridLook.h"

namespace reports {

namespace {

// The pixel sizes follow from 15 twips to the pixel: 645 / 15 = 43 and 5190 / 15 = 346.
constexpr int kGridTop = 4;           // 60 twips
constexpr int kPanelHeight = 43;      // 645 twips
constexpr int kRestoredHeight = 346;  // 5190 twips

QLabel* panelLabel(const QString& text, const QString& name = QString()) {
    auto* label = new QLabel(text);
    if (!name.isEmpty()) label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

frmBalantaTDB::frmBalantaTDB(QWidget* parent)
    : QDialog(parent),
      grdBalanta(controls::named(new controls::GridView, QStringLiteral("grdBalanta"))),
      lblNo(panelLabel(QString(), QStringLiteral("lblNo"))),
      cmdListare(controls::button(QStringLiteral("cmdListare"), QStringLiteral("Listare"))),
      cmdClose(controls::button(QStringLiteral("cmdClose"), QStringLiteral("Iesire"))),
      mnuPrint(
          controls::named(new QMenu(QStringLiteral("Print"), this), QStringLiteral("mnuPrint"))),
      mnuPrintare(mnuPrint->addAction(QStringLiteral("Printare"))),
      model_(std::make_unique<controls::RecordsetModel>()) {
    setObjectName(QStringLiteral("frmBalantaTDB"));
    setWindowTitle(QStringLiteral("Balanta"));
    setWindowIcon(controls::programIcon());
    controls::setWhiteBackground(*this);
    mnuPrintare->setObjectName(QStringLiteral("mnuPrintare"));

    picButtons = controls::named(
        controls::buttonStrip({cmdListare, cmdClose},
                              {panelLabel(QStringLiteral("Nr. Inregistrari")), lblNo}),
        QStringLiteral("picButtons"));
    picButtons->setFixedHeight(kPanelHeight);
    picButtons->layout()->setContentsMargins(8, 0, 8, 0);
    paintPanel(*picButtons);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, kGridTop, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grdBalanta, 1);
    layout->addWidget(picButtons);

    // The model learns which field marks the total rows before it receives any, since the footer
    // sums depend on it.
    model_->setTotalRowField(kTotalRowField);
    grdBalanta->setModel(model_.get());
    styleGrid(*grdBalanta);
    grdBalanta->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the grid's own coordinates, while the menu needs a screen
    // position.
    connect(grdBalanta, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { mnuPrint->popup(grdBalanta->mapToGlobal(at)); });
    connect(mnuPrintare, &QAction::triggered, this, &frmBalantaTDB::mnuPrintare_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmBalantaTDB::cmdListare_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

    // The size is set before maximising, so the window has this height to fall back to when the
    // user restores it.
    resize(width(), kRestoredHeight);
    setWindowState(Qt::WindowMaximized);
}

frmBalantaTDB::~frmBalantaTDB() = default;

void frmBalantaTDB::setTipBalanta(int kind) { tipBalanta_ = kind; }

void frmBalantaTDB::setSolduriInitiale(bool opening) { solduriInitiale_ = opening; }

void frmBalantaTDB::setNrColoaneBalanta(int layout) {
    nrColoane_ = layout;
    grdBalanta->setFrozenColumns(1);
    SetGridColumns();
}

void frmBalantaTDB::setTitlu(const QString& title) { titlu_ = title; }

void frmBalantaTDB::setInterval(const QString& period) { interval_ = period; }

// When the model refuses the rows, the error is reported and the widths, the footer sums and the
// row count stay as they were.
void frmBalantaTDB::setRecordset(platform::db::Recordset rows) {
    try {
        model_->setRecordset(std::move(rows));
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("Recordset"), platform::ObjectKind::Form,
                                 objectName());
        return;
    }
    applyWidths();
    GetTotalsCols();
    lblNo->setText(platform::Format(model_->rowCount(), QStringLiteral("#,##0")));
}

// Accepting, rejecting and the window's close box all pass through here, so the widths are saved
// whichever way it closes. They are empty until the columns have been built, and then nothing is
// written.
void frmBalantaTDB::done(int result) {
    if (!widths_.empty()) ColWidths2File();
    QDialog::done(result);
}

}  // namespace reports
