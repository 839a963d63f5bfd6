#pragma once

#include <QDateTime>
#include <QString>

namespace data {

// The backup file name of the open company: the first 10 characters of DenumireSocietate,
// "_", NumeBazaDate without ".mdb", "_", the moment as "dd.MM.yyyy_hh.mm", ".mdb"; made a safe
// file name (files::safeFileName), so a company name never leads out of the backup folder.
QString GetNumeFisierSalvare(const QDateTime& moment = QDateTime::currentDateTime());

// Writes a consistent copy of the open company file (CaleBazeDate + NumeBazaDate) to
// targetPath, with SQLite's online backup, even while other program instances have the file
// open. Never replaces a file: when one has that name, the copy takes the name with "_2", "_3",
// ... before ".mdb" (platform::db::backupDatabase). Never leaves a partial file among the copies;
// raises platform::Error on failure.
void CopiazaBazaDate(const QString& targetPath);

}  // namespace data
