/*
 * Takes and tests locks on single bytes of a file through fcntl. ByteLock keeps its descriptor
 * open for as long as the lock is to last, since closing it drops the lock; ByteLockProbe opens
 * the file separately and only asks. Both compare by inode through fileId().
 */
#include "platform/ByteLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Open-file-description locks: owned by the opening, not by the process.
struct flock oneByte(short type, qint64 offset) {
    // The empty braces also zero l_pid, which open-file-description locks require.
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = offset;
    range.l_len = 1;
    return range;
}

// Tries again when a signal interrupts the open. The umask can narrow 0666, which giveModelsBits()
// then corrects.
int openLockFile(const QString& path, int flags) {
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

void closeLockFile(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

qint64 openFileId(int fd) {
    struct stat file {};
    return fd >= 0 && ::fstat(fd, &file) == 0 ? static_cast<qint64>(file.st_ino) : 0;
}

// An empty lock file of this process's own gets the permission bits of `model`; a file of
// another owner keeps its own.
void giveModelsBits(int fd, const QString& model) {
    struct stat rights {};
    struct stat file {};
    if (::stat(QFile::encodeName(model).constData(), &rights) != 0 || ::fstat(fd, &file) != 0)
        return;
    if (file.st_size == 0 && (file.st_mode & 0777) != (rights.st_mode & 0777))
        ::fchmod(fd, rights.st_mode & 0777);
}

}  // namespace

ByteLock::~ByteLock() { release(); }

QString ByteLock::take(const QString& path, qint64 offset, const QString& model) {
    release();
    fd_ = openLockFile(path, O_RDONLY | O_CREAT);
    // A read lock is shared, so several holders can mark the same byte, and a read-only descriptor
    // is enough for it.
    struct flock range = oneByte(F_RDLCK, offset);
    if (fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &range) == 0) {
        giveModelsBits(fd_, model);
        return QString();
    }
    // Read before release(), because close() may change errno.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    release();
    return reason;
}

void ByteLock::release() { closeLockFile(fd_); }

qint64 ByteLock::fileId() const { return openFileId(fd_); }

ByteLockProbe::ByteLockProbe(const QString& path) {
    fd_ = openLockFile(path, O_RDONLY);
    missing_ = fd_ < 0 && errno == ENOENT;
}

ByteLockProbe::~ByteLockProbe() { closeLockFile(fd_); }

qint64 ByteLockProbe::fileId() const { return openFileId(fd_); }

ByteLockState ByteLockProbe::state(qint64 offset) const {
    if (missing_) return ByteLockState::Free;
    // Asks about a write lock because it conflicts with shared locks too; F_OFD_GETLK only reports
    // and takes nothing. The kernel sets l_type to F_UNLCK when nothing stands in the way.
    struct flock range = oneByte(F_WRLCK, offset);
    if (fd_ < 0 || ::fcntl(fd_, F_OFD_GETLK, &range) != 0) return ByteLockState::Unknown;
    return range.l_type == F_UNLCK ? ByteLockState::Free : ByteLockState::Held;
}

}  // namespace platform
