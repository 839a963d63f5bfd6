/*
 * Loads the user's stored voucher into the window, keeps the header boxes in step with their lists
 * and the entry date, and stores the edited line and the header on closing. The constructor builds
 * and wires the controls; Form_Load fills the lists and then calls citesteDocumentul.
 * FormaIncarcata is false while the voucher is being read, which keeps the journal and currency
 * list handlers from overwriting what is loaded. Checks made on leaving a box hang on the
 * application's focus changes, a link the destructor has to cut.
 */
#include "vouchers/ui/frmDiverse.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/CellList.h"
#include "controls/ui/CellPicker.h"
#include "controls/ui/ChoiceCombo.h"
#include "controls/ui/CodeBox.h"
#include "controls/ui/GridView.h"
#include "controls/ui/LeaveChecks.h"
#include "controls/ui/MdiChild.h"
#include "data/ExchangeRates.h"
#include "data/FiscalYearInForce.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "vouchers/HeaderRow.h"
#include "vouchers/Totals.h"

namespace vouchers {

namespace {

// The widget, or one of its children, its own pop-up lists included.
bool within(const QWidget* widget, const QWidget* container) {
    // The walk goes up through the parents, so an editor inside a date box or a combo's pop-up
    // counts as the box itself. A null widget is within nothing.
    for (; widget; widget = widget->parentWidget())
        if (widget == container) return true;
    return false;
}

// The focus moves from the box to another widget of the program.
bool leaves(const QWidget* box, const QWidget* old, const QWidget* now) {
    // now is null when the focus goes to another program, so switching away and back does not run
    // the checks.
    return now && within(old, box) && !within(now, box);
}

// An item's text up to its first "-"; none for an item without one (the empty list's item).
std::optional<QString> codulDin(const QString& item) {
    // "EUR-Euro" gives "EUR". An item that begins with "-" gives an empty code, which is not the
    // same as none.
    const qsizetype liniuta = item.indexOf(QLatin1Char('-'));
    if (liniuta < 0) return std::nullopt;
    return item.left(liniuta);
}

}  // namespace

frmDiverse* frmDiverse::deschide() { return loaded(new frmDiverse); }

frmDiverse::frmDiverse()
    : controls::EntryForm(QStringLiteral("frmDiverse"), QStringLiteral("Diverse"),
                          platform::db::pathFromConnectionString(data::StrConexiune),
                          data::NumeUtilizator,
                          QStringLiteral("SELECT NUME, COD FROM vu_ter ORDER BY NUME")),
      linii_(db_, utilizator_),
      radacini_(data::RadaciniConturi::curente()) {
    buildControls(QSize(760, 460), 48);
    setHooks();

    connect(cboCodJurnal, &QComboBox::activated, this, &frmDiverse::cboCodJurnal_Click);
    codJurnal_ = new controls::CodeBox(
        *txtFields[3], *cboCodJurnal, *new controls::LeaveChecks(*this), QStringLiteral("Jurnalul"),
        [this](int item) { return codulDin(cboCodJurnal->itemText(item)).value_or(QString()); });
    connect(cboCodDevizaDenumire, &QComboBox::activated, this,
            &frmDiverse::cboCodDevizaDenumire_Click);
    txtFields[3]->installEventFilter(this);
    // One link to the application serves all three boxes, because the focus may really sit in a
    // child of the box, where the box's own focus events would not tell.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (leaves(dtpDataInr, old, now)) dtpDataInr_Validate();
        if (leaves(txtFields[2], old, now)) txtFields_Validate(2);
        if (leaves(lstCont, old, now)) lstCont->hide();
    });
    connect(TDBGrid1, &controls::GridView::postClick, this, &frmDiverse::TDBGrid1_PostEvent);
    connect(lstCont, &QComboBox::activated, this, &frmDiverse::lstCont_Accept);
    // A click and Enter raise the same signal, so enterInTerti_ tells them apart. It is cleared
    // after use, or the next click would pass for Enter.
    connect(lstTerti, &QComboBox::activated, this, [this] {
        lstTerti_Accept(!enterInTerti_);
        enterInTerti_ = false;
    });
    connect(cmdSoldare, &QPushButton::clicked, this, &frmDiverse::cmdSoldare_Click);
    connect(cmdSalvare, &QPushButton::clicked, this, &frmDiverse::cmdSalvare_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmDiverse::cmdClose_Click);
    connect(cmdSaveModel, &QPushButton::clicked, this, &frmDiverse::cmdSaveModel_Click);
    connect(cmdPreiaModel, &QPushButton::clicked, this, &frmDiverse::cmdPreiaModel_Click);
    conecteazaTvaSiReferinte();
}

