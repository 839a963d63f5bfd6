/*
 * Lists the VAT rates and lets the user add one or delete the current one; the grid itself writes
 * nothing here. The constructor makes the controls, buildControls lays them out and connects the
 * buttons, and Form_Load fills the grid and the account combo. Adding and deleting go through
 * addVatRate and deleteVatRate, followed by a requery that brings the grid in line with the table.
 * Refusals are shown as messages and leave the typed texts in place, while database errors are
 * caught in the handlers.
 */
#include "masterdata/ui/frmCoteTVA.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/KeypadComma.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"
#include "data/ListFilling.h"
#include "data/LoginState.h"
#include "masterdata/VatRates.h"
#include "masterdata/ui/WindowParts.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"

namespace masterdata {

namespace {

using controls::button;
using controls::named;

constexpr int kRateAccountCharacters = 24;

// Widths of the grid's columns, in characters.
constexpr int kRateColumnCharacters[] = {4, 10, 6};

}  // namespace

// The controls and the model are made in the initialiser list, so that both calls in the body find
// them ready.
frmCoteTVA::frmCoteTVA(QWidget* parent)
    : QWidget(parent),
      grdDataGrid(named(new controls::GridView, QStringLiteral("grdDataGrid"))),
      fraInput(named(new QGroupBox(QStringLiteral("Cota TVA")), QStringLiteral("fraInput"))),
      cboCont(editableCombo(new controls::WideListCombo(kRateAccountCharacters),
                            QStringLiteral("cboCont"), QStringLiteral("Cont TVA"))),
      txtProcent(named(new QLineEdit, QStringLiteral("txtProcent"))),
      cmdAdauga(button(QStringLiteral("cmdAdauga"), QStringLiteral("Adaugare"))),
      cmdSterge(button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"))),
      datPrimaryRS(new controls::RecordsetModel(this)) {
    setObjectName(QStringLiteral("frmCoteTVA"));
    setWindowTitle(QStringLiteral("Cote TVA"));
    buildControls();
    Form_Load();
}

void frmCoteTVA::buildControls() {
    txtProcent->setToolTip(QStringLiteral("Cota TVA"));
    // The rate is read as a Romanian number, whose decimal sign is the comma, so the keypad has to
    // type "9,5" and not "9.5".
    controls::typeCommaFromKeypad(*txtProcent);

    auto* fields = new QFormLayout(fraInput);
    fields->addRow(QStringLiteral("Denumire"), cboCont);
    fields->addRow(QStringLiteral("Procent"), txtProcent);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(fraInput);
    layout->addWidget(controls::buttonStrip({cmdIesire}, {cmdAdauga, cmdSterge}));
    resize(420, 400);

    connect(cmdAdauga, &QPushButton::clicked, this, &frmCoteTVA::cmdAdauga_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmCoteTVA::cmdSterge_Click);
    connect(cmdIesire, &QPushButton::clicked, this, [this] { controls::closeWindow(this); });
}

// The error handling covers the grid alone: when the rates cannot be read, the error is reported
// and the account combo is still filled.
void frmCoteTVA::Form_Load() {
    try {
        platform::db::Connection company(
            platform::db::pathFromConnectionString(data::StrConexiune));
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
        // The order of these columns is relied on below: the handlers take the code from column 0
        // and the rate from column 2.
        datPrimaryRS->setColumns(
            {{QStringLiteral("COD"), QStringLiteral("Cod"), {}, {}, right},
             {QStringLiteral("CONT"), QStringLiteral("Cont")},
             {QStringLiteral("PROCENT"), QStringLiteral("Procent"), {}, {}, right}});
        datPrimaryRS->setRecordset(company.query(vatRatesQuery()));
        grdDataGrid->setModel(datPrimaryRS);
        // This has to follow setModel, because the widths are given only to columns the header
        // already has.
        setColumnWidths(*grdDataGrid->table(), kRateColumnCharacters);
        // The last column takes the room left over, so its 6 characters do not fix its final
        // width.
        grdDataGrid->table()->horizontalHeader()->setStretchLastSection(true);
    } catch (const platform::Error& e) {
        controls::AfiseazaEroare(e, QStringLiteral("Form_Load"), platform::ObjectKind::Form,
                                 objectName());
    }
    cboCont->addItems(data::FillComboBox(QStringLiteral("cboCont")));
    // The first account is preselected; with an empty list, -1 selects none.
    cboCont->setCurrentIndex(cboCont->count() > 0 ? 0 : -1);
}

void frmCoteTVA::cmdAdauga_Click() {
    try {
        // The account is the combo's current text, whether picked or typed, so addVatRate has to
        // check it either way.
        const VatRateAdded added = addVatRate(txtProcent->text().trimmed(), cboCont->currentText());
        if (!controls::accepted(added.refusal)) {
            // The focus moves only when the rate is at fault; a refused account leaves it where it
            // is.
            if (added.focusRate) txtProcent->setFocus();
            return;
        }
        datPrimaryRS->requery();
        // The new row is found by its code, not taken to be the last: another program instance may
        // have added a higher code before the requery.
        for (int row = 0; row < datPrimaryRS->rowCount(); ++row)
            if (datPrimaryRS->value(row, 0).toInt64() == added.code)
                grdDataGrid->setCurrentRow(row);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e));
    }
}

void frmCoteTVA::cmdSterge_Click() {
    const int row = grdDataGrid->currentRow();
    if (row < 0) return;
    // The question quotes the texts as the table displays them, while the deletion below takes the
    // code's number from datPrimaryRS. Both use the same row number, so the table must show the
    // rows in the model's order; sorting the view alone would delete a different rate from the one
    // named.
    const QAbstractItemModel& shown = *grdDataGrid->table()->model();
    if (controls::AfiseazaMesaj(
            deleteVatRateQuestion(shown.index(row, 0).data().toString(),
                                  shown.index(row, 2).data().toString()),
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) != platform::kAnswerYes)
        return;
    try {
        // The code is read before the requery, after which the same row number may stand for
        // another rate.
        deleteVatRate(static_cast<long>(datPrimaryRS->value(row, 0).toInt64()));
        datPrimaryRS->requery();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e));
    }
}

}  // namespace masterdata
