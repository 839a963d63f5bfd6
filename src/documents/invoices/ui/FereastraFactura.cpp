/*
 * Drives the invoice window after its controls are built: it connects them, loads the user's
 * pending row or a fresh invoice, and handles currency, supplier kind, deletion and exit. The
 * constructor ends in Form_Load, where aplicaRand sets the boxes and the flag areRand_, and the
 * VAT and currency lists are then positioned to agree with them. FormaIncarcata is down while this
 * runs, so the currency handler cannot overwrite a loaded rate. The load, the commands and most
 * option handlers turn a platform::Error into a message.
 */
#include "documents/invoices/ui/FereastraFactura.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/CodeBox.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/ExchangeRates.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "data/ParametriSocietate.h"
#include "documents/invoices/Pending.h"
#include "documents/invoices/PickerRules.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace invoices {

namespace {

// The list entry that stands for an empty result. pozitioneazaCote also uses it as the default for
// a list without items, so one comparison covers both cases.
const QString kFaraInregistrari = QStringLiteral("0_Nu exista inregistrari !");

}  // namespace

// The member v is bound first because buildControls already reads it for names and for the
// purchase or sale variant. The connections come after buildControls, since they dereference the
// widgets it creates.
FereastraFactura::FereastraFactura(TipFactura tip)
    : v(varianta(tip)),
      db_(platform::db::pathFromConnectionString(data::StrConexiune)),
      utilizator_(data::NumeUtilizator) {
    setObjectName(v.fereastra);
    setWindowTitle(v.titlu);
    buildControls();

    connect(optLei, &QRadioButton::clicked, this, &FereastraFactura::optLei_Click);
    connect(optValuta, &QRadioButton::clicked, this, &FereastraFactura::optValuta_Click);
    // Null in the sale window, where buildTop does not create the supplier kind.
    if (OptContFurImo)
        connect(OptContFurImo, &QRadioButton::clicked, this,
                &FereastraFactura::OptContFurImo_Click);
    connect(cboCodDevizaDenumire, &controls::ChoiceCombo::chosen, this,
            &FereastraFactura::cboCodDevizaDenumire_Click);
    for (Picker p : {Picker::Jurnal, Picker::Cont, Picker::Partener, Picker::CentruCost}) {
        controls::CellPicker* list = picker(p);
        list->setVisible(true);
        // QComboBox::activated fires only for a choice made by the user, so filling a picker from
        // code does not run alege.
        connect(list, &QComboBox::activated, this, [this, p] { alege(p); });
        list->installEventFilter(this);
        // The edit line of an editable combo receives its own key and focus events, so filtering
        // the combo alone would miss them.
        list->lineEdit()->installEventFilter(this);
    }
    connect(cmdTert, &QPushButton::clicked, this, &FereastraFactura::cmdTert_Click);
    connect(cboTVA, &controls::ChoiceCombo::chosen, this, &FereastraFactura::cboTVA_Click);
    cboTVA->installEventFilter(this);
    // One connection serves both directions: toggled also fires when choosing optCuTVA switches
    // this button off, which clicked would not do.
    connect(optFaraTVA, &QRadioButton::toggled, this, &FereastraFactura::optCalcul_Click);
    for (QLineEdit* box : txtFields) box->installEventFilter(this);
    // textEdited reports typing but not setText, so only the user's own entry ends the link
    // between the VAT and its base; values written by code leave the flag as it is.
    connect(caseta(Camp::TVA), &QLineEdit::textEdited, this, [this] { tvaRedeschisa_ = false; });
    dtpDataInr->installEventFilter(this);
    DTPicker1->installEventFilter(this);
    // Must exist before the CodeBox below, which takes it by reference.
    leaveChecks_ = new controls::LeaveChecks(*this);
    codCont_ = new controls::CodeBox(
        *caseta(Camp::CONT), *cboCont, *leaveChecks_, QStringLiteral("Contul"),
        [this](int item) { return cboCont->itemData(item).toString(); }, refuzCont);
    leaveChecks_->watch(*dtpDataInr, [this] { return dtpDataInr_Validate(); });
    for (Camp c : {Camp::DOC, Camp::FARATVA, Camp::TVA, Camp::TOTAL, Camp::CURS})
        leaveChecks_->watch(*caseta(c), [this, c] { return txtFields_Validate(c); });
    connect(cmdSalvare, &QPushButton::clicked, this, &FereastraFactura::cmdSalvare_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &FereastraFactura::cmdSterge_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &FereastraFactura::cmdIesire_Click);
    // buildTva checked "Direct" before the toggled connection existed, so the handler is run once
    // by hand for the starting choice.
    optCalcul_Click();
    Form_Load();
}

