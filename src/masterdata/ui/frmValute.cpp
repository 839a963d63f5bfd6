/*
 * Shows a list of currencies with the rates of the selected one, and lets the user add a rate, add
 * a currency or delete one. A row change in grdValute stores the code in selectedCode_ and refills
 * adoCursValute, the model behind grdCursValuta; the count box and the day search refill that same
 * model. The option buttons decide both which input frame is visible and what the add button
 * stores. Each block that queries or stores through a Connection opens a new one, and a
 * platform::Error ends as a message, not as an exception leaving the handler.
 */
#include "masterdata/ui/frmValute.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "controls/Rate.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/LoginState.h"
#include "data/RateDistance.h"
#include "masterdata/Currencies.h"
#include "masterdata/ui/WindowParts.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace masterdata {

namespace {

using controls::button;
using controls::named;
using platform::db::Connection;

// Reads data::StrConexiune at each call and gives the caller a Connection of its own, which lives
// no longer than the calling block.
Connection companyFile() {
    return Connection(platform::db::pathFromConnectionString(data::StrConexiune));
}

void reportError(const platform::Error& e, const QString& procedure) {
    controls::AfiseazaEroare(e, procedure, platform::ObjectKind::Form, QStringLiteral("frmValute"));
}

}  // namespace

frmValute::frmValute(QWidget* parent)
    : QWidget(parent),
      picForm(named(new QWidget, QStringLiteral("picForm"))),
      grdCursValuta(named(new controls::GridView, QStringLiteral("grdCursValuta"))),
      grdValute(named(new controls::GridView, QStringLiteral("grdValute"))),
      fraCurs(named(new QGroupBox(QStringLiteral("Curs")), QStringLiteral("fraCurs"))),
      lblValuta(named(new QLabel, QStringLiteral("lblValuta"))),
      txtCurs(named(new QLineEdit, QStringLiteral("txtCurs"))),
      dteDataCurs(named(new QDateEdit, QStringLiteral("dteDataCurs"))),
      fraValuta(named(new QGroupBox(QStringLiteral("Valuta")), QStringLiteral("fraValuta"))),
      txtCodValuta(upperCaseBox(QStringLiteral("txtCodValuta"), QStringLiteral("Cod Valuta"), 3)),
      txtDenumireValuta(
          upperCaseBox(QStringLiteral("txtDenumireValuta"), QStringLiteral("Denumire Valuta"), 30)),
      fraInput(named(new QWidget, QStringLiteral("fraInput"))),
      cboNumarCursuri(named(new QComboBox, QStringLiteral("cboNumarCursuri"))),
      optCurs(named(new QRadioButton(QStringLiteral("Curs")), QStringLiteral("optCurs"))),
      optValuta(named(new QRadioButton(QStringLiteral("Valuta")), QStringLiteral("optValuta"))),
      cmdAdauga(button(QStringLiteral("cmdAdauga"), QStringLiteral("Adaugare"))),
      cmdCautaCurs(button(QStringLiteral("cmdCautaCurs"), QStringLiteral("Cautare "))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"))),
      adoValute(new controls::WriteThroughModel(this)),
      adoCursValute(new controls::RecordsetModel(this)),
      frames_(new QStackedWidget) {
    setObjectName(QStringLiteral("frmValute"));
    setWindowTitle(QStringLiteral("Valute"));
    // Works on a copy of the label's own font, so only size and weight change.
    QFont codeFont = lblValuta->font();
    codeFont.setPointSize(12);
    codeFont.setBold(true);
    lblValuta->setFont(codeFont);
    dteDataCurs->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    dteDataCurs->setCalendarPopup(true);
    // Form_Load() picks kAllRates by its text, which needs the items to be there already.
    cboNumarCursuri->addItems(rateCountChoices());
    // Checked before the toggled signal is connected, so showFrame() has to be called by hand
    // below.
    optCurs->setChecked(true);
    // Assigned here because members are initialized in the order of their declaration: picButtons
    // is declared before the three buttons it takes, whose pointers would still be unset in the
    // initializer list.
    picButtons = named(controls::buttonStrip({cmdIesire}, {cmdAdauga, cmdCautaCurs}),
                       QStringLiteral("picButtons"));
    buildLayout();
    showFrame();
    resize(600, 440);

    adoValute->setColumns(
        {{.field = QStringLiteral("COD"), .caption = QStringLiteral("Cod"), .readOnly = true},
         {.field = QStringLiteral("TITLU"), .caption = QStringLiteral("Titlu"), .readOnly = true}});
    adoValute->setErrorHandler(
        [](const platform::Error& e) { reportError(e, QStringLiteral("grdValute_BeforeDelete")); });
    grdValute->setModel(adoValute);
    grdCursValuta->setModel(adoCursValute);
    // Key presses go to the inner table and not to this window, so DEL is caught by a filter on
    // the table.
    grdValute->table()->installEventFilter(this);
    connect(grdValute, &controls::GridView::currentRowChanged, this,
            &frmValute::grdValute_RowColChange);
    // activated comes from a choice by the user and not from setCurrentText(), so the preset in
    // Form_Load() starts no query of its own.
    connect(cboNumarCursuri, &QComboBox::activated, this, &frmValute::AfiseazaCursuri);
    // The two options share a parent and exclude each other, so the signal of optCurs alone covers
    // a switch in either direction.
    connect(optCurs, &QRadioButton::toggled, this, &frmValute::showFrame);
    connect(cmdAdauga, &QPushButton::clicked, this, &frmValute::cmdAdauga_Click);
    connect(cmdCautaCurs, &QPushButton::clicked, this, &frmValute::cmdCautaCurs_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
    // Runs last, because selecting the first row relies on the models and on the currentRowChanged
    // connection made above.
    Form_Load();
}

// The widgets were created without a parent; adding them to these layouts puts them into the
// window's tree, which then deletes them with the window.
void frmValute::buildLayout() {
    auto* rate = new QFormLayout(fraCurs);
    rate->addRow(QStringLiteral("Valuta"), lblValuta);
    rate->addRow(QStringLiteral("Curs"), txtCurs);
    controls::typeCommaFromKeypad(*txtCurs);
    rate->addRow(QStringLiteral("Data"), dteDataCurs);
    auto* currency = new QFormLayout(fraValuta);
    currency->addRow(QStringLiteral("Cod"), txtCodValuta);
    currency->addRow(QStringLiteral("Denumire"), txtDenumireValuta);

    // The currency list above the frame of the chosen option, the rates beside both.
    frames_->addWidget(fraCurs);
    frames_->addWidget(fraValuta);
    auto* right = new QVBoxLayout;
    right->addWidget(grdValute, 1);
    right->addSpacing(12);
    right->addWidget(frames_);
    auto* panel = new QHBoxLayout(picForm);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(grdCursValuta, 1);
    panel->addLayout(right, 1);

    auto* input = new QHBoxLayout(fraInput);
    input->setContentsMargins(0, 0, 0, 0);
    input->addWidget(new QLabel(QStringLiteral("Cursuri afisate")));
    input->addWidget(cboNumarCursuri);
    input->addSpacing(24);
    input->addWidget(optCurs);
    input->addWidget(optValuta);
    input->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(picForm, 1);
    layout->addWidget(fraInput);
    layout->addWidget(picButtons);

    grdCursValuta->table()->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdValute->table()->horizontalHeader()->setStretchLastSection(true);
    // setTabOrder() wants both widgets in one window, so the chain is built after the layouts have
    // given them their parents. Twelve entries make eleven pairs, from grdCursValuta and grdValute
    // to cmdCautaCurs and cmdIesire.
    QWidget* order[] = {grdCursValuta, grdValute,         txtCurs,         dteDataCurs,
                        txtCodValuta,  txtDenumireValuta, cboNumarCursuri, optCurs,
                        optValuta,     cmdAdauga,         cmdCautaCurs,    cmdIesire};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

// Presets the count before the list is loaded, because selecting a row leads to AfiseazaCursuri(),
// which reads it.
void frmValute::Form_Load() {
    try {
        dteDataCurs->setDate(QDate::currentDate());
        cboNumarCursuri->setCurrentText(kAllRates);
        Connection connection = companyFile();
        adoValute->setRecordset(connection.query(currenciesQuery()));
        // Selecting row 0 reaches grdValute_RowColChange() through the signal; an empty list has
        // no row to select, so the method is called directly with -1.
        if (adoValute->rowCount() > 0)
            grdValute->setCurrentRow(0);
        else
            grdValute_RowColChange(-1);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("Form_Load"));
    }
}

// A negative row means no selection and gives an empty code. If reading the code throws,
// selectedCode_ and the label both keep the previous currency.
void frmValute::grdValute_RowColChange(int row) {
    try {
        selectedCode_ = row < 0
                            ? QString()
                            : controls::editText(adoValute->fieldValue(row, QStringLiteral("COD")));
        // This call handles its own platform::Error, so the label follows the selection even when
        // the rates cannot be read.
        AfiseazaCursuri();
        lblValuta->setText(selectedCode_);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("grdValute_RowColChange"));
    }
}

void frmValute::grdValute_BeforeDelete() {
    const int row = grdValute->currentRow();
    if (row < 0) return;
    try {
        const QString code = controls::editText(adoValute->fieldValue(row, QStringLiteral("COD")));
        // The second button, No, is the default, so pressing Enter at once keeps the currency.
        if (controls::AfiseazaMesaj(
                deleteQuestion(code),
                platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
                QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
            return;
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("grdValute_BeforeDelete"));
        return;
    }
    if (!adoValute->removeRows(row, 1)) return;  // reported by the model's error handler
    const int rows = adoValute->rowCount();
    // Selects the row that moved up into the gap, or else the new last one: deleting row 2 of
    // three leaves two rows, and min(2, 1) gives row 1. An emptied list goes through the -1 case,
    // which clears the code and the label.
    if (rows > 0)
        grdValute->setCurrentRow(std::min(row, rows - 1));
    else
        grdValute_RowColChange(-1);
}

// Takes the currency from selectedCode_ and not from the grid, so grdValute_RowColChange() must
// set that first.
void frmValute::AfiseazaCursuri() {
    try {
        Connection connection = companyFile();
        adoCursValute->setRecordset(
            latestRates(connection, selectedCode_, cboNumarCursuri->currentText()));
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e));
    }
}

