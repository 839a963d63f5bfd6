/*
 * Shows the accounts stored for one kind of revenue and writes additions, changes and deletions as
 * they are made. A radio button sets kind_, GetRecordset reads that kind's rows into the grid, and
 * moveComplete copies the current row into currentId_ and the account box. After a successful
 * write the rows are read again, which puts the selection back on the first one. currentId_
 * decides what Adaugare does, while Salvare and Stergere take their row from the grid. load() must
 * follow construction, since the constructor reads neither rows nor accounts.
 */
#include "shell/ui/AsocieriConturiFrame.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/RecordsetModel.h"
#include "controls/ui/GridView.h"
#include "controls/ui/Named.h"
#include "controls/ui/WideListCombo.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "shell/AsocieriConturi.h"

namespace shell {

namespace {

using controls::named;

// The account box shows a code and the start of its title; its list shows titles whole.
constexpr int kAccountLength = 28;

// Errors are reported under the form's name, frmParamSoc, not this frame's; `procedure` tells
// which step failed.
void reportError(const platform::Error& e, const QString& procedure) {
    controls::AfiseazaEroare(e, procedure, platform::ObjectKind::Form,
                             QStringLiteral("frmParamSoc"));
}

}  // namespace

AsocieriConturiFrame::AsocieriConturiFrame(QWidget* parent)
    : QGroupBox(QStringLiteral("Conturi"), parent),
      opt1(named(new QRadioButton(QStringLiteral("Cont venituri export cu deducere")),
                 QStringLiteral("opt1"))),
      optConturivex(named(new QRadioButton(QStringLiteral("Cont venituri export fara deducere ")),
                          QStringLiteral("optConturivex"))),
      opt3(named(new QRadioButton(QStringLiteral("Cont venituri scutite cu deducere")),
                 QStringLiteral("opt3"))),
      opt2(named(new QRadioButton(QStringLiteral("Cont venituri scutite fara deducere")),
                 QStringLiteral("opt2"))),
      grdConturi(named(new controls::GridView, QStringLiteral("grdConturi"))),
      cboContAsociere(
          named(new controls::WideListCombo(kAccountLength), QStringLiteral("cboContAsociere"))),
      cmdAdaugare(
          named(new QPushButton(QStringLiteral("Adaugare")), QStringLiteral("cmdAdaugare"))),
      cmdSaveCont(named(new QPushButton(QStringLiteral("Salvare")), QStringLiteral("cmdSaveCont"))),
      cmdSterge(named(new QPushButton(QStringLiteral("Stergere")), QStringLiteral("cmdSterge"))),
      model_(new controls::RecordsetModel(this)) {
    auto* kinds = new QButtonGroup(this);
    // The button ids are the kinds themselves, so idToggled delivers the value that goes into
    // kind_.
    kinds->addButton(opt1, kExportCuDeducere);
    kinds->addButton(optConturivex, kExportFaraDeducere);
    kinds->addButton(opt3, kScutiteCuDeducere);
    kinds->addButton(opt2, kScutiteFaraDeducere);
    // Checked before the toggle signal is connected below, so building the frame runs no query.
    opt1->setChecked(true);

    auto* options = new QVBoxLayout;
    for (QAbstractButton* button : kinds->buttons()) options->addWidget(button);
    options->addStretch();

    model_->setColumns({{QStringLiteral("ID_Asociere"), QStringLiteral("ID_Asociere")},
                        {QStringLiteral("ID_TipRadacina"), QStringLiteral("ID_TipRadacina")},
                        {QStringLiteral("Cont"), QStringLiteral("CONT")}});
    grdConturi->setModel(model_);

    cboContAsociere->setEditable(true);
    cboContAsociere->setInsertPolicy(QComboBox::NoInsert);
    auto* account = new QGroupBox(QStringLiteral("Cont"));
    auto* accountLayout = new QVBoxLayout(account);
    accountLayout->addWidget(cboContAsociere);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdaugare);
    buttons->addWidget(cmdSaveCont);
    buttons->addWidget(cmdSterge);
    accountLayout->addLayout(buttons);

    auto* right = new QVBoxLayout;
    right->addWidget(grdConturi, 1);
    right->addWidget(account);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(right, 1);

    connect(kinds, &QButtonGroup::idToggled, this, [this](int kind, bool checked) {
        // A switch toggles two buttons, the old one off and the new one on; reacting to the second
        // alone reads the rows for the new kind.
        if (!checked) return;
        kind_ = kind;
        GetRecordset();
    });
    connect(grdConturi, &controls::GridView::currentRowChanged, this,
            &AsocieriConturiFrame::moveComplete);
    connect(cmdAdaugare, &QPushButton::clicked, this, &AsocieriConturiFrame::cmdAdaugare_Click);
    connect(cmdSaveCont, &QPushButton::clicked, this, [this] { UpdateAsocieri(false); });
    connect(cmdSterge, &QPushButton::clicked, this, &AsocieriConturiFrame::cmdSterge_Click);
}