FereastraFactura::~FereastraFactura() = default;

controls::CellPicker* FereastraFactura::picker(Picker p) const {
    switch (p) {
        case Picker::Jurnal:
            return cboJurnal;
        case Picker::Cont:
            return cboCont;
        case Picker::Partener:
            return cboPartener;
        case Picker::CentruCost:
            // Leaves the switch for the return below it, which gives every path a result.
            break;
    }
    return cboCentruCost;
}

// The user's pending row, or a fresh invoice; then the lists, the VAT rate and the currency.
void FereastraFactura::Form_Load() {
    // Step number handed to the error message, so that a failed load tells how far it came: 30,
    // for instance, means the VAT list.
    int linie = 10;
    // Raised again only as the last step, so it stays down after a failure, and incarcata() then
    // reports the window as not ready.
    FormaIncarcata = false;
    try {
        // Has to run first: it sets areRand_ and the boxes, which the VAT and currency steps below
        // read.
        const QString intrareReferinta = aplicaRand();
        linie = 20;
        incarcaPickere(false);
        linie = 30;
        pozitioneazaCote(intrareReferinta);
        linie = 40;
        cboCodDevizaDenumire->clear();
        cboCodDevizaDenumire->addItems(data::FillComboBox(QStringLiteral("cboCodDevizaDenumire")));
        cboCodDevizaDenumire->setCurrentIndex(0);
        linie = 50;
        const QString cod = caseta(Camp::COD)->text();
        // In a purchase, a row with "LEI" keeps the first entry, while in a sale "LEI" is looked
        // up like any other code. An entry without a code never equals cod, and a code found in no
        // entry also leaves the first one selected.
        if (areRand_ && !cod.isEmpty() &&
            (v.tip == TipFactura::Vanzare || cod != QStringLiteral("LEI"))) {
            for (int i = 0; i < cboCodDevizaDenumire->count(); ++i)
                if (codIntrare(cboCodDevizaDenumire->itemText(i)) == cod)
                    cboCodDevizaDenumire->setCurrentIndex(i);
        }
        FormaIncarcata = true;
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 v.fereastra, linie);
    }
}

// The boxes, dates and options of the pending row, or those of a fresh invoice; gives the VAT
// entry the row names.
QString FereastraFactura::aplicaRand() {
    const QDate azi = data::dayInYear(data::fiscalYearInForce(), QDate::currentDate());
    const std::optional<RandPending> rand = citestePending(db_, v.tip, utilizator_, azi);
    areRand_ = rand.has_value();
    // Without a row the && stops before the row is read, and the flag is false.
    tvaRedeschisa_ = rand && tvaRedeschisaUrmeazaBaza(rand->camp(Camp::TVA));
    if (!rand) {
        dtpDataInr->setDate(azi);
        DTPicker1->setDate(scadentaImplicita(azi));
        return QString();
    }
    // The row holds its texts in Camp order; caseta translates each through v.index to the box
    // number of this window's kind.
    for (int c = 0; c < kNumarCampuri; ++c) caseta(static_cast<Camp>(c))->setText(rand->campuri[c]);
    dtpDataInr->setDate(rand->dataInr);
    DTPicker1->setDate(rand->dataScadenta);
    if (CheckTVAINC) CheckTVAINC->setChecked(rand->tvaInc);
    // setChecked does not emit clicked, so the handlers are called by hand. They come after the
    // texts are set because optValuta_Click empties a code box that holds "LEI".
    if (rand->valuta) {
        optValuta->setChecked(true);
        optValuta_Click();
    } else {
        optLei->setChecked(true);
        optLei_Click();
    }
    // The handler may refuse the choice and switch back to optContFur, so a row stored with this
    // kind can still open as an ordinary supplier.
    if (OptContFurImo && rand->furnizorImobilizari) {
        OptContFurImo->setChecked(true);
        OptContFurImo_Click();
    } else if (optContFur) {
        optContFur->setChecked(true);
    }
    return rand->intrareCota;
}

