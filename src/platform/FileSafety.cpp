#include "platform/FileSafety.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Error.h"

namespace platform::files {

namespace {

[[noreturn]] void raiseAccess(const QString& path, const QString& reason) {
    throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + path +
                                    QStringLiteral(" (") + reason + QLatin1Char(')'));
}

constexpr int kNumberedNames = 9999;

// `to` names the file `from` names already: a link made whose answer was lost and asked again.
bool linkedAlready(const QByteArray& from, const QByteArray& to) {
    struct stat first {};
    struct stat second {};
    return ::stat(from.constData(), &first) == 0 && ::stat(to.constData(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Gives the file `from` the name `to`, or answers false when a file has that name: a rename that
// refuses an existing name or, where the file system has none, a second link to the file and
// the removal of the first name. Never replaces a file.
bool renameUnlessTaken(const QByteArray& from, const QByteArray& to, const QString& target) {
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EEXIST) return false;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        raiseAccess(target, QString::fromLocal8Bit(strerror(errno)));
    if (::link(from.constData(), to.constData()) != 0) {
        if (errno != EEXIST) raiseAccess(target, QString::fromLocal8Bit(strerror(errno)));
        if (!linkedAlready(from, to)) return false;
    }
    ::unlink(from.constData());
    return true;
}

bool changeOwner(const QByteArray& path, uid_t owner, gid_t group) {
    return ::chown(path.constData(), owner, group) == 0;
}

}  // namespace

QString safeFileName(const QString& text) {
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString name = text;
    bool leading = true;
    for (QChar& ch : name) {
        leading = leading && ch == QLatin1Char('.');
        if (leading || forbidden.contains(ch) || ch.category() == QChar::Other_Control)
            ch = QLatin1Char('_');
    }
    return name;
}

QString renameToFreeName(const QString& file, const QString& target) {
    const QString suffix = QFileInfo(target).suffix();
    const QString stem = suffix.isEmpty() ? target : target.chopped(suffix.size() + 1);
    const QString extension = target.mid(stem.size());
    const QByteArray from = QFile::encodeName(file);
    for (int n = 1; n <= kNumberedNames; ++n) {
        const QString name =
            n == 1 ? target : stem + QLatin1Char('_') + QString::number(n) + extension;
        if (renameUnlessTaken(from, QFile::encodeName(name), name)) return name;
    }
    raiseAccess(target, QStringLiteral("every numbered name is taken"));
}

void copyAccessRights(const QString& model, const QString& file) {
    struct stat rights {};
    if (::stat(QFile::encodeName(model).constData(), &rights) != 0) return;
    const QByteArray path = QFile::encodeName(file);
    // The owner before the mode: a change of owner clears the set-id bits.
    if (!changeOwner(path, rights.st_uid, rights.st_gid))
        changeOwner(path, static_cast<uid_t>(-1), rights.st_gid);
    if (::chmod(path.constData(), rights.st_mode & 07777) != 0)
        raiseAccess(file, QString::fromLocal8Bit(strerror(errno)));
}

}  // namespace platform::files
