#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <cstddef>
#include <functional>

#include "platform/db/Connection.h"

// The branch export apart from its window: writes the company's exchange file
// (data/ExchangeFile.h) and marks the exported journal lines.
namespace shell {

// The folder of a company's exchange files: <databases folder>/Export/<company code>/.
QString exportFolder(const QString& databasesFolder, const QString& companyCode);
// The file name for a moment: "Export05.03.2024 - 14.07.09.xml".
QString exportFileName(const QDateTime& moment);

struct ExportRequest {
    QString databasesFolder;  // CaleBazeDate
    QString companyCode;      // GetCodSocietate
    QDate start;              // first and last day of the period, both included
    QDate end;
    int chartKind = 0;                 // TipPlanConturi
    bool headOffice = false;           // EsteSocietateCentru: no journal lines, nothing marked
    QDateTime moment;                  // names the file; a file of the same name is replaced
    std::size_t marksPerWrite = 2000;  // lines marked in one write transaction
};

// Writes exportFolder()/exportFileName() with the partners, accounts, cost centres, journals
// and, for a branch, the journal lines dated in the period (its last day whole). When lines of
// the period are already marked 'E' it first asks "Ati mai facut export in intervalul: <start>
// - <end>" (Yes/No); No ends it with nothing written or marked. The tables are read in one read
// transaction (a snapshot: other instances go on writing), then `afterReading` runs (tests
// write there as another instance), the file is written whole (a temporary file renamed into
// place, the folder synced), and only then the lines are marked 'E', `marksPerWrite` at a time
// in short write transactions (`betweenWrites` runs between them), each chunk provided its
// lines are still those of the file. When one was added, changed or removed meanwhile, the
// marks made are taken back, the file is removed, the user is told to export again and the
// result is false. On any failure the marks made are taken back, a file already in place is
// removed, the error is shown as the standard report of GenerateXML in frmExport, and the
// result is false. True when the file was written.
bool GenerateXML(const ExportRequest& request, platform::db::Connection& connection,
                 const std::function<void()>& afterReading = {},
                 const std::function<void()>& betweenWrites = {});

}  // namespace shell
