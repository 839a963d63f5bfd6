/*
 * Lets the user pick a backup and puts it in place of the company file. chooseBackup supplies the
 * path, restoreChosenBackup checks it and reports the outcome, and restoreCompanyFile does the
 * exchange. The backup itself is not what gets installed: a copy is made, tested and cleared of
 * old sessions first, and only then is the company file locked, saved aside and replaced. Helpers
 * signal a refusal by throwing, and the two functions called for the form turn that into a
 * message.
 */
#include "shell/RestoreLogic.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include "controls/AfiseazaMesaj.h"
#include "data/Backup.h"
#include "data/BackupFolder.h"
#include "data/CompanyFiles.h"
#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/MessageCodes.h"
#include "platform/TemporaryFile.h"
#include "platform/WaitCursor.h"
#include "platform/db/FileMaintenance.h"
#include "shell/CompanyFileLock.h"

namespace shell {

namespace {

// Shared by both refusals below, which differ only in their text.
constexpr long kErrNotCompany = 3343;

// The tables every company file has, whatever its structure revision.
const char* const kCoreTables[] = {"Vu_Info", "vu_PAR", "UTILIZATORI", "Vu_LINII"};

void reportError(const platform::Error& e, const QString& procedure, int line) {
    controls::AfiseazaMesaj(
        platform::designerErrorReport(e, procedure, QStringLiteral("frmRestaurare"), line));
}

[[noreturn]] void raiseNotCompany(const QString& path) {
    throw platform::Error(kErrNotCompany,
                          QStringLiteral("Fisierul ") + path +
                              QStringLiteral(" nu este baza de date a unei societati !"));
}

[[noreturn]] void raiseDamaged(const QString& path) {
    throw platform::Error(kErrNotCompany,
                          QStringLiteral("Fisierul ") + path +
                              QStringLiteral(" este deteriorat si nu poate fi restaurat !"));
}

// The header is 15 characters plus a zero byte, so the length 16 is given explicitly to include
// that byte. A file that is shorter or cannot be opened also counts as not SQLite.
bool isSqliteFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// The result arrives as text, hence the comparison with "0". Letter case is ignored, and a view of
// the same name does not count.
bool hasTable(sqlite3* db, const char* table) {
    return platform::db::runPrivate(db,
                                    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND "
                                    "name = ? COLLATE NOCASE",
                                    QLatin1String(table)) != QLatin1String("0");
}

// Makes the copy at `copyPath` ready to become the company file, or refuses the backup.
void checkAndClearCopy(const QString& backupPath, const QString& copyPath) {
    const platform::db::PrivateHandle copy = platform::db::openPrivate(copyPath, false);
    for (const char* table : kCoreTables)
        if (!hasTable(copy.get(), table)) raiseNotCompany(backupPath);
    // The name columns' indexes use RO_NOCASE, which the private handle has.
    if (platform::db::runPrivate(copy.get(), "PRAGMA integrity_check(1)") != QLatin1String("ok"))
        raiseDamaged(backupPath);
    // The programs that had the file open when it was saved have not opened this copy.
    if (hasTable(copy.get(), "tmp_Sesiuni"))
        platform::db::runPrivate(copy.get(), "DELETE FROM tmp_Sesiuni");
}

bool isDamage(const platform::Error& e) {
    // SQLite keeps the primary code in the low byte of an extended one: 267 & 0xff is 11,
    // SQLITE_CORRUPT. The refusals raised here have number 3343, whose low byte is 15, so they are
    // not mistaken for damage.
    const long primary = e.number() & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Copies the backup to `copyPath` and makes the copy ready to become the company file: a
// file that is no company file, or whose pages are damaged, is refused.
void prepareCopy(const QString& backupPath, const QString& copyPath) {
    // Tested before SQLite opens the file, so a file of another kind is refused without a snapshot
    // being tried.
    if (!isSqliteFile(backupPath)) raiseNotCompany(backupPath);
    try {
        platform::db::snapshotInto(backupPath, copyPath);
        checkAndClearCopy(backupPath, copyPath);
    } catch (const platform::Error& e) {
        // Damage can surface as a database error while copying or reading, before the integrity
        // check gives its verdict; it then gets the same message. Other errors, including the
        // refusals, go on unchanged.
        if (isDamage(e)) raiseDamaged(backupPath);
        throw;
    }
}

// The name in the backup folder of the copy kept before a restore; a copy never replaces a
// file of that name.
QString safetyCopyPath() {
    // Drops the last four characters, the length of ".mdb", so that the suffix comes before the
    // extension: "x.mdb" becomes "x_inainte_de_restaurare.mdb".
    return data::makeBackupFolder() + data::GetNumeFisierSalvare().chopped(4) +
           QStringLiteral("_inainte_de_restaurare.mdb");
}

QString restoreFilter() {
    return QStringLiteral("[Baza de date].mdb (*") + data::companyFileStem() +
           QStringLiteral("*.mdb)");
}

}  // namespace

// A cancelled dialog still gives a choice, with the folder set and fullPath empty; nullopt means
// that an error was reported.
std::optional<BackupChoice> chooseBackup() {
    try {
        BackupChoice choice{data::backupFolder(), QString()};
        if (!QFileInfo(choice.folder).isDir()) {
            controls::AfiseazaMesaj(QStringLiteral("Nu exista directorul cu salvarile!"),
                                    platform::kMsgExclamation);
            data::makeBackupFolder();
            // For this call the dialog starts in the database folder instead of the missing backup
            // folder.
            choice.folder = data::CaleBazeDate;
        }
        const QString chosen = platform::Dialogs::instance().openFileName(
            QStringLiteral("Restaurare baza de date"), choice.folder, restoreFilter());
        if (!chosen.isEmpty()) {
            choice.fullPath = chosen;
            choice.folder = QFileInfo(chosen).absolutePath();
        }
        return choice;
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdGetSourceSpec1_Click"), 0);
        return std::nullopt;
    }
}

bool restoreChosenBackup(const QString& fileText, const QString& fullPath) {
    // Counts the steps so that the error report can tell which one failed: 3, for example, is the
    // restore itself.
    int line = 0;
    try {
        line = 1;
        if (fileText.isEmpty()) {
            platform::Dialogs::instance().standardMessage(
                QStringLiteral("Trebuie sa alegeti un fisier!"), platform::kMsgExclamation,
                QStringLiteral("Atentie..."));
            return false;
        }
        line = 2;
        if (!QFileInfo::exists(fullPath)) {
            controls::AfiseazaMesaj(
                QStringLiteral("Fisierul: ") + fullPath + QStringLiteral(" nu exista!"),
                platform::kMsgExclamation);
            return false;
        }
        line = 3;
        {
            // The inner block ends the wait cursor before the success message appears.
            const platform::WaitCursor wait;
            restoreCompanyFile(platform::files::findNoCase(data::CaleBazeDate, data::NumeBazaDate),
                               fullPath);
        }
        line = 4;
        controls::AfiseazaMesaj(QStringLiteral("Restaurare cu succes a bazei de date"));
        return true;
    } catch (const platform::Error& e) {
        reportError(e, QStringLiteral("cmdOK_Click"), line);
        return false;
    }
}

void restoreCompanyFile(const QString& companyPath, const QString& backupPath) {
    // Declared before the lock, so it is destroyed after it and the temporary file outlasts the
    // replacement.
    const platform::files::TemporaryFile copy(companyPath + QStringLiteral(".restaurare"));
    // Done before locking: a refused backup leaves the company file untouched.
    prepareCopy(backupPath, copy.fileName());

    CompanyFileLock lock(companyPath);
    // The safety copy comes first; if it fails, the error leaves the function before anything is
    // replaced.
    lock.file().backupTo(safetyCopyPath());
    lock.file().replaceWith(copy.fileName());
    lock.release();
    // The sessions stored in the copy were deleted, so the running program has to be entered again
    // in the restored file.
    data::registerThisSession(companyPath, data::NumeUtilizator);
}

}  // namespace shell
