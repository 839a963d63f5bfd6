#include "shell/BranchExport.h"

#include <QDir>
#include <QFile>

#include "controls/AfiseazaMesaj.h"
#include "data/ExchangeFile.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/Transaction.h"

namespace shell {

namespace {

namespace ex = data::exchange;
using platform::db::Connection;
using platform::db::Params;

// The period's days whole, a line with a time of day on the last one included.
const QString kInPeriod = QStringLiteral(" WHERE DATAINR >= ? AND DATAINR < ?");
const QString kLinesOfPeriod = QStringLiteral("SELECT * FROM Vu_LINII") + kInPeriod +
                               QStringLiteral(" ORDER BY DATAINR, rowid");
const QString kExported = QStringLiteral("E");

Params period(const ExportRequest& request) { return {request.start, request.end.addDays(1)}; }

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
        d.tables.push_back(
            Recordset2XMLNode(connection, ex::kLinii, kLinesOfPeriod, period(request)));
    d.tables.push_back(
        Recordset2XMLNode(connection, ex::kCC, QStringLiteral("SELECT * FROM vu_cc")));
    d.tables.push_back(
        Recordset2XMLNode(connection, ex::kJurnale, QStringLiteral("SELECT * FROM Vu_JUR")));
    return d;
}

// Writes the file whole or not at all, its folder synced; returns its path.
QString writeDocument(const ExportRequest& request, const ex::Document& document) {
    const QString folder = exportFolder(request.databasesFolder, request.companyCode);
    if (!QDir().mkpath(folder))
        throw platform::Error(platform::kErrFileAccess,
                              QStringLiteral("Path/File access error: ") + folder);
    const QString path = QDir(folder).filePath(exportFileName(request.moment));
    ex::writeFile(path, document);
    platform::db::syncFolder(folder);
    return path;
}

// Marks the lines of the period 'E', in the caller's write transaction, when they are still
// the lines written; false, with nothing marked, when one was added, changed or removed since.
bool markExported(Connection& connection, const ExportRequest& request, const ex::Rowset& written) {
    if (ex::rowsetOfQuery(connection, kLinesOfPeriod, period(request)).rows != written.rows)
        return false;
    Params params{kExported};
    const Params dates = period(request);
    params.insert(params.end(), dates.begin(), dates.end());
    connection.execute(QStringLiteral("UPDATE Vu_LINII SET CodIE = ?") + kInPeriod, params);
    return true;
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

bool GenerateXML(const ExportRequest& request, Connection& connection,
                 const std::function<void()>& afterReading) {
    QString written;
    try {
        if (!request.headOffice && periodExportedBefore(connection, request)) {
            const QString question = QStringLiteral("Ati mai facut export in intervalul: ") +
                                     ex::headerDateText(request.start) + QStringLiteral(" - ") +
                                     ex::headerDateText(request.end);
            if (controls::AfiseazaMesaj(question, platform::kMsgYesNo) == platform::kAnswerNo)
                return false;
        }
        ex::Document d;
        {
            platform::db::Transaction snapshot(connection, platform::db::Transaction::Mode::Read);
            d = document(connection, request);
            if (afterReading) afterReading();
        }
        written = writeDocument(request, d);
        if (request.headOffice) return true;
        platform::db::Transaction transaction(connection);
        if (!markExported(connection, request, *d.table(ex::kLinii))) {
            QFile::remove(written);
            controls::AfiseazaMesaj(
                QStringLiteral("Inregistrarile din interval s-au modificat in timpul exportului; "
                               "nu am exportat nimic. Reluati exportul."),
                platform::kMsgExclamation);
            return false;
        }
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
