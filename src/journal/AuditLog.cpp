/*
 * Builds the pieces of an audit line and appends finished lines to the log, opening the file
 * afresh for each one.
 */
#include "journal/AuditLog.h"

#include <QFile>

#include "data/Registry.h"
#include "platform/Error.h"

namespace journal {

QString auditLinePrefix(const QDateTime& moment, const QString& user) {
    return moment.toString(QStringLiteral("dd.MM.yyyy_HH:mm:ss_")) + user;
}

QString auditNumber(long number) {
    return number < 0 ? QString::number(number) : QLatin1Char(' ') + QString::number(number);
}

void appendAuditLine(const QString& line) {
    QFile file(data::CitesteCaleBazeDate() + QStringLiteral("Dureska.txt"));
    const QByteArray bytes = line.toUtf8() + "\r\n";
    // The flush forces buffered bytes out here, so a write that fails late still raises the error
    // instead of passing unnoticed when the file closes.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size() ||
        !file.flush())
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + file.fileName());
}

}  // namespace journal
