/*
 * Runs the window that works out clients' penalties for a chosen date and shows them in a two-band
 * grid, partners and their debt lines. cmdArata_Click turns the date, the optional client and the
 * penalty percentage into a request; pFill runs it and puts the rows on show through rows_, the
 * model behind the grid, with the totals in the footer. cmdListare_Click prints and saves from the
 * grid itself, without a new query. Form_Activate refreshes the client list apart from this path,
 * at construction and on reactivation.
 */
#include "settlement/ui/frmListaClientiPenalizari.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/BandedModel.h"
#include "controls/ui/BandedGrid.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/GridPrinting.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/DatabaseAccess.h"
#include "data/ListingCopy.h"
#include "data/Lookups.h"
#include "data/ParametriSocietate.h"
#include "platform/Format.h"
#include "settlement/Penalties.h"
#include "settlement/PenaltyListing.h"

namespace settlement {

namespace {

using controls::button;
using controls::GridColumn;
using controls::named;

constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// 3600 twips give 240 pixels; the division is whole, so 1000 give 66.
constexpr int kTwipsPerPixel = 15;

// Columns across both bands: the partner's, then its debt lines'.
enum Column {
    // The values are positions in the two lists passed to setBands, laid end to end: 0 to 3 for
    // the partner, 4 to 9 for the lines. A column added there needs its entry here in the same
    // place, or styles, widths and footers land on the wrong column.
    Nume,
    Tert,
    SoldTert,
    PenalizareTert,
    TertLinie,
    Doc,
    DataScad,
    NrZile,
    SoldLinie,
    PenalizareLinie
};

// One format for cells and footers, so a total reads like the figures above it.
const QString kStandard = QStringLiteral("Standard");

}  // namespace

frmListaClientiPenalizari::frmListaClientiPenalizari(QWidget* parent)
    : QWidget(parent),
      frmAntet(named(new QFrame, QStringLiteral("frmAntet"))),
      Label_0(named(new QLabel(QStringLiteral("Data :")), QStringLiteral("Label_0"))),
      DTPicker(controls::dateBox(QStringLiteral("DTPicker"))),
      chkClient(named(new QCheckBox(QStringLiteral("Client ")), QStringLiteral("chkClient"))),
      cboClient(named(new QComboBox, QStringLiteral("cboClient"))),
      cmdArata(button(QStringLiteral("cmdArata"), QStringLiteral("Calculeaza"))),
      grdPenalizari(named(new controls::BandedGrid, QStringLiteral("grdPenalizari"))),
      cmdListare(button(QStringLiteral("cmdListare"), QStringLiteral("Listare"),
                        QStringLiteral("Tiparire linii selectate"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"),
                       QStringLiteral("Inchidere fereastra"))),
      rows_(new controls::BandedModel(this)) {
    setObjectName(QStringLiteral("frmListaClientiPenalizari"));
    setWindowTitle(QStringLiteral("Penalizari clienti"));
    controls::openMaximised(this);

    QFont bold = Label_0->font();
    bold.setBold(true);
    Label_0->setFont(bold);
    DTPicker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Stays off until chkClient is ticked; chkClient_Click governs it from then on.
    cboClient->setEnabled(false);
    cboClient->setMinimumContentsLength(40);
    // Holds the box at about 40 characters, so a long client name does not stretch the header when
    // the list is filled.
    cboClient->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    frmAntet->setFrameShape(QFrame::StyledPanel);
    // The widgets are made without a parent; adding them to an installed layout makes them
    // children of frmAntet, or of the form further down, and Qt deletes them with it.
    auto* header = new QHBoxLayout(frmAntet);
    header->addWidget(Label_0);
    header->addWidget(DTPicker);
    header->addSpacing(24);
    header->addWidget(chkClient);
    header->addWidget(cboClient);
    header->addSpacing(24);
    header->addWidget(cmdArata);
    header->addStretch(1);

    picButtons =
        named(controls::buttonStrip({cmdListare, cmdIesire}), QStringLiteral("picButtons"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frmAntet);
    layout->addWidget(grdPenalizari, 1);
    layout->addWidget(picButtons);

    rows_->setBands(
        {{QStringLiteral("NUME"), QStringLiteral("Client")},
         {QStringLiteral("TERT")},
         {QStringLiteral("Sold"), QString(), kStandard, {}, kRight},
         {QStringLiteral("Penalizare"), QString(), kStandard, {}, kRight}},
        kPenaltyLines,
        {{QStringLiteral("Tert")},
         {QStringLiteral("Doc"), QStringLiteral("Document")},
         {QStringLiteral("DataScad"),
          QStringLiteral("Data Scadenta"),
          QStringLiteral("Short Date"),
          {},
          Qt::AlignCenter},
         {QStringLiteral("NrZilePenalizare"),
          QStringLiteral("Nr Zile Penalizare"),
          QStringLiteral("#,###"),
          {},
          kRight},
         {QStringLiteral("Sold"), QString(), kStandard, {}, kRight},
         {QStringLiteral("Penalizare"), QStringLiteral("Penalizare"), kStandard, {}, kRight}});
    controls::RowStyle name;
    name.bold = true;
    rows_->setColumnStyle(Nume, name);
    controls::RowStyle amount;
    amount.background = QToolTip::palette().color(QPalette::ToolTipBase);
    for (int column : {SoldTert, PenalizareTert, NrZile, SoldLinie, PenalizareLinie})
        rows_->setColumnStyle(column, amount);
    // The hiding and the widths below need the model's columns to be there, so they must come
    // after this line.
    grdPenalizari->setModel(rows_);
    QTableView* table = grdPenalizari->table();
    // The partner's code is carried in both bands but kept out of sight; hidden columns still
    // count in the positions of Column.
    table->setColumnHidden(Tert, true);
    table->setColumnHidden(TertLinie, true);
    // The documented widths, widened where the caption needs more.
    for (const auto& [column, twips] : {std::pair{Nume, 3600},
                                        {SoldTert, 1800},
                                        {PenalizareTert, 1800},
                                        {Doc, 1500},
                                        {DataScad, 1000},
                                        {NrZile, 1000},
                                        {SoldLinie, 1500},
                                        {PenalizareLinie, 1500}})
        table->setColumnWidth(column, std::max(twips / kTwipsPerPixel,
                                               table->horizontalHeader()->sectionSizeHint(column)));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);

    // toggled also fires when the box is changed from code, so cboClient follows in that case too.
    connect(chkClient, &QCheckBox::toggled, this, &frmListaClientiPenalizari::chkClient_Click);
    connect(cmdArata, &QPushButton::clicked, this, &frmListaClientiPenalizari::cmdArata_Click);
    connect(cmdListare, &QPushButton::clicked, this, &frmListaClientiPenalizari::cmdListare_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    resize(1000, 600);
    // Fills the client list for the first showing; later activations reach it through event().
    Form_Activate();
}

frmListaClientiPenalizari::~frmListaClientiPenalizari() = default;

bool frmListaClientiPenalizari::event(QEvent* event) {
    controls::onReactivation(this, event, [this] { Form_Activate(); });
    // The base class still gets the event, whether or not it led to a refresh.
    return QWidget::event(event);
}

// The client list is read again, keeping the partner chosen.
void frmListaClientiPenalizari::Form_Activate() {
    const data::RecordsetPtr clients = data::getDisconectedRecordset(
        QStringLiteral("SELECT COD, NUME FROM Vu_TER WHERE TIP = 'C' OR TIP = 'M' ORDER BY NUME"));
    // Without a recordset the old list and choice stay as they are.
    if (!clients) return;
    // Read before bindDataCombo refills the list, after which the old index could point at another
    // client.
    const QVariant chosen = cboClient->currentData();
    controls::bindDataCombo(*cboClient, *clients, QStringLiteral("Nume"), QStringLiteral("Cod"));
    // A client no longer listed makes findData return -1, which leaves nothing chosen, as on the
    // first fill.
    cboClient->setCurrentIndex(chosen.isValid() ? cboClient->findData(chosen) : -1);
}

void frmListaClientiPenalizari::chkClient_Click() {
    cboClient->setEnabled(chkClient->isChecked());
    // Clearing the index makes currentData() invalid, so no earlier client goes along with the
    // next request.
    if (!chkClient->isChecked()) cboClient->setCurrentIndex(-1);
}

void frmListaClientiPenalizari::cmdArata_Click() {
    const auto request = penaltyRequest(DTPicker->date(), chkClient->isChecked(),
                                        cboClient->currentData(), data::ProcentPenalizare);
    // A refusal ends the click before any query, so the rows already on show remain. The focus
    // lands only when chkClient is ticked, since a disabled widget does not take it.
    if (const auto* refusal = std::get_if<PenaltyRefusal>(&request)) {
        controls::AfiseazaMesaj(refusal->message, refusal->icon);
        cboClient->setFocus();
        return;
    }
    pFill(std::get<PenaltyRequest>(request));
}

void frmListaClientiPenalizari::pFill(const PenaltyRequest& request) {
    try {
        const data::ShapedRecordsetPtr result = penaltyRows(request);
        // A failed run (reported by the data layer) leaves no earlier result on show.
        const PenaltyTotals totals = result ? penaltyTotals(*result) : PenaltyTotals{};
        rows_->setRows(result ? *result : platform::db::ShapedRecordset());
        // Without a result the footers are blanked, not formatted from the default totals.
        grdPenalizari->setFooterText(SoldTert,
                                     result ? platform::Format(totals.sold, kStandard) : QString());
        grdPenalizari->setFooterText(
            PenalizareTert, result ? platform::Format(totals.penalizare, kStandard) : QString());
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("pFill"), platform::ObjectKind::Form,
                                 objectName());
    }
}

// The selected rows previewed, then copied as HTML where the user chooses.
void frmListaClientiPenalizari::cmdListare_Click() {
    try {
        const controls::GridPrintSettings settings = penaltyPrintSettings(
            {QStringLiteral("Penalizari clienti"), data::GetNumeFirma(),
             QStringLiteral("Data: ") + platform::formatDate(DTPicker->date())});
        // The preview comes first, and an error thrown from it skips the saved copy. Both use the
        // one heading, so paper and file agree.
        controls::printGrid(*grdPenalizari, settings);
        data::saveListingHtml(controls::gridSnapshot(*grdPenalizari, true),
                              QStringLiteral("Penalizari.htm"), controls::HtmlWrite::Replace,
                              settings.heading);
    } catch (const platform::Error& error) {
        controls::AfiseazaEroare(error, QStringLiteral("cmdListare_Click"),
                                 platform::ObjectKind::Form, objectName());
    }
}

}  // namespace settlement