void AsocieriConturiFrame::load() {
    // kind_ is set and the rows are read explicitly because setChecked sends no signal when opt1
    // is already checked, as it is after construction.
    kind_ = kExportCuDeducere;
    opt1->setChecked(true);
    GetRecordset();
    cboContAsociere->clear();
    cboContAsociere->addItems(accountEntries());
    // Filling an empty combo box selects its first entry, which would look like a chosen account.
    clearAccount();
}

void AsocieriConturiFrame::GetRecordset() {
    try {
        data::RecordsetPtr rows = associationRows(kind_);
        // A null result becomes an empty recordset, so the grid shows no rows.
        model_->setRecordset(rows ? std::move(*rows) : platform::db::Recordset());
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("GetRecordset"));
    }
    if (model_->rowCount() == 0) {
        // With nothing to select, the frame is ready for a new association: the next click on
        // Adaugare stores the chosen account.
        currentId_ = -1;
        return;
    }
    grdConturi->setCurrentRow(0);
    // Called directly so that currentId_ and the account box are set even if row 0 was already
    // current and the grid announces no change.
    moveComplete(0);
}

// The grid moved onto a row: it becomes the current association, its account the chosen one.
void AsocieriConturiFrame::moveComplete(int row) {
    if (row < 0 || row >= model_->rowCount()) return;
    currentId_ = model_->fieldValue(row, QStringLiteral("ID_Asociere")).toInt64();
    const QString code = model_->fieldValue(row, QStringLiteral("Cont")).toText();
    for (int i = 0; i < cboContAsociere->count(); ++i) {
        // An entry that yields no account is compared as an empty code; case is ignored.
        if (accountOfEntry(cboContAsociere->itemText(i))
                .value_or(QString())
                .compare(code, Qt::CaseInsensitive) == 0) {
            cboContAsociere->setCurrentIndex(i);
            return;
        }
    }
    // The account is not in the list: the box is emptied, but currentId_ still names the row.
    clearAccount();
}

// Works in two clicks. With a row current, say currentId_ 7, the first click only empties the box
// and sets currentId_ to -1; once an account is chosen, the second click finds -1 and stores it.
void AsocieriConturiFrame::cmdAdaugare_Click() {
    if (currentId_ != -1) {
        clearAccount();
        currentId_ = -1;
        return;
    }
    if (cboContAsociere->currentText().isEmpty()) {
        controls::AfiseazaMesaj(QStringLiteral("Trebuie sa alegeti un cont"),
                                platform::kMsgExclamation, QStringLiteral("Atentie..."));
        cboContAsociere->setFocus();
        return;
    }
    UpdateAsocieri(true);
    // UpdateAsocieri rereads the rows and so may make the first one current; going back to -1 lets
    // the next account be added with a single click.
    currentId_ = -1;
    clearAccount();
}

void AsocieriConturiFrame::cmdSterge_Click() {
    // The grid is asked rather than currentId_, which can be -1 while a row is still current in
    // the grid.
    const std::int64_t id = currentRowId();
    if (id == -1) return;
    try {
        deleteAssociation(id);
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdSterge_Click"));
        // After a failed delete the rows are not read again, so the grid stays as it was.
        return;
    }
    GetRecordset();
}

void AsocieriConturiFrame::UpdateAsocieri(bool adding) {
    const std::optional<QString> code = accountOfEntry(cboContAsociere->currentText());
    // Text from which no account can be taken ends the call without a message or a write.
    if (!code) return;
    try {
        if (adding) {
            addAssociation(kind_, *code);
        } else {
            // Only the account of the row changes; kind_ is used when adding.
            const std::int64_t id = currentRowId();
            if (id == -1) {
                platform::Dialogs::instance().standardMessage(
                    QStringLiteral("Trebuie mai intai sa adaugati si dupa aceea sa modificati"),
                    platform::kMsgExclamation);
                return;
            }
            changeAssociation(id, *code);
        }
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("UpdateAsocieri"));
        return;
    }
    GetRecordset();
}

void AsocieriConturiFrame::clearAccount() {
    cboContAsociere->setCurrentIndex(-1);
    // The box is editable, so typed text has to go as well as the selected entry.
    cboContAsociere->setEditText(QString());
}

// The row is checked against the model before it is read; a null ID also gives -1, so callers test
// one value.
std::int64_t AsocieriConturiFrame::currentRowId() const {
    const int row = grdConturi->currentRow();
    if (row < 0 || row >= model_->rowCount()) return -1;
    const platform::Variant id = model_->fieldValue(row, QStringLiteral("ID_Asociere"));
    return id.isNull() ? -1 : id.toInt64();
}

}  // namespace shell
