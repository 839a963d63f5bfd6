#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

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
    int chartKind = 0;        // TipPlanConturi
    bool headOffice = false;  // EsteSocietateCentru: no journal lines, nothing marked
    QDateTime moment;         // names the file; a file of the same name is replaced
};

// Writes exportFolder()/exportFileName() with the partners, accounts, cost centres, journals
// and, for a branch, the journal lines dated in the period. When lines of the period are
// already marked 'E' it first asks "Ati mai facut export in intervalul: <start> - <end>"
// (Yes/No); No ends it with nothing written or marked. The tables are read, the file written
// whole (a temporary file renamed into place) and the lines read marked 'E' in one transaction
// on `connection`, committed last: on any failure the transaction is rolled back, a file
// already renamed into place is removed, the error is shown as the standard report of
// GenerateXML in frmExport, and the result is false. True when the file was written.
bool GenerateXML(const ExportRequest& request, platform::db::Connection& connection);

}  // namespace shell
