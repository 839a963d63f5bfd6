#include "shell/RestoreLogic.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include "controls/AfiseazaMesaj.h"
#include "data/Backup.h"
#include "data/CompanyFiles.h"
#include "data/LoginState.h"
#include "data/SessionRegistry.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Files.h"
#include "platform/MessageCodes.h"
#include "platform/WaitCursor.h"
#include "platform/db/Connection.h"
#include "platform/db/FileMaintenance.h"
#include "shell/BackupFolder.h"
#include "shell/CompanyFileLock.h"

namespace shell {

namespace {

constexpr long kErrNotCompany = 3343;

void reportError(const platform::Error& e, const QString& procedure, int line) {
    controls::AfiseazaMesaj(
        platform::designerErrorReport(e, procedure, QStringLiteral("frmImport"), line));
}

[[noreturn]] void raiseNotCompany(const QString& path) {
    throw platform::Error(kErrNotCompany,
                          QStringLiteral("Fisierul ") + path +
                              QStringLiteral(" nu este baza de date a unei societati !"));
}

bool isSqliteFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(16) == QByteArray("SQLite format 3", 16);
}

// Copies the backup to `copyPath` and makes the copy ready to become the company file.
void prepareCopy(const QString& backupPath, const QString& copyPath) {
    if (!isSqliteFile(backupPath)) raiseNotCompany(backupPath);
    platform::db::backupDatabase(backupPath, copyPath);
    platform::db::Connection copy(copyPath);
    if (!copy.hasTable(QStringLiteral("Vu_Info"))) raiseNotCompany(backupPath);
    // The programs that had the file open when it was saved have not opened this copy.
    if (copy.hasTable(QStringLiteral("tmp_Sesiuni")))
        copy.execute(QStringLiteral("DELETE FROM tmp_Sesiuni"));
}

// A name in the backup folder that no file has yet, for the copy kept before a restore.
QString safetyCopyPath() {
    const QString folder = makeBackupFolder();
    const QString stem =
        data::GetNumeFisierSalvare().chopped(4) + QStringLiteral("_inainte_de_restaurare");
    QString path = folder + stem + QStringLiteral(".mdb");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder + stem + QLatin1Char('_') + QString::number(n) + QStringLiteral(".mdb");
    return path;
}

QString restoreFilter() {
    return QStringLiteral("[Baza de date].mdb (*") + data::companyFileStem() +
           QStringLiteral("*.mdb)");
}

}  // namespace

std::optional<BackupChoice> chooseBackup() {
    try {
        BackupChoice choice{backupFolder(), QString()};
        if (!QFileInfo(choice.folder).isDir()) {
            controls::AfiseazaMesaj(QStringLiteral("Nu exista directorul cu salvarile!"),
                                    platform::kMsgExclamation);
            makeBackupFolder();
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
    QTemporaryFile copy(companyPath + QStringLiteral(".restaurare.XXXXXX"));
    if (!copy.open())
        throw platform::Error(platform::kErrFileAccess, QStringLiteral("Nu se poate scrie in ") +
                                                            QFileInfo(companyPath).absolutePath());
    copy.close();
    prepareCopy(backupPath, copy.fileName());

    CompanyFileLock lock(companyPath);
    lock.file().backupTo(safetyCopyPath());
    lock.file().replaceWith(copy.fileName());
    lock.release();
    data::registerThisSession(companyPath, data::NumeUtilizator);
}

}  // namespace shell