// Fills the VAT list; ProcentTVA from the reference entry, the row's or else the list's first.
// The list shows the entry of that rate, the row's account or, when the row has none, the first
// at the rate, and the VAT account box shows that entry's account; none when the list has none.
void FereastraFactura::pozitioneazaCote(const QString& intrareReferinta) {
    ProcentTVA = 0;
    cboTVA->clear();
    const QStringList intrari = data::FillComboBox(v.listaCote);
    cboTVA->addItems(intrari);
    // An empty list yields the marker entry, so referinta stays empty, the rate stays 0 and
    // nothing is selected.
    const QString prima = intrari.value(0, kFaraInregistrari);
    std::optional<IntrareCota> referinta;
    if (prima != kFaraInregistrari) referinta = intrareCota(areRand_ ? intrareReferinta : prima);
    // Taken from the reference entry itself, so a pending row keeps its rate even when no list
    // entry matches and the selection becomes -1.
    if (referinta) ProcentTVA = referinta->procent;
    const std::optional<int> intrare =
        referinta ? intrareLaCota(intrari, referinta->cont, referinta->procent) : std::nullopt;
    cboTVA->setCurrentIndex(intrare.value_or(-1));
    // The account comes from the entry found, not from the reference, because the row may have
    // none.
    if (intrare) caseta(Camp::CONTTVA)->setText(intrareCota(intrari[*intrare])->cont);
}

void FereastraFactura::reload() { Form_Load(); }

bool FereastraFactura::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    // The font and style decide how much room the controls need, so the size limits are computed
    // again whenever either changes and when the window is shown.
    if (event->type() == QEvent::Show || event->type() == QEvent::FontChange ||
        event->type() == QEvent::StyleChange)
        Form_Resize();
    controls::onReactivation(this, event, [this] { Form_Activate(); });
    return QWidget::event(event);
}

// The pickers read their rows again, for what other windows added meanwhile.
void FereastraFactura::Form_Activate() {
    // Caught here because this runs inside event(), and Qt does not support exceptions leaving an
    // event handler.
    try {
        incarcaPickere(true);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Activate"));
    }
}

void FereastraFactura::optLei_Click() {
    controls::setShown({cboCodDevizaDenumire, caseta(Camp::COD), lblCurs, caseta(Camp::CURS)},
                       false);
}

void FereastraFactura::optValuta_Click() {
    controls::setShown({cboCodDevizaDenumire, caseta(Camp::COD), lblCurs, caseta(Camp::CURS)},
                       true);
    // Only "LEI" is emptied; another code survives a switch to lei and back, since optLei_Click
    // hides the boxes without clearing them.
    if (caseta(Camp::COD)->text() == QStringLiteral("LEI")) caseta(Camp::COD)->clear();
}

// "Furnizor imobilizari" needs the fixed-asset suppliers account of the company parameters.
void FereastraFactura::OptContFurImo_Click() {
    if (!OptContFurImo->isChecked()) return;
    try {
        const QString refuz = refuzFurnizorImobilizari(data::ContFurnizoriImobilizari);
        if (refuz.isEmpty()) return;
        platform::Dialogs::instance().standardMessage(refuz, platform::kMsgOkOnly);
        // Both buttons share one group box, so checking this one unchecks the refused choice.
        optContFur->setChecked(true);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("OptContFurImo_Click"));
    }
}