// Fills the same model as AfiseazaCursuri(), so the day's result stays only until a row change, a
// choice of count or an added rate loads the latest rates again.
void frmValute::cmdCautaCurs_Click() {
    try {
        Connection connection = companyFile();
        adoCursValute->setRecordset(rateOfDay(connection, selectedCode_, dteDataCurs->date()));
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdCautaCurs_Click"));
    }
}

// Does the checks that need no database and puts the focus back on the text box at fault; the
// methods it calls then open the company file.
void frmValute::cmdAdauga_Click() {
    if (optValuta->isChecked()) {
        if (!controls::accepted(currencyCodeRefusal(txtCodValuta->text().trimmed()))) {
            txtCodValuta->setFocus();
            return;
        }
        AdaugaValuta();
        return;
    }
    const controls::TypedRate rate = controls::readRate(txtCurs->text());
    if (!controls::accepted(rate.refusal)) {
        txtCurs->setFocus();
        return;
    }
    // The typed rate is checked before this, so an unusable number is reported ahead of a missing
    // currency.
    if (!controls::accepted(selectedCurrencyRefusal(lblValuta->text().trimmed()))) return;
    AdaugaCurs(rate.value);
}

// Takes the parsed number for storing, while confirmaCursul() gets the text as typed. A declined
// question, a refusal or an error returns before the rates are reloaded.
void frmValute::AdaugaCurs(double rate) {
    const QString title = QStringLiteral("AdaugaCurs");
    try {
        Connection connection = companyFile();
        // A rate far from the one stored before it (a decimal sign forgotten) is asked about.
        if (!data::confirmaCursul(connection, lblValuta->text().trimmed(), dteDataCurs->date(),
                                  txtCurs->text())) {
            txtCurs->setFocus();
            return;
        }
        // Qualified, because inside the class the plain name finds this method and not the
        // function of the namespace.
        const QString refusal = masterdata::AdaugaCurs(connection, lblValuta->text().trimmed(),
                                                       dteDataCurs->date(), rate);
        if (!refusal.isEmpty()) {
            platform::Dialogs::instance().standardMessage(refusal, platform::kMsgCritical, title);
            return;
        }
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e),
                                                      platform::kMsgCritical, title);
        return;
    }
    AfiseazaCursuri();
}