// Qt would drop this link only in the QObject destructor, after this class's members are gone.
// Focus can still move while the child widgets are destroyed, and the handler would then run on a
// half-destroyed window.
frmDiverse::~frmDiverse() { disconnect(qApp, nullptr, this, nullptr); }

void frmDiverse::Form_Load() {
    // The model is attached before citesteDocumentul gives it a recordset, and the column widths
    // come last, once the grid has its columns.
    TDBGrid1->setModel(datPrimaryRS);
    incarcaListe();
    cboCodJurnal->addItems(data::FillComboBox(QStringLiteral("cboCodJurnal")));
    codJurnal_->follow();
    cboCodDevizaDenumire->addItems(data::FillComboBox(QStringLiteral("cboCodDevizaDenumire")));
    cboContTVA->addItems(data::FillComboBox(QStringLiteral("cboContTVA")));
    citesteDocumentul();
    latimiColoane();
}

// The user's voucher as stored: lines, header, line counters and totals.
void frmDiverse::citesteDocumentul() {
    // The lines are opened first because aplicaAntet asks the recordset whether there are any, and
    // totaluri adds up the rows it holds.
    FormaIncarcata = false;
    deschideLinii(OrdineLinii::ContTert);
    aplicaAntet();
    contoare_ = LineCounters::load(db_);
    totaluri();
    FormaIncarcata = true;
}

void frmDiverse::ascundeToateListele() {
    ascundeListe(true, true, true, true);
    lstRefSuma->hide();
}

// Fills the header boxes from the stored header. Without one, the entry date is set only for an
// empty voucher, to today's day placed in the fiscal year in force; the other boxes stay as they
// are.
void frmDiverse::aplicaAntet() {
    const bool areLinii = datPrimaryRS->recordset().recordCount() > 0;
    const QDate azi = data::dayInYear(data::fiscalYearInForce(), QDate::currentDate());
    const std::optional<AntetDiverse> antet = citesteAntet(db_, utilizator_, areLinii, azi);
    if (!antet) {
        if (!areLinii) dtpDataInr->setDate(azi);
        return;
    }
    // setChecked does not send the clicked signal, so the option's handler is called by hand. The
    // stored texts follow it and so have the last word over anything it puts in the boxes.
    if (antet->lei) {
        optLei->setChecked(true);
        optLei_Click();
    } else {
        optValuta->setChecked(true);
        optValuta_Click();
    }
    txtFields[0]->setText(antet->codValuta);
    // The list is only moved to the currency, not applied: applying it would look up the day's
    // rate instead of showing the stored one.
    if (!antet->lei) arataValuta(antet->codValuta);
    txtFields[1]->setText(antet->curs);
    txtFields[2]->setText(antet->doc);
    if (antet->jurnal) txtFields[3]->setText(*antet->jurnal);
    dtpDataInr->setDate(antet->dataInr);
    DTPicker1->setDate(antet->dataScadenta);
    CheckTVAINC->setChecked(antet->tvaInc);
}

// The pickers read their lists again, for what other windows added meanwhile.
void frmDiverse::Form_Activate() { incarcaListe(); }

void frmDiverse::cboCodJurnal_Click(int item) {
    if (!FormaIncarcata) return;
    // An item without a code leaves the journal box untouched, but the list is hidden all the
    // same.
    if (const std::optional<QString> cod = codulDin(cboCodJurnal->itemText(item)))
        txtFields[3]->setText(*cod);
    cboCodJurnal->hide();
}

void frmDiverse::cboCodDevizaDenumire_Click() {
    if (!FormaIncarcata) return;
    if (const std::optional<QString> cod = codulDin(cboCodDevizaDenumire->currentText()))
        aplicaValuta(*cod);
}

// The currency code box shows the currency, the rate box its rate on the entry date.
void frmDiverse::aplicaValuta(const QString& cod) {
    // Leaving the entry date comes here too, so an error from there is also reported under the
    // list's name.
    try {
        txtFields[0]->setText(cod);
        txtFields[1]->setText(
            platform::Variant(data::GetCursValutar(cod, dtpDataInr->date())).toText());
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cboCodDevizaDenumire_Click"));
    }
}

// The currency list stands on the currency's item, without applying it; false when the list has
// none.
bool frmDiverse::arataValuta(const QString& cod) {
    // The "-" is part of the search, so "EU" does not stop at "EUR-Euro".
    const int item = cboCodDevizaDenumire->findText(cod + QLatin1Char('-'), Qt::MatchStartsWith);
    if (item < 0) return false;
    cboCodDevizaDenumire->setCurrentIndex(item);
    return true;
}

