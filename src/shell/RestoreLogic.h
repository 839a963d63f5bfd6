#pragma once

#include <QString>
#include <optional>

// The rules of the restore window frmRestaurare.
namespace shell {

struct BackupChoice {
    QString folder;    // what the "Director:" box shows
    QString fullPath;  // the chosen file; empty when the dialog was cancelled
};

// Button "Cautare": the dialog "Restaurare baza de date", listing the backups of the open
// company ("*" + its file name without ".mdb" + "*.mdb"), starts in the backup folder; when
// that folder is missing, says so, makes it and starts in the databases folder. Errors are
// reported as the window's "cmdGetSourceSpec1_Click" and give no choice.
std::optional<BackupChoice> chooseBackup();

// Button "Ok": checks the choice (`fileText` is the "Fisier:" box, `fullPath` its tag) and
// restores the company file from it without asking; shows the outcome and reports errors
// (refusals included) as the window's "cmdOK_Click". True when the file was restored.
bool restoreChosenBackup(const QString& fileText, const QString& fullPath);

// Replaces the company file at companyPath with a copy of backupPath: the backup must be an
// SQLite file with the tables of every company file (Vu_Info, vu_PAR, UTILIZATORI, Vu_LINII),
// else it is refused as no company's file (3343), and its copy must pass SQLite's integrity
// check, else it is refused as damaged (3343); no other program instance nor other connection
// of this process may have the company file open (CompanyFileLock); a copy of the current file
// is kept in the backup folder; the replacement is written beside the company file as a
// temporary file (files::TemporaryFile), given the company file's mode and group and renamed
// over it, so a failure or refusal leaves the file as it was. The session rows of the backup
// are dropped and this instance's session is recorded in the restored file. Errors go to the
// caller.
void restoreCompanyFile(const QString& companyPath, const QString& backupPath);

}  // namespace shell