void frmValute::AdaugaValuta() {
    const QString code = txtCodValuta->text().trimmed();
    try {
        Connection connection = companyFile();
        if (!controls::accepted(
                masterdata::AdaugaValuta(connection, code, txtDenumireValuta->text().trimmed())))
            return;
        // The currency was stored through this block's connection and not through the model, so
        // the model has to read again before the new row can be found.
        adoValute->requery();
        // The new row's position depends on the query, so it is searched for by its exact code;
        // selecting it makes it the currency that a following rate is added to.
        for (int row = 0; row < adoValute->rowCount(); ++row) {
            if (controls::editText(adoValute->fieldValue(row, QStringLiteral("COD"))) != code)
                continue;
            grdValute->setCurrentRow(row);
            break;
        }
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e), 0,
                                                      QStringLiteral("Eroare adaugare cod valuta"));
    }
}

void frmValute::showFrame() {
    frames_->setCurrentWidget(optCurs->isChecked() ? fraCurs : fraValuta);
}

// The event type is tested before the cast, since only a key event may be cast to QKeyEvent.
// Returning true consumes DEL even when no row is current or the answer is no, so the table never
// handles it as well.
bool frmValute::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grdValute->table() && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        grdValute_BeforeDelete();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmValute::keyPressEvent(QKeyEvent* event) {
    // Enter in a field of the shown frame adds, as "Adaugare" does.
    const QWidget* focus = focusWidget();
    // focusWidget() can be null when no child has had the focus. Enter pressed elsewhere, such as
    // in a grid, goes to the base class and adds nothing.
    const bool inFrame = focus && (fraCurs->isAncestorOf(focus) || fraValuta->isAncestorOf(focus));
    if (inFrame && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // Goes through the button's signal, so cmdAdauga_Click() runs the same checks as for a
        // mouse click.
        cmdAdauga->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace masterdata
