/*
 * Finds the program's folder, looks up names whatever their case and reads whole files. Folders
 * pass through withSlash, so a name can be appended directly.
 */
#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Error.h"

namespace platform::files {

namespace {

// An empty folder stays empty: a slash would turn a relative path into one from the root.
QString withSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

}  // namespace

QString programFolder() {
    const QString overridden = qEnvironmentVariable("DURESKA_PROGRAM_DIR");
    if (!overridden.isEmpty()) return withSlash(QDir(overridden).absolutePath());
    return withSlash(QCoreApplication::applicationDirPath());
}

// The exact name wins; otherwise the first entry differing only in case. With no match the path
// asked for is returned, so the caller must still test that it exists.
QString findNoCase(const QString& folder, const QString& name) {
    const QString base = withSlash(folder);
    if (QFileInfo::exists(base + name)) return base + name;
    const QStringList entries =
        QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return base + entry;
    return base + name;
}

bool existsNoCase(const QString& folder, const QString& name) {
    return QFileInfo::exists(findNoCase(folder, name));
}

QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    // Tested before opening, to tell a missing file from an unreadable one.
    if (!file.exists()) throw Error(kErrFileNotFound, QStringLiteral("File not found: ") + path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(kErrFileAccess, QStringLiteral("Path/File access error: ") + path);
    return file.readAll();
}

}  // namespace platform::files
