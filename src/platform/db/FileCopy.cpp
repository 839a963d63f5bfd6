// Whole-file copies and the replacement of one file by another.
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

#include "platform/Error.h"
#include "platform/FileSafety.h"
#include "platform/TemporaryFile.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/Handle.h"

namespace platform::db {

namespace {

[[noreturn]] void raisePathError(const QString& path, const QString& reason) {
    raiseError(
        kErrFileAccess,
        QStringLiteral("Path/File access error: ") + path +
            (reason.isEmpty() ? QString() : QStringLiteral(" (") + reason + QLatin1Char(')')));
}

// Copies every page of `source` into the new or empty file `path`.
void writeSnapshot(sqlite3* source, const QString& path) {
    const PrivateHandle target = openPrivate(path, false);
    // The file is a temporary one until renamed: it needs no journal while being filled.
    runPrivate(target.get(), "PRAGMA journal_mode=OFF");
    sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
    if (!backup) raiseSqlite(target.get(), sqlite3_errcode(target.get()));
    const int step = sqlite3_backup_step(backup, -1);
    const int finish = sqlite3_backup_finish(backup);
    if (finish != SQLITE_OK) raiseSqlite(target.get(), finish);
    if (step != SQLITE_DONE) raiseSqlite(nullptr, step);
    // A snapshot of a file in write-ahead-log mode says so in its header: made a single file
    // again, it can be read without creating companion files beside it.
    runPrivate(target.get(), "PRAGMA journal_mode=DELETE");
}

// Where a copy into targetPath is written until complete: the hidden folder kPartialFolder
// beside it, made when missing (a missing parent leaves TemporaryFile to report the failure).
QString partialStem(const QString& targetPath) {
    const QFileInfo target(targetPath);
    const QDir folder = target.absoluteDir();
    folder.mkdir(kPartialFolder);
    return folder.filePath(kPartialFolder + QLatin1Char('/') + target.fileName());
}

std::filesystem::path fsPath(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void backupDatabase(const QString& sourcePath, const QString& targetPath) {
    const PrivateHandle source = openPrivate(sourcePath, true);
    backupDatabase(source.get(), targetPath);
}

void backupDatabase(sqlite3* source, const QString& targetPath) {
    const files::TemporaryFile partial(partialStem(targetPath));
    writeSnapshot(source, partial.fileName());
    syncFile(partial.fileName());
    syncFolder(QFileInfo(files::renameToFreeName(partial.fileName(), targetPath)).absolutePath());
}

void snapshotInto(const QString& sourcePath, const QString& emptyFile) {
    writeSnapshot(openPrivate(sourcePath, true).get(), emptyFile);
}

void replaceFile(const QString& replacement, const QString& target) {
    files::copyAccessRights(target, replacement);
    syncFile(replacement);
    std::error_code error;
    std::filesystem::rename(fsPath(replacement), fsPath(target), error);
    if (error) raisePathError(target, QString::fromStdString(error.message()));
    syncFolder(QFileInfo(target).absolutePath());
}

}  // namespace platform::db