// Leaving the entry date moves the due date a month on, and the rate of the currency shown
// follows the date; with no currency shown yet, the list's item is applied.
void frmDiverse::dtpDataInr_Validate() {
    // The due date is set again each time the focus leaves the entry date, replacing one typed by
    // hand. A month's end is cut to the next month's length: 31 January gives 28 or 29 February.
    DTPicker1->setDate(dtpDataInr->date().addMonths(1));
    // isVisibleTo looks at the list inside this form, so the answer holds even while the form
    // itself is not on screen.
    if (!cboCodDevizaDenumire->isVisibleTo(this)) return;
    // cboCodDevizaDenumire_Click tests FormaIncarcata itself; aplicaValuta does not, hence the
    // test in the second branch.
    if (txtFields[0]->text().isEmpty())
        cboCodDevizaDenumire_Click();
    else if (FormaIncarcata)
        aplicaValuta(txtFields[0]->text());
}

void frmDiverse::txtFields_Click(int index) {
    if (index == 3) cboCodJurnal->show();
}

// Lines stored before the document number was typed take it as their document text.
void frmDiverse::txtFields_Validate(int index) {
    if (index != 2) return;
    documentPeLinii([this] { return datPrimaryRS->recordset().recordCount() > 0; },
                    [this](const QString& doc) { linii_.copiazaDocument(doc); });
}

// A mouse press shows the journal list and still reaches the box, so the caret moves as usual; F4
// is swallowed.
bool frmDiverse::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFields[3]) {
        if (event->type() == QEvent::MouseButtonPress) txtFields_Click(3);
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F4) {
            txtFields_Click(3);
            // The list has to be shown before this, as a hidden widget cannot take the focus.
            cboCodJurnal->setFocus();
            cboCodJurnal->showPopup();
            return true;
        }
        return false;
    }
    // The cast is unchecked, so this filter may be installed on widgets only. Whatever is not the
    // journal box is handled as a picker.
    return pickerKey(static_cast<QWidget*>(watched), event);
}

void frmDiverse::cmdSoldare_Click() {
    try {
        const int row = TDBGrid1->currentRow();
        if (row < 0) return;
        TotaluriDiverse afisate;
        // The balances are taken as the boxes show them, so they must be up to date with the
        // lines; totaluri brings them back in step after the amount is written.
        afisate.soldDebitor = txtSoldDebitor->text();
        afisate.soldCreditor = txtSoldCreditor->text();
        const Soldare sold = soldare(camp(row, QStringLiteral("PLATA")),
                                     camp(row, QStringLiteral("INCASARE")), afisate);
        if (!controls::accepted(sold.refuz)) return;
        datPrimaryRS->setFieldValue(
            liniaCurenta(), sold.credit ? QStringLiteral("INCASARE") : QStringLiteral("PLATA"),
            sold.suma);
        totaluri();
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(e.description(), platform::kMsgCritical, QStringLiteral("Soldare"));
    }
}

// The counters restart only once the lines are gone; if the deletion throws, they go on from where
// they were.
void frmDiverse::stergeLiniile() {
    linii_.stergeTot();
    contoare_.restart();
}

void frmDiverse::stergereEsuata(const platform::Error& error) {
    controls::AfiseazaMesaj(platform::errorText(error), platform::kMsgOkOnly,
                            QStringLiteral("EroareStergere"));
}

void frmDiverse::cmdClose_Click() {
    scrieLiniaSiAntetul();
    controls::closeWindow(this);
}

// Covers a close that does not come through cmdClose, such as the title bar's button.
void frmDiverse::closeEvent(QCloseEvent* event) {
    scrieLiniaSiAntetul();
    event->accept();
}

// The line being edited and the header are stored; a failure is reported and the window
// closes all the same.
void frmDiverse::scrieLiniaSiAntetul() {
    // The pending row goes in before the header, since an edit still held by the grid is not yet
    // in vu_Div.
    TDBGrid1->commitRow();
    SalvareDiv2();
}

void frmDiverse::SalvareDiv2() {
    try {
        // The qualified name is needed: inside the class, plain SalvareDiv2 would find this
        // method. The values are matched by position, and neighbours such as the two dates share a
        // type, so a swap would compile unnoticed.
        vouchers::SalvareDiv2(db_, utilizator_,
                              {optLei->isChecked(), txtFields[0]->text(), txtFields[1]->text(),
                               txtFields[2]->text(), txtFields[3]->text(), dtpDataInr->date(),
                               DTPicker1->date(), CheckTVAINC->isChecked()});
    } catch (const platform::Error& e) {
        controls::AfiseazaMesaj(platform::errorText(e), platform::kMsgCritical,
                                QStringLiteral("Eroare_SalvareDiv2"));
    }
}

}  // namespace vouchers
