/*
 * Takes an exchange file from selection to import in two steps. cmdSelFile_Click reads the whole
 * file into file_ and shows its header in locked boxes, so the user can check the company and
 * period before anything is imported. cmdImport_Click then runs the import from file_, without
 * reading the disk again, on the connection opened in the constructor. An empty file_ means that
 * no file is chosen; showHeader and the import both test it.
 */
#include "shell/ui/frmImport.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/AfiseazaMesaj.h"
#include "controls/ui/ButtonStrip.h"
#include "controls/ui/Named.h"
#include "controls/ui/WindowLook.h"
#include "data/DatabaseAccess.h"
#include "data/LoginState.h"
#include "platform/Dialogs.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "shell/HeadOfficeImport.h"
#include "shell/ImportReport.h"

namespace shell {

namespace {

using controls::button;
using controls::named;

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* lockedBox(const char* name) {
    auto* box = named(new QLineEdit, name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

frmImport::frmImport(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Import"));
    controls::setWhiteBackground(*this);

    frmSelFile = named(new QGroupBox(QStringLiteral("Import ")), "frmSelFile");
    // The selector names this box alone, so the rule does not match the group box frmInfo nested
    // in it.
    frmSelFile->setStyleSheet(QStringLiteral("QGroupBox#frmSelFile { font-weight: bold; }"));
    txtFileName = lockedBox("txtFileName");
    // Gives the file name box the tool tip background of the current palette rather than a fixed
    // colour.
    QPalette tip = txtFileName->palette();
    tip.setColor(QPalette::Base, tip.color(QPalette::ToolTipBase));
    txtFileName->setPalette(tip);
    cmdSelFile = named(new QPushButton(QStringLiteral("...")), "cmdSelFile");
    // Three times the width of the dots: if they take 9 pixels, the button gets at most 27.
    cmdSelFile->setMaximumWidth(cmdSelFile->fontMetrics().horizontalAdvance(QStringLiteral("...")) *
                                3);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("Fisier")));
    fileRow->addWidget(txtFileName, 1);
    fileRow->addWidget(cmdSelFile);

    frmInfo = named(new QGroupBox, "frmInfo");
    txtCodSocietate = lockedBox("txtCodSocietate");
    optDa = named(new QRadioButton(QStringLiteral("Da ")), "optDa");
    optNu = named(new QRadioButton(QStringLiteral("Nu")), "optNu");
    for (QRadioButton* option : {optDa, optNu}) {
        option->setEnabled(false);
        // Radio buttons with one parent exclude each other by default, and then the checked one
        // could not be cleared. showHeader needs to clear both when a file is refused, and sets
        // them apart itself.
        option->setAutoExclusive(false);  // neither is set before a file is chosen
    }
    txtDeLa = lockedBox("txtDeLa");
    txtPanaLa = lockedBox("txtPanaLa");
    auto* info = new QGridLayout(frmInfo);
    info->addWidget(new QLabel(QStringLiteral("Cod Societate")), 0, 0);
    info->addWidget(txtCodSocietate, 0, 1);
    info->addWidget(new QLabel(QStringLiteral("Este Centru")), 0, 2);
    info->addWidget(optDa, 0, 3);
    info->addWidget(optNu, 0, 4);
    info->addWidget(new QLabel(QStringLiteral("Data de la")), 1, 0);
    info->addWidget(txtDeLa, 1, 1);
    info->addWidget(new QLabel(QStringLiteral("pana la")), 1, 2);
    // Spans two columns, below both radio buttons.
    info->addWidget(txtPanaLa, 1, 3, 1, 2);

    auto* selection = new QVBoxLayout(frmSelFile);
    selection->addLayout(fileRow);
    selection->addWidget(frmInfo);

    cmdImport = button(QStringLiteral("cmdImport"), QStringLiteral("Import"));
    cmdIesire = button(QStringLiteral("cmdIesire"), QStringLiteral("Iesire"));
    picButtons = named(controls::buttonStrip({cmdImport, cmdIesire}), "picButtons");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frmSelFile);
    layout->addWidget(picButtons);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSelFile, &QPushButton::clicked, this, &frmImport::cmdSelFile_Click);
    connect(cmdImport, &QPushButton::clicked, this, &frmImport::cmdImport_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &QDialog::reject);

    // If the connection cannot be opened, the error is reported and the window still appears.
    try {
        data::DeschideConexiune(connection_);
    } catch (const platform::Error& e) {
        importreport::toProgramBox(e, QStringLiteral("Form_Load"), platform::kMsgOkOnly);
    }
}

// A file that cannot be read whole is reported and leaves no file chosen.
void frmImport::cmdSelFile_Click() {
    const QString path = platform::Dialogs::instance().openFileName(
        QString(), data::CaleBazeDate, QStringLiteral("XML (Export*.XML Export*.xml)"));
    // An empty path means the choice was cancelled; the file chosen before, if any, stays in
    // force.
    if (path.isEmpty()) return;
    try {
        file_ = data::exchange::readFile(path);
        txtFileName->setText(QFileInfo(path).fileName());
    } catch (const data::exchange::ReadError& e) {
        // The earlier file is dropped too. Otherwise Import would run on it while the user
        // believes the refused one was meant.
        file_.reset();
        txtFileName->clear();
        // With file_ empty this clears the boxes and both options, before the message comes up.
        showHeader();
        importreport::fileRefused(e);
        return;
    }
    showHeader();
}

void frmImport::showHeader() {
    // Without a file a default header stands in, so the same lines that fill the boxes also empty
    // them.
    const data::exchange::Header header = file_ ? file_->header : data::exchange::Header{};
    const auto dateText = [](const QDate& date) {
        // The fifth of March 2024 reads 05.03.2024; an invalid date gives an empty box.
        return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
    };
    // Both options test file_ first. With a file exactly one is set; without the test, a default
    // header would set one as well.
    optDa->setChecked(file_ && header.esteCentru);
    optNu->setChecked(file_ && !header.esteCentru);
    txtCodSocietate->setText(header.codCC);
    txtDeLa->setText(dateText(header.dataInceput));
    txtPanaLa->setText(dateText(header.dataSfarsit));
}

void frmImport::cmdImport_Click() {
    if (!file_) {
        controls::AfiseazaMesaj(QStringLiteral("Selectati fisierul pentru import"),
                                platform::kMsgExclamation);
        return;
    }
    // A starting value that keeps the window open; run() replaces it.
    ImportOutcome outcome = ImportOutcome::Error;
    {
        // The inner block limits the wait cursor to the import itself, so it is gone before the
        // dialog closes.
        const platform::WaitCursor wait;
        outcome = HeadOfficeImport(connection_, *file_).run();
    }
    // Imported and Failed both end the dialog. After any other outcome it stays open with the file
    // still chosen, so the user can try again or pick another.
    if (outcome == ImportOutcome::Imported || outcome == ImportOutcome::Failed) accept();
}

}  // namespace shell
