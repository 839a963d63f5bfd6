#include "platform/TemporaryFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStringList>
#include <QSysInfo>
#include <cerrno>
#include <cstring>

#include "platform/Error.h"
#include "platform/FileSafety.h"

namespace platform::files {

namespace {

// New names tried before giving up: one is lost only when a cleaner takes the new file for an
// abandoned one in the instant before it is locked.
constexpr int kTemporaryNameAttempts = 8;

[[noreturn]] void raiseTemporaryFailure(const QString& folder, const QString& reason) {
    throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + folder +
                                    QStringLiteral(" (") + reason + QLatin1Char(')'));
}

// The files SQLite may leave beside a database: its journal, its log and their shared memory.
const QStringList& companionSuffixes() {
    static const QStringList suffixes{QStringLiteral("-journal"), QStringLiteral("-wal"),
                                      QStringLiteral("-shm")};
    return suffixes;
}

// What follows the stem in a temporary file's name: computer, process id, random characters;
// captures the suffix of a companion file SQLite may leave beside one.
const QRegularExpression& temporaryNameSuffix() {
    static const QRegularExpression suffix(
        QStringLiteral("\\.~[^~]+\\.\\d{1,10}\\.[A-Za-z0-9]{6}(%1)?$")
            .arg(companionSuffixes().join(QLatin1Char('|'))));
    return suffix;
}

QString randomNameCharacters() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < 6; ++i)
        text += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]);
    return text;
}

// The lock of a file being written: its first byte, held by the open file description, so that
// neither SQLite's locks (far beyond it) nor the closing of another descriptor release it.
int lockFirstByte(int fd, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &lock);
}

bool namesOpenFile(const QByteArray& path, int fd) {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Removes the temporary file `path`, and its companion files, when nobody holds it locked. The
// read lock is granted only when no writer holds its lock, and while it is held no writer can
// take one.
void removeIfAbandoned(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    if (lockFirstByte(fd, F_RDLCK) == 0 && namesOpenFile(name, fd)) {
        ::unlink(name.constData());
        for (const QString& suffix : companionSuffixes()) QFile::remove(path + suffix);
    }
    ::close(fd);
}

void removeAbandonedTemporaries(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = temporaryNameSuffix().match(name);
        if (!match.hasMatch()) continue;
        const QString path = dir.filePath(name);
        if (match.captured(1).isEmpty())
            removeIfAbandoned(path);
        else if (!QFileInfo::exists(path.chopped(match.capturedLength(1))))
            QFile::remove(path);  // a companion whose file has gone; else it goes with its file
    }
}

}  // namespace

TemporaryFile::TemporaryFile(const QString& stem) {
    const QString folder = QFileInfo(stem).absolutePath();
    removeAbandonedTemporaries(folder);
    const QString prefix = stem + QStringLiteral(".~") + safeFileName(QSysInfo::machineHostName()) +
                           QLatin1Char('.') + QString::number(QCoreApplication::applicationPid()) +
                           QLatin1Char('.');
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        const QString path = prefix + randomNameCharacters();
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            raiseTemporaryFailure(folder, QString::fromLocal8Bit(strerror(errno)));
        }
        // On a file system without locks the file stays unlocked: nobody can test it there.
        const bool cleanerHoldsIt =
            lockFirstByte(fd, F_WRLCK) != 0 && (errno == EAGAIN || errno == EACCES);
        if (!cleanerHoldsIt && namesOpenFile(name, fd)) {
            path_ = path;
            fd_ = fd;
            return;
        }
        ::close(fd);  // a cleaner took it for abandoned before it was locked, and removes it
    }
    raiseTemporaryFailure(folder, QStringLiteral("no new temporary file"));
}

TemporaryFile::~TemporaryFile() {
    const QByteArray name = QFile::encodeName(path_);
    if (namesOpenFile(name, fd_)) ::unlink(name.constData());
    ::close(fd_);
}

}  // namespace platform::files
