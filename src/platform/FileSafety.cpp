#include "platform/FileSafety.h"

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/Error.h"

namespace platform::files {

namespace {

[[noreturn]] void raiseAccess(const QString& path, const QString& reason) {
    throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + path +
                                    QStringLiteral(" (") + reason + QLatin1Char(')'));
}

QString thisComputer() { return safeFileName(QSysInfo::machineHostName()); }

// What follows the stem in a temporary file's name: computer, process id, random characters.
const QRegularExpression& temporarySuffix() {
    static const QRegularExpression suffix(
        QStringLiteral("\\.~([^~]+)\\.(\\d{1,10})\\.[A-Za-z0-9]{6}(-journal)?$"));
    return suffix;
}

bool isRunning(qint64 pid) {
    return pid > 0 && pid <= INT_MAX && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

void removeStaleTemporaries(const QString& folder) {
    const QString computer = thisComputer();
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = temporarySuffix().match(name);
        if (match.hasMatch() && match.captured(1).compare(computer, Qt::CaseInsensitive) == 0 &&
            !isRunning(match.captured(2).toLongLong()))
            QFile::remove(dir.filePath(name));  // one that cannot be removed waits for the next
    }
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

void openTemporary(QTemporaryFile& file, const QString& stem) {
    const QFileInfo info(stem);
    removeStaleTemporaries(info.absolutePath());
    file.setFileTemplate(stem + QStringLiteral(".~") + thisComputer() + QLatin1Char('.') +
                         QString::number(QCoreApplication::applicationPid()) +
                         QStringLiteral(".XXXXXX"));
    if (!file.open()) raiseAccess(info.absolutePath(), file.errorString());
    file.close();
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
