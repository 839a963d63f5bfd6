/*
 * Lets the user pick where a copy of the database goes and starts the save. The path begins as
 * proposedBackupPath(), can be replaced through the file dialog, and is read from the box at the
 * moment Ok is clicked. Iesire rejects the dialog without saving.
 */
#include "shell/frmSalvare.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/Dialogs.h"
#include "shell/BackupWindowLogic.h"

namespace shell {

namespace {

// The button has no parent yet; the constructor's layouts hand it to the window, which then
// deletes it.
QPushButton* button(const char* caption, const char* name) {
    auto* b = new QPushButton(QString::fromLatin1(caption));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

}  // namespace

frmSalvare::frmSalvare(QWidget* parent)
    : QDialog(parent),
      txtCale(new QLineEdit),
      cmdOpen(button("Cautare", "cmdOpen")),
      cmdOK(button("Ok", "cmdOK")),
      cmdIesire(button("Iesire", "cmdIesire")) {
    setObjectName(QStringLiteral("frmSalvare"));
    setWindowTitle(QStringLiteral("Salvare baza de date"));
    txtCale->setObjectName(QStringLiteral("txtCale"));
    // The user cannot type a path here and changes it through cmdOpen instead.
    txtCale->setReadOnly(true);
    txtCale->setText(proposedBackupPath());
    txtCale->setMinimumWidth(420);

    auto* path = new QHBoxLayout;
    path->addWidget(txtCale, 1);
    path->addWidget(cmdOpen);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdIesire);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Calea bazei de date salvate")));
    layout->addLayout(path);
    layout->addLayout(buttons);

    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { saveBackupTo(txtCale->text()); });
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSalvare::cmdOpen_Click() {
    const QString chosen = platform::Dialogs::instance().saveFileName(
        windowTitle(), txtCale->text(), QStringLiteral("[Baza de date].mdb (*.mdb)"));
    // An empty answer keeps the path already shown.
    if (!chosen.isEmpty()) txtCale->setText(chosen);
}

}  // namespace shell
