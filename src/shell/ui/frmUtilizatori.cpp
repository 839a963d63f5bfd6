#include "shell/ui/frmUtilizatori.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/CellText.h"
#include "controls/WriteThroughModel.h"
#include "controls/ui/GridView.h"
#include "data/LoginState.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "shell/UsersLogic.h"
#include "shell/ui/MdiChild.h"

namespace shell {

namespace {

constexpr int kTypeColumn = 2;

template <typename Widget>
Widget* named(Widget* widget, const QString& name, const QString& toolTip) {
    widget->setObjectName(name);
    widget->setToolTip(toolTip);
    return widget;
}

QLineEdit* nameBox(const QString& name) {
    auto* box = named(new QLineEdit, name, QStringLiteral("Maxim 10 caractere alfanumerice"));
    box->setMaxLength(10);
    return box;
}

}  // namespace

frmUtilizatori::frmUtilizatori(QWidget* parent)
    : QWidget(parent),
      grdDataGrid(new controls::GridView),
      txtNume(nameBox(QStringLiteral("txtNume"))),
      txtParola(nameBox(QStringLiteral("txtParola"))),
      cboTip(named(new QComboBox, QStringLiteral("cboTip"),
                   QStringLiteral("Selectati in lista tipul utilizator"))),
      cmdAdauga(named(new QPushButton(QStringLiteral("Adaugare")), QStringLiteral("cmdAdauga"),
                      QStringLiteral("Creare utilizator nou"))),
      cmdSterge(named(new QPushButton(QStringLiteral("Stergere")), QStringLiteral("cmdSterge"),
                      QStringLiteral("Stergere utilizator selectat"))),
      cmdIesire(named(new QPushButton(QStringLiteral("Iesire")), QStringLiteral("cmdIesire"),
                      QStringLiteral("Inchidere fereastra"))),
      datPrimaryRS(new controls::WriteThroughModel(this)) {
    setObjectName(QStringLiteral("frmUtilizatori"));
    setWindowTitle(QStringLiteral("Utilizatori"));
    grdDataGrid->setObjectName(QStringLiteral("grdDataGrid"));
    cboTip->addItems(userTypeTexts());

    auto* frame = new QGroupBox(QStringLiteral("Utilizator"));
    auto* fields = new QFormLayout(frame);
    fields->addRow(QStringLiteral("Nume"), txtNume);
    fields->addRow(QStringLiteral("Parola"), txtParola);
    fields->addRow(QStringLiteral("Tip"), cboTip);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdauga);
    buttons->addWidget(cmdSterge);
    buttons->addStretch();
    buttons->addWidget(cmdIesire);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdDataGrid, 1);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    resize(480, 400);

    connect(cmdAdauga, &QPushButton::clicked, this, &frmUtilizatori::cmdAdauga_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmUtilizatori::cmdSterge_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &frmUtilizatori::cmdIesire_Click);
    Form_Load();
}

void frmUtilizatori::Form_Load() {
    platform::db::Connection connection(platform::db::pathFromConnectionString(data::StrConexiune));
    datPrimaryRS->setColumns({{QStringLiteral("NUME"), QStringLiteral("Nume")},
                              {QStringLiteral("PAROLA"), QStringLiteral("Parola")},
                              {QStringLiteral("TIP"), QStringLiteral("Tip")}});
    datPrimaryRS->setRecordset(connection.query(usersQuery()));
    controls::WriteThroughModel::Hooks hooks;
    hooks.beforeCellEdit = [this](int row, int column) {
        return grdDataGrid_BeforeColEdit(row, column);
    };
    datPrimaryRS->setHooks(hooks);
    grdDataGrid->setModel(datPrimaryRS);
    cboTip->setCurrentIndex(0);
}

void frmUtilizatori::cmdAdauga_Click() {
    const QString name = txtNume->text().trimmed();
    const QString password = txtParola->text().trimmed();
    const NewUserCheck check = checkNewUser(name, password);
    if (check != NewUserCheck::Ok) {
        controls::AfiseazaMesaj(refusalText(check), platform::kMsgCritical);
        if (check == NewUserCheck::NameEmpty) txtNume->setFocus();
        if (check == NewUserCheck::PasswordEmpty) txtParola->setFocus();
        return;
    }
    if (!grdDataGrid->commitRow()) return;
    const int row = datPrimaryRS->addRow();
    if (row < 0) return;
    datPrimaryRS->setFieldValue(row, QStringLiteral("NUME"), name);
    datPrimaryRS->setFieldValue(row, QStringLiteral("PAROLA"), password);
    datPrimaryRS->setFieldValue(row, QStringLiteral("TIP"), userTypeOfText(cboTip->currentText()));
    if (!datPrimaryRS->commitRow()) return;  // reported; the boxes keep what was typed
    txtNume->clear();
    txtParola->clear();
}

void frmUtilizatori::cmdSterge_Click() {
    const int row = grdDataGrid->currentRow();
    if (row < 0) return;
    const QString name = controls::editText(datPrimaryRS->value(row, 0));
    if (isBuiltInUser(name)) {
        controls::AfiseazaMesaj(kAdminNotDeleted, platform::kMsgCritical);
        return;
    }
    if (controls::AfiseazaMesaj(deleteQuestion(name), platform::kMsgYesNo | platform::kMsgQuestion,
                                QStringLiteral("Confirmare stergere")) == platform::kAnswerYes)
        datPrimaryRS->removeRows(row, 1);
    txtNume->clear();
    txtParola->clear();
}

void frmUtilizatori::cmdIesire_Click() { closeWindow(this); }

bool frmUtilizatori::grdDataGrid_BeforeColEdit(int row, int column) {
    if (column != kTypeColumn ||
        !isBuiltInUser(controls::editText(datPrimaryRS->fieldValue(row, QStringLiteral("NUME")))))
        return true;
    controls::AfiseazaMesaj(kAdminTypeNotChanged, platform::kMsgCritical);
    return false;
}

}  // namespace shell
