#pragma once

#include <QDateTime>
#include <QString>

// The audit log "Dureska.txt": one line for each deleted, reopened or bulk-deleted note, in the
// databases folder; the program never reads it back.
namespace journal {

// "dd.MM.yyyy_HH:mm:ss_<user>": the beginning of every line of the log.
QString auditLinePrefix(const QDateTime& moment, const QString& user);

// A number as the log writes it: a blank in the place of the sign when it is not negative.
QString auditNumber(long number);

// Appends `line` and CR LF, in UTF-8, to the databases folder of the settings + "Dureska.txt"
// (the bare name, in the current folder, when no folder is set). Raises error 75 naming the file
// when it cannot be written; the caller reports it.
void appendAuditLine(const QString& line);

}  // namespace journal