// The currency chosen, at its rate of the document date ("0" when the day has none).
void FereastraFactura::cboCodDevizaDenumire_Click() {
    // Ignores choices until the load has finished, so the rate stored in the pending row is not
    // replaced by the day's rate.
    if (!FormaIncarcata) return;
    const std::optional<QString> cod = codIntrare(cboCodDevizaDenumire->currentText());
    if (!cod) return;
    try {
        caseta(Camp::COD)->setText(*cod);
        caseta(Camp::CURS)
            ->setText(platform::Variant(data::GetCursValutar(*cod, dtpDataInr->date())).toText());
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboCodDevizaDenumire_Click"));
    }
}

// Leaving the document date of a fresh invoice proposes its due date; the rate follows the date.
bool FereastraFactura::dtpDataInr_Validate() {
    // A pending row keeps the due date it was stored with.
    if (!areRand_) DTPicker1->setDate(scadentaImplicita(dtpDataInr->date()));
    // isVisibleTo tells whether the list is hidden by the lei option, regardless of whether the
    // window itself is on screen. With lei chosen no rate is looked up.
    if (cboCodDevizaDenumire->isVisibleTo(this)) cboCodDevizaDenumire_Click();
    return true;
}

// "Stergere": the user's pending row goes first, and only then the window forgets the invoice;
// a failure changes nothing. The pickers, options and the VAT rate with its account stay.
void FereastraFactura::cmdSterge_Click() {
    if (controls::AfiseazaMesaj(
            QStringLiteral("Sunteti sigur ca doriti sa stergeti inregistrarile ?"),
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        stergePending(db_, v.tip, utilizator_);
        for (QLineEdit* box : txtFields)
            if (box != caseta(Camp::CONTTVA)) box->clear();
        // clear() does not emit textEdited, so the flag must be lowered here or it would outlive
        // the emptied VAT.
        tvaRedeschisa_ = false;
        // The loop above emptied this box too; "0" is the text buildControls starts it with.
        caseta(Camp::CURS)->setText(QStringLiteral("0"));
        dtpDataInr->setDate(data::dayInYear(data::fiscalYearInForce(), QDate::currentDate()));
        DTPicker1->setDate(scadentaImplicita(dtpDataInr->date()));
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::errorText(e), platform::kMsgCritical, QStringLiteral("Stergere"));
    }
}

// "Iesire": with a journal chosen the invoice is stored as the user's pending row; the window
// closes, also when that failed. The close box stores nothing.
void FereastraFactura::cmdIesire_Click() {
    // The member called here catches platform::Error itself, which is why the window closes after
    // a failed write too.
    if (!caseta(Camp::JURNAL)->text().isEmpty()) SalvareTemporaraDate();
    controls::closeWindow(this);
}

void FereastraFactura::SalvareTemporaraDate() {
    try {
        // The qualifier is needed: inside the class the plain name finds the member without
        // parameters, which hides the namespace function.
        invoices::SalvareTemporaraDate(db_, v.tip, utilizator_, citesteFactura());
    } catch (const platform::Error& e) {
        // The two kinds word the message differently: a purchase gives "Er <text> in
        // SalvareTemporaraDate L: 0", a sale "Eroare <text> in SalvareTemporaraDate Linia: 0".
        const bool cumparare = v.tip == TipFactura::Cumparare;
        controls::AfiseazaMesaj((cumparare ? QStringLiteral("Er ") : QStringLiteral("Eroare ")) +
                                platform::errorText(e) +
                                (cumparare ? QStringLiteral(" in SalvareTemporaraDate L: 0")
                                           : QStringLiteral(" in SalvareTemporaraDate Linia: 0")));
    }
}

// Used by handlers that keep no step number; Form_Load calls AfiseazaEroare directly in order to
// pass its own.
void FereastraFactura::reportError(const platform::Error& error, const QString& procedure) {
    controls::AfiseazaEroare(error, procedure, platform::ObjectKind::Form, v.fereastra);
}

}  // namespace invoices
