#include "shell/BranchExport.h"

#include <QDir>
#include <QFile>

#include "controls/AfiseazaMesaj.h"
#include "data/ExchangeFile.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/Transaction.h"

namespace shell {

namespace {

namespace ex = data::exchange;
using platform::db::Connection;
using platform::db::Params;

const QString kInPeriod = QStringLiteral(" WHERE DATAINR >= ? AND DATAINR <= ?");
const QString kExported = QStringLiteral("E");

Params period(const ExportRequest& request) { return {request.start, request.end}; }

// One table element of the file: the rows of the statement.
ex::Table Recordset2XMLNode(Connection& connection, const QString& name, const QString& sql,
                            const Params& params = {}) {
    return ex::Table{name, ex::rowsetOfQuery(connection, sql, params)};
}

bool periodExportedBefore(Connection& connection, const ExportRequest& request) {
    Params params = period(request);
    params.push_back(kExported);
    return !connection
                .scalar(QStringLiteral("SELECT 1 FROM Vu_LINII") + kInPeriod +
                            QStringLiteral(" AND CodIE = ? LIMIT 1"),
                        params)
                .isNull();
}

ex::Document document(Connection& connection, const ExportRequest& request) {
    ex::Document d;
    d.header = {request.companyCode, request.start, request.end, request.chartKind,
                request.headOffice};
    d.tables.push_back(
        Recordset2XMLNode(connection, ex::kTerti, QStringLiteral("SELECT * FROM Vu_TER")));
    d.tables.push_back(
        Recordset2XMLNode(connection, ex::kPlanConturi, QStringLiteral("SELECT * FROM vu_PC")));
    if (!request.headOffice)
        d.tables.push_back(Recordset2XMLNode(connection, ex::kLinii,
                                             QStringLiteral("SELECT * FROM Vu_LINII") + kInPeriod,
                                             period(request)));
    d.tables.push_back(
        Recordset2XMLNode(connection, ex::kCC, QStringLiteral("SELECT * FROM vu_cc")));
    d.tables.push_back(
        Recordset2XMLNode(connection, ex::kJurnale, QStringLiteral("SELECT * FROM Vu_JUR")));
    return d;
}

// Writes the file whole or not at all; returns its path.
QString writeDocument(const ExportRequest& request, const ex::Document& document) {
    const QString folder = exportFolder(request.databasesFolder, request.companyCode);
    if (!QDir().mkpath(folder))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + folder);
    const QString path = QDir(folder).filePath(exportFileName(request.moment));
    ex::writeFile(path, document);
    return path;
}

void markExported(Connection& connection, const ExportRequest& request) {
    Params params{kExported};
    const Params dates = period(request);
    params.insert(params.end(), dates.begin(), dates.end());
    connection.execute(QStringLiteral("UPDATE Vu_LINII SET CodIE = ?") + kInPeriod, params);
}

}  // namespace

QString exportFolder(const QString& databasesFolder, const QString& companyCode) {
    return QDir(QDir(databasesFolder).filePath(QStringLiteral("Export"))).filePath(companyCode) +
           QLatin1Char('/');
}

QString exportFileName(const QDateTime& moment) {
    return QStringLiteral("Export") + moment.toString(QStringLiteral("dd.MM.yyyy - hh.mm.ss")) +
           QStringLiteral(".xml");
}

bool GenerateXML(const ExportRequest& request, Connection& connection) {
    QString written;
    try {
        if (!request.headOffice && periodExportedBefore(connection, request)) {
            const QString question = QStringLiteral("Ati mai facut export in intervalul: ") +
                                     ex::headerDateText(request.start) + QStringLiteral(" - ") +
                                     ex::headerDateText(request.end);
            if (controls::AfiseazaMesaj(question, platform::kMsgYesNo) == platform::kAnswerNo)
                return false;
        }
        platform::db::Transaction transaction(connection);
        const ex::Document d = document(connection, request);
        written = writeDocument(request, d);
        if (!request.headOffice) markExported(connection, request);
        transaction.commit();
        return true;
    } catch (const platform::Error& e) {
        if (!written.isEmpty()) QFile::remove(written);
        controls::AfiseazaEroare(e, QStringLiteral("GenerateXML"), platform::ObjectKind::Form,
                                 QStringLiteral("frmExport"));
        return false;
    }
}

}  // namespace shell
