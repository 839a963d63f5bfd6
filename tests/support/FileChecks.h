#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QSysInfo>
#include <vector>

namespace testsupport {

// The permission bits, owner and group of a file.
struct FileRights {
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
    bool operator==(const FileRights&) const = default;
};

inline FileRights rightsOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
}

// Makes the file's mode 660 and, where this process may (a member of a second group, or the
// superuser), gives it a group other than its own; the rights it has then.
inline FileRights restrictRights(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    ::chmod(name.constData(), 0660);
    std::vector<gid_t> groups(static_cast<size_t>(::getgroups(0, nullptr)));
    groups.resize(static_cast<size_t>(::getgroups(static_cast<int>(groups.size()), groups.data())));
    groups.push_back(100);  // any group will do for the superuser
    for (const gid_t group : groups)
        if (group != rightsOf(path).group &&
            ::chown(name.constData(), static_cast<uid_t>(-1), group) == 0)
            break;
    return rightsOf(path);
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The id of a process of this computer that has ended.
inline qint64 endedProcessId() {
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForStarted();
    const qint64 pid = process.processId();
    process.waitForFinished();
    return pid;
}

// The name the program gives a temporary file of `stem` made by process `pid` of `computer`.
inline QString temporaryName(const QString& stem, qint64 pid,
                             const QString& computer = QSysInfo::machineHostName()) {
    return stem + QStringLiteral(".~") + computer + QLatin1Char('.') + QString::number(pid) +
           QStringLiteral(".a1B2c3");
}

// Holds `path` (made when missing) open and locked, as the writer of a copy does, on this
// computer or another, until this object ends.
class WriterLock {
public:
    explicit WriterLock(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;  // the whole file
        locked_ = fd_ >= 0 && ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    }
    ~WriterLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

    bool locked() const { return locked_; }

private:
    int fd_;
    bool locked_ = false;
};

}  // namespace testsupport
