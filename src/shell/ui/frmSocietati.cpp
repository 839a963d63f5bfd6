/*
 * Shows the list of companies and lets the user add or delete one. The list editor does the work
 * on the list and the company files, while the window checks the input, asks for confirmation and
 * reports errors. After each successful change the table is filled again from the editor, so it
 * shows the editor's list and not a copy edited on its own. The add and delete handlers need a
 * loaded editor; if loading fails, their buttons are disabled.
 */
#include "shell/ui/frmSocietati.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"

namespace shell {

namespace {

using controls::button;
using controls::named;

}  // namespace

frmSocietati::frmSocietati(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSocietati"));
    setWindowTitle(QStringLiteral("Societati"));
    // The controls must exist before Form_Load, which fills the table or disables buttons.
    buildControls();
    Form_Load();
}

void frmSocietati::buildControls() {
    fraSocietate = named(new QGroupBox(QStringLiteral("Societate")), "fraSocietate");
    txtCod = named(new QLineEdit, "txtCod");
    txtCod->setMaxLength(2);
    txtCod->setToolTip(QStringLiteral("Maxim 2 caractere alfanumerice"));
    txtDenumire = named(new QLineEdit, "txtDenumire");
    txtDenumire->setMaxLength(50);
    txtDenumire->setToolTip(QStringLiteral("Maxim 40 caractere"));
    auto* fields = new QGridLayout(fraSocietate);
    fields->addWidget(new QLabel(QStringLiteral("Cod")), 0, 0);
    fields->addWidget(txtCod, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Denumire")), 1, 0);
    fields->addWidget(txtDenumire, 1, 1);
    fields->setColumnStretch(1, 1);

    TDBGrid1 = named(new QTableView, "TDBGrid1");
    TDBGrid1->setModel(&model_);
    // Whole rows and one at a time: deletion works on the current row, so the highlight has to
    // show exactly one company.
    TDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    TDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    // The table is for viewing only; changes go through the buttons and their checks.
    TDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TDBGrid1->setTabKeyNavigation(false);  // Tab leaves the list
    TDBGrid1->horizontalHeader()->setStretchLastSection(true);
    TDBGrid1->setMinimumSize(480, 220);

    cmdAdauga =
        button("cmdAdauga", QStringLiteral("Adaugare"), QStringLiteral("Creare societate noua"));
    cmdSterge = button("cmdSterge", QStringLiteral("Stergere"),
                       QStringLiteral("Stergere societate selectata"));
    cmdIesire =
        button("cmdIesire", QStringLiteral("Iesire"), QStringLiteral("Inchidere fereastra"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraSocietate);
    layout->addWidget(TDBGrid1);
    layout->addWidget(controls::buttonStrip({cmdAdauga, cmdSterge, cmdIesire}));
    // The window keeps the size its layout asks for and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdAdauga, &QPushButton::clicked, this, [this] { cmdAdauga_Click(); });
    connect(cmdSterge, &QPushButton::clicked, this, [this] { cmdSterge_Click(); });
    connect(cmdIesire, &QPushButton::clicked, this, [this] { cmdIesire_Click(); });
}

// The helper sees each event first; the base class then handles it as usual, and its result is
// returned.
bool frmSocietati::event(QEvent* event) {
    controls::keepFixedBorder(this, event);
    return QWidget::event(event);
}

// Creates the list editor and shows the first company. If creating it throws, lista_ stays empty,
// and the handlers that use it without testing it must not run; hence both buttons are disabled.
// Only closing the window is left.
void frmSocietati::Form_Load() {
    try {
        lista_.emplace();
        afiseazaLista(0);
    } catch (const platform::Error& e) {
        cmdAdauga->setEnabled(false);
        cmdSterge->setEnabled(false);
        platform::Dialogs::instance().standardMessage(platform::errorText(e),
                                                      platform::kMsgCritical, windowTitle());
    }
}

// Refills the table and selects currentRow, or the last row if the list has become shorter. After
// deleting row 4 of five rows, four are left and min(4, 3) selects row 3. With an empty list
// nothing is selected.
void frmSocietati::afiseazaLista(int currentRow) {
    model_.setList(lista_->list());
    if (model_.rowCount() > 0)
        TDBGrid1->setCurrentIndex(model_.index(std::min(currentRow, model_.rowCount() - 1), 0));
}

// Goes from the cheapest check to the actual work: both texts present, code not in the list, no
// database file of that name, and only then the creation. Each refusal shows a message and returns
// before anything is changed.
void frmSocietati::cmdAdauga_Click() {
    // The cleaned texts are used for the checks and for the creation alike, so what was checked is
    // what gets stored.
    const QString cod = CompanyListEditor::cleanText(txtCod->text());
    const QString denumire = CompanyListEditor::cleanText(txtDenumire->text());
    if (cod.isEmpty()) {
        controls::AfiseazaMesaj(QStringLiteral("Va rugam completati codul societatii  !"),
                                platform::kMsgCritical);
        txtCod->setFocus();
        return;
    }
    if (denumire.isEmpty()) {
        controls::AfiseazaMesaj(QStringLiteral("Va rugam completati denumirea societatii  !"),
                                platform::kMsgCritical);
        txtDenumire->setFocus();
        return;
    }
    if (lista_->ExistaCodSocietate(cod)) {
        controls::AfiseazaMesaj(
            QStringLiteral("Acest cod de societate exista deja ! Adaugarea nu se poate efectua !"),
            platform::kMsgCritical);
        return;
    }
    // A file of that name belongs to a company no longer listed: its data is kept.
    if (lista_->ExistaBazaDateSocietate(cod)) {
        controls::AfiseazaMesaj(
            QStringLiteral("Baza de date ") + CompanyListEditor::NumeBazaDateSocietate(cod) +
                QStringLiteral(" exista deja ! Adaugarea nu se poate efectua !"),
            platform::kMsgCritical);
        return;
    }
    // Making the company's file is AdaugaSocietate's step; writing the list is the window's own.
    const auto report = [](const platform::Error& e, const QString& title) {
        platform::Dialogs::instance().standardMessage(e.description(), platform::kMsgCritical,
                                                      title);
    };
    try {
        // AdaugaSocietate returns the row of the new company, which becomes the current one.
        afiseazaLista(lista_->AdaugaSocietate(cod, denumire));
    } catch (const ListNotWritten& e) {
        report(e, QStringLiteral("Adauga societate"));
    } catch (const platform::Error& e) {
        report(e, QStringLiteral("AdaugaSocietate"));
    }
}

// Deletes the current company after three hurdles: code 01 is refused, an open database is
// refused, and the user must confirm. Only then is the editor called.
void frmSocietati::cmdSterge_Click() {
    const int row = TDBGrid1->currentIndex().row();
    // Without a current row the index is invalid and its row is -1, so the click does nothing.
    if (row < 0 || row >= model_.rowCount()) return;
    const QString cod = model_.value(row, QStringLiteral("COD")).textOrEmpty();
    const QString denumire = model_.value(row, QStringLiteral("DENUMIRE")).textOrEmpty();
    if (cod == QLatin1String("01")) {
        controls::AfiseazaMesaj(QStringLiteral("Societatea cu codul 01 nu se poate sterge !"),
                                platform::kMsgCritical);
        return;
    }
    // Deleting a file that a program has open would lose the work done in it.
    if (lista_->BazaDateDeschisa(row)) {
        controls::AfiseazaMesaj(
            QStringLiteral("Baza de date ") +
                model_.value(row, QStringLiteral("NUMEBD")).textOrEmpty() +
                QStringLiteral(" este deschisa ! Stergerea nu se poate efectua !"),
            platform::kMsgCritical);
        return;
    }
    // The second button, No, is the default, so pressing Enter at once deletes nothing.
    const int answer = controls::AfiseazaMesaj(
        QStringLiteral("Sunteti sigur ca doriti sa stergeti societatea : ") + cod +
            QStringLiteral(" - ") + denumire + QStringLiteral(" si baza de date aferenta ?"),
        platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
        QStringLiteral("Confirmare stergere"));
    if (answer != platform::kAnswerYes) return;
    try {
        lista_->StergeSocietate(row);
        // The same row number now belongs to the company that followed the deleted one; if the
        // last was deleted, afiseazaLista moves up to the new last row.
        afiseazaLista(row);
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(platform::errorText(e));
    }
}

void frmSocietati::cmdIesire_Click() { controls::closeWindow(this); }

}  // namespace shell
