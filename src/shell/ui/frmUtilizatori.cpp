/*
 * Shows the users of the open company in an editable grid and lets the user add or delete them.
 * The grid and the buttons work on one shared model, datPrimaryRS, which writes changes through to
 * the database. Rules about names, passwords and the built-in user come from the users logic; the
 * window applies them before it touches the model. A hook on the model applies the same protection
 * to edits made directly in the grid.
 */
#include "shell/ui/frmUtilizatori.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/GridView.h"
#include "controls/ui/MdiChild.h"
#include "controls/ui/Named.h"
#include "data/LoginState.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/UsersLogic.h"

namespace shell {

namespace {

// Zero-based position of TIP in the column list set by Form_Load; the two must change together, or
// the built-in user's type loses its protection.
constexpr int kTypeColumn = 2;

using controls::button;
using controls::named;

// Used for the name and the password box alike, so both have the same limit of 10 characters.
QLineEdit* nameBox(const QString& name) {
    auto* box = named(new QLineEdit, name);
    box->setToolTip(QStringLiteral("Maxim 10 caractere alfanumerice"));
    box->setMaxLength(10);
    return box;
}

}  // namespace

frmUtilizatori::frmUtilizatori(QWidget* parent)
    : QWidget(parent),
      grdDataGrid(named(new controls::GridView, QStringLiteral("grdDataGrid"))),
      txtNume(nameBox(QStringLiteral("txtNume"))),
      txtParola(nameBox(QStringLiteral("txtParola"))),
      cboTip(named(new QComboBox, QStringLiteral("cboTip"))),
      cmdAdauga(button(QStringLiteral("cmdAdauga"), QStringLiteral("Adaugare"),
                       QStringLiteral("Creare utilizator nou"))),
      cmdSterge(button(QStringLiteral("cmdSterge"), QStringLiteral("Stergere"),
                       QStringLiteral("Stergere utilizator selectat"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"),
                       QStringLiteral("Inchidere fereastra"))),
      datPrimaryRS(new controls::WriteThroughModel(this)) {
    setObjectName(QStringLiteral("frmUtilizatori"));
    setWindowTitle(QStringLiteral("Utilizatori"));
    cboTip->setToolTip(QStringLiteral("Selectati in lista tipul utilizator"));
    cboTip->addItems(userTypeTexts());

    auto* frame = new QGroupBox(QStringLiteral("Utilizator"));
    auto* fields = new QFormLayout(frame);
    fields->addRow(QStringLiteral("Nume"), txtNume);
    fields->addRow(QStringLiteral("Parola"), txtParola);
    fields->addRow(QStringLiteral("Tip"), cboTip);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(frame);
    layout->addWidget(controls::buttonStrip({cmdIesire}, {cmdAdauga, cmdSterge}));
    resize(480, 400);

    connect(cmdAdauga, &QPushButton::clicked, this, &frmUtilizatori::cmdAdauga_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmUtilizatori::cmdSterge_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &frmUtilizatori::cmdIesire_Click);
    // Comes last because it uses the grid, the model and the filled combo. It catches nothing, so
    // a database error leaves the constructor and reaches whoever opens the window.
    Form_Load();
}

// Describes the columns, loads the users, installs the edit hook and only then connects the grid,
// so the grid never shows a model that is half set up.
void frmUtilizatori::Form_Load() {
    platform::db::Connection connection(platform::db::pathFromConnectionString(data::StrConexiune));
    datPrimaryRS->setColumns(
        {{QStringLiteral("NUME"), QStringLiteral("Nume")},
         {.field = QStringLiteral("PAROLA"), .caption = QStringLiteral("Parola"), .secret = true},
         {QStringLiteral("TIP"), QStringLiteral("Tip")}});
    datPrimaryRS->setRecordset(connection.query(usersQuery()));
    controls::WriteThroughModel::Hooks hooks;
    // Called before a cell is edited; the answer false refuses the edit. Capturing `this` works
    // because the model belongs to this window.
    hooks.beforeCellEdit = [this](int row, int column) {
        return grdDataGrid_BeforeColEdit(row, column);
    };
    datPrimaryRS->setHooks(hooks);
    grdDataGrid->setModel(datPrimaryRS);
    cboTip->setCurrentIndex(0);
}

// Checks the input, finishes any edit still open in the grid, then adds a row, fills its three
// fields and commits it. The boxes are cleared only after the commit has succeeded, so nothing has
// to be typed again after a failure.
void frmUtilizatori::cmdAdauga_Click() {
    const QString name = txtNume->text().trimmed();
    const QString password = txtParola->text().trimmed();
    const NewUserCheck check = checkNewUser(name, password);
    if (check != NewUserCheck::Ok) {
        controls::AfiseazaMesaj(refusalText(check), platform::kMsgCritical);
        // Focus moves only if a box is empty; for other refusals it is left where it was.
        if (check == NewUserCheck::NameEmpty) txtNume->setFocus();
        if (check == NewUserCheck::PasswordEmpty) txtParola->setFocus();
        return;
    }
    // A row being edited must be written before a new one is begun; if that fails, nothing is
    // added.
    if (!grdDataGrid->commitRow()) return;
    const int row = datPrimaryRS->addRow();
    // A negative row means the model could not add one.
    if (row < 0) return;
    datPrimaryRS->setFieldValue(row, QStringLiteral("NUME"), name);
    datPrimaryRS->setFieldValue(row, QStringLiteral("PAROLA"), password);
    // The combo shows a text for each type; the field gets the value that belongs to that text.
    datPrimaryRS->setFieldValue(row, QStringLiteral("TIP"), userTypeOfText(cboTip->currentText()));
    if (!datPrimaryRS->commitRow()) return;  // reported; the boxes keep what was typed
    txtNume->clear();
    txtParola->clear();
}

// Deletes the grid's current user, unless it is the built-in one or the question is not answered
// with Yes.
void frmUtilizatori::cmdSterge_Click() {
    const int row = grdDataGrid->currentRow();
    if (row < 0) return;
    // Column 0 is NUME, the first in the list set by Form_Load.
    const QString name = controls::editText(datPrimaryRS->value(row, 0));
    if (isBuiltInUser(name)) {
        controls::AfiseazaMesaj(kAdminNotDeleted, platform::kMsgCritical);
        return;
    }
    // No is the default button, so a hasty Enter keeps the user.
    if (controls::AfiseazaMesaj(
            deleteQuestion(name),
            platform::kMsgYesNo | platform::kMsgQuestion | platform::kMsgDefaultButton2,
            QStringLiteral("Confirmare stergere")) == platform::kAnswerYes)
        datPrimaryRS->removeRows(row, 1);
    txtNume->clear();
    txtParola->clear();
}

void frmUtilizatori::cmdIesire_Click() { controls::closeWindow(this); }

// Returns true if the edit may go ahead. Only the type cell of the built-in user is refused, with
// a message; for other columns the name is not even looked up, as the first condition already
// settles it.
bool frmUtilizatori::grdDataGrid_BeforeColEdit(int row, int column) {
    if (column != kTypeColumn ||
        !isBuiltInUser(controls::editText(datPrimaryRS->fieldValue(row, QStringLiteral("NUME")))))
        return true;
    controls::AfiseazaMesaj(kAdminTypeNotChanged, platform::kMsgCritical);
    return false;
}

}  // namespace shell
