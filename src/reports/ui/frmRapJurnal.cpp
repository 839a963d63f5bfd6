/*
 * Builds the journal listing window, fills its lists and turns the user's choices into a
 * JournalListingRequest for showJournalListing. The constructor creates and connects the controls
 * and calls Form_Load at the end, which needs them all in place. The currency box follows its
 * check box: ckbDeviza_Click sets it both at loading and on each click.
 */
#include "reports/ui/frmRapJurnal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/ComboFill.h"
#include "controls/ui/ListingAside.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/RequestControls.h"
#include "controls/ui/WindowLook.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"

namespace reports {

namespace {

using controls::named;

}  // namespace

frmRapJurnal::frmRapJurnal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmRapJurnal"));
    setWindowTitle(QStringLiteral("Listare Jurnal"));
    controls::setWhiteBackground(*this);

    // The & lets Alt+J move the focus into this frame.
    fraJurnal = named(new QGroupBox(QStringLiteral("&Jurnal")), QStringLiteral("fraJurnal"));
    cboCodJurnal = controls::typedList("cboCodJurnal");
    ckbDeviza = named(new QCheckBox(QStringLiteral("Pentru Devi&za")), QStringLiteral("ckbDeviza"));
    cboCodDeviza = controls::typedList("cboCodDeviza");
    // Given the frame as parent, the layout hands it every widget added below; the two frames that
    // follow work the same way.
    auto* journal = new QGridLayout(fraJurnal);
    journal->addWidget(cboCodJurnal, 0, 0, 1, 2);
    journal->addWidget(ckbDeviza, 1, 0);
    journal->addWidget(cboCodDeviza, 1, 1);
    journal->setColumnStretch(1, 1);

    fraData = named(new QGroupBox(QStringLiteral("Data")), QStringLiteral("fraData"));
    lblDela = named(new QLabel(QStringLiteral("De la ")), QStringLiteral("lblDela"));
    DTPickerdela = controls::dateBox(QStringLiteral("DTPickerdela"));
    lblPanala = named(new QLabel(QStringLiteral(" la ")), QStringLiteral("lblPanala"));
    DTPickerla = controls::dateBox(QStringLiteral("DTPickerla"));
    auto* period = new QHBoxLayout(fraData);
    period->addWidget(lblDela);
    period->addWidget(DTPickerdela);
    period->addWidget(lblPanala);
    period->addWidget(DTPickerla);
    period->addStretch(1);

    fratipjurnal = named(new QGroupBox(QStringLiteral("Optiuni")), QStringLiteral("fratipjurnal"));
    lblFont = named(new QLabel(QStringLiteral("Dimensiune font")), QStringLiteral("lblFont"));
    cbxFont = controls::typedList("cbxFont");
    auto* options = new QHBoxLayout(fratipjurnal);
    options->addWidget(lblFont);
    options->addWidget(cbxFont);
    options->addStretch(1);

    cmdJurnalOK = controls::button(QStringLiteral("cmdJurnalOK"), QStringLiteral("Ok"));
    cmdJurnalCancel = controls::button(QStringLiteral("cmdJurnalCancel"), QStringLiteral("Iesire"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraJurnal);
    layout->addWidget(fraData);
    layout->addWidget(fratipjurnal);
    // The stretch takes the spare height, so the buttons stay at the bottom edge.
    layout->addStretch(1);
    layout->addWidget(controls::buttonStrip({cmdJurnalOK, cmdJurnalCancel}));
    // At 15 twips to the pixel, 5655 / 15 = 377 and 4440 / 15 = 296.
    resize(377, 296);  // 5655 x 4440 twips

    // The clicked signal comes from the user's action and not from a state set in code, so
    // Form_Load calls the handler itself.
    connect(ckbDeviza, &QCheckBox::clicked, this, &frmRapJurnal::ckbDeviza_Click);
    connect(cmdJurnalOK, &QPushButton::clicked, this, &frmRapJurnal::cmdJurnalOK_Click);
    controls::closeOnExit(this, cmdJurnalCancel);
    Form_Load();
}

bool frmRapJurnal::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

void frmRapJurnal::Form_Load() {
    const data::Period period = data::upToToday(data::fiscalYearInForce(), QDate::currentDate());
    DTPickerdela->setDate(period.first);
    DTPickerla->setDate(period.last);
    ckbDeviza->setEnabled(true);
    // With the box still unticked, this disables the currency list and shows LEI.
    ckbDeviza_Click();
    cbxFont->addItems(
        {QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9")});
    cbxFont->setCurrentText(QStringLiteral("9"));
    cboCodJurnal->addItems(data::FillComboBox(QStringLiteral("cboCodJurnal")));
    // Filling an empty list selects its first entry, so index and text are both cleared and no
    // journal is proposed.
    cboCodJurnal->setCurrentIndex(-1);
    cboCodJurnal->setCurrentText(QString());
    cboCodDeviza->addItems(data::FillComboBox(QStringLiteral("cboCodDeviza")));
    // LEI is set once more because filling the list may have put its first currency in the box.
    cboCodDeviza->setCurrentText(QStringLiteral("LEI"));
}

// Ticking empties the box so that the user names a currency; unticking disables it and brings LEI
// back.
void frmRapJurnal::ckbDeviza_Click() {
    const bool ticked = ckbDeviza->isChecked();
    controls::setListEnabled(*cboCodDeviza, ticked);
    cboCodDeviza->setCurrentText(ticked ? QString() : QStringLiteral("LEI"));
}

// The texts are passed on as typed, the font size included, and nothing is checked here.
JournalListingRequest frmRapJurnal::request() const {
    JournalListingRequest r;
    r.journal = cboCodJurnal->currentText();
    r.inCurrency = ckbDeviza->isChecked();
    r.currency = cboCodDeviza->currentText();
    r.start = DTPickerdela->date();
    r.end = DTPickerla->date();
    r.fontSize = cbxFont->currentText();
    return r;
}

void frmRapJurnal::cmdJurnalOK_Click() {
    // The guard needs a name: an unnamed temporary would end on this line. Named, it lasts until
    // the listing returns or throws, and the window then comes back.
    const controls::ListingAside aside(*this);
    showJournalListing(request());
}

}  // namespace reports
