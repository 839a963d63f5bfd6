/*
 * Asks where a copy of the database should go and starts the copying. The path box is the only
 * state: it opens with a proposed path, the file dialog may replace it, and the Ok button passes
 * on whatever it holds at that moment.
 */
#include "shell/ui/frmSalvare.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "platform/Dialogs.h"
#include "shell/BackupWindowLogic.h"

namespace shell {

namespace {

using controls::button;

}  // namespace

frmSalvare::frmSalvare(QWidget* parent)
    : QDialog(parent),
      txtCale(new QLineEdit),
      cmdOpen(button(QStringLiteral("cmdOpen"), QStringLiteral("Cautare"))),
      cmdOK(button(QStringLiteral("cmdOK"), QStringLiteral("Ok"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"))) {
    setObjectName(QStringLiteral("frmSalvare"));
    setWindowTitle(QStringLiteral("Salvare baza de date"));
    txtCale->setObjectName(QStringLiteral("txtCale"));
    // The path can change only through the file dialog, not by typing.
    txtCale->setReadOnly(true);
    txtCale->setText(proposedBackupPath());
    txtCale->setMinimumWidth(420);

    auto* path = new QHBoxLayout;
    path->addWidget(txtCale, 1);
    path->addWidget(cmdOpen);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Calea bazei de date salvate")));
    layout->addLayout(path);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdIesire}));

    connect(cmdOpen, &QPushButton::clicked, this, [this] { cmdOpen_Click(); });
    // Reads the box at the click, so the latest choice counts. Nothing here closes the dialog
    // afterwards; only cmdIesire does, through reject.
    connect(cmdOK, &QPushButton::clicked, this, [this] { saveBackupTo(txtCale->text()); });
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSalvare::cmdOpen_Click() {
    const QString chosen = platform::Dialogs::instance().saveFileName(
        windowTitle(), txtCale->text(), QStringLiteral("[Baza de date].mdb (*.mdb)"));
    // An empty result means no file was chosen, and the earlier path stays.
    if (!chosen.isEmpty()) txtCale->setText(chosen);
}

}  // namespace shell
