/*
 * Lets the user pick a backup file and starts restoring it. The constructor shows the default
 * backup folder; a choice then replaces the folder, the file name and the full path kept behind
 * that name. Confirming passes both name and path to restoreChosenBackup, whose answer decides
 * whether the dialog closes.
 */
#include "shell/ui/frmRestaurare.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "data/BackupFolder.h"
#include "shell/RestoreLogic.h"

namespace shell {

namespace {

using controls::button;

// One constant for writing and reading: Qt reports no error for a misspelled dynamic property, it
// just returns an invalid value.
const char* const kTag = "tag";

QLineEdit* readOnlyBox(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setMinimumWidth(360);
    return box;
}

}  // namespace

frmRestaurare::frmRestaurare(QWidget* parent)
    : QDialog(parent),
      txtDirector(readOnlyBox("txtDirector")),
      txtSourceSpec1(readOnlyBox("txtSourceSpec1")),
      cmdGetSourceSpec1(button(QStringLiteral("cmdGetSourceSpec1"), QStringLiteral("Cautare"))),
      cmdOK(button(QStringLiteral("cmdOK"), QStringLiteral("Ok"))),
      cmdIesire(button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"))) {
    setObjectName(QStringLiteral("frmRestaurare"));
    setWindowTitle(QStringLiteral("Restaurare"));
    // font() gives a read-only reference, so a copy is changed and set back.
    QFont bold = txtDirector->font();
    bold.setBold(true);
    txtDirector->setFont(bold);
    txtDirector->setText(data::backupFolder());

    auto* boxes = new QGridLayout;
    boxes->addWidget(new QLabel(QStringLiteral("Director:")), 0, 0);
    boxes->addWidget(txtDirector, 0, 1);
    boxes->addWidget(new QLabel(QStringLiteral("Fisier:")), 1, 0);
    boxes->addWidget(txtSourceSpec1, 1, 1);
    boxes->addWidget(cmdGetSourceSpec1, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(controls::buttonStrip({cmdOK, cmdIesire}));

    connect(cmdGetSourceSpec1, &QPushButton::clicked, this, [this] { cmdGetSourceSpec1_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::reject);
}

void frmRestaurare::cmdGetSourceSpec1_Click() {
    const std::optional<BackupChoice> choice = chooseBackup();
    if (!choice) return;
    txtDirector->setText(choice->folder);
    // A choice may name a folder without a file; then only the folder shown changes.
    if (choice->fullPath.isEmpty()) return;
    // Text and tag change together, as cmdOK_Click passes them on as a pair.
    txtSourceSpec1->setText(QFileInfo(choice->fullPath).fileName());
    txtSourceSpec1->setProperty(kTag, choice->fullPath);
}

// Before any file is chosen, the unset property converts to an empty string, so both arguments are
// empty. A false result leaves the dialog open for another try.
void frmRestaurare::cmdOK_Click() {
    if (restoreChosenBackup(txtSourceSpec1->text(), txtSourceSpec1->property(kTag).toString()))
        accept();
}

}  // namespace shell
