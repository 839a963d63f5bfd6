/*
 * Exports a company's tables to an exchange file and, for a branch, marks the exported journal
 * lines. The tables and the rowids of the lines are read in one snapshot, the file is written from
 * that copy, and the marking comes last, so that no line is marked before its file is in place.
 * Because other instances may write in between, each chunk of lines is compared with the exported
 * copy before it is marked. If a comparison fails, the marks already made are undone and the file
 * is removed.
 */
#include "shell/BranchExport.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <limits>
#include <numeric>

#include "controls/AfiseazaMesaj.h"
#include "data/ExchangeFile.h"
#include "platform/Error.h"
#include "platform/MessageCodes.h"
#include "platform/db/FileMaintenance.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace shell {

namespace {

namespace ex = data::exchange;
using platform::db::Connection;
using platform::db::Params;

// The period's days whole, a line with a time of day on the last one included.
const QString kInPeriod = QStringLiteral(" WHERE DATAINR >= ? AND DATAINR < ?");
// Built from kInPeriod, which must stay defined above it. The ORDER BY has to match the one in
// rowidsOfPeriod, because row i of the file is paired with rowid i.
const QString kLinesOfPeriod = QStringLiteral("SELECT * FROM Vu_LINII") + kInPeriod +
                               QStringLiteral(" ORDER BY DATAINR, rowid");
// The period's lines in a range of rowids, in rowid order.
const QString kInRange =
    QStringLiteral(" WHERE rowid > ? AND rowid <= ? AND DATAINR >= ? AND DATAINR < ?");
// Its four placeholders are filled in this order: lower rowid, upper rowid, first day, day after
// the last.
const QString kLinesInRange =
    QStringLiteral("SELECT * FROM Vu_LINII") + kInRange + QStringLiteral(" ORDER BY rowid");
const QString kExported = QStringLiteral("E");

// The end is exclusive: a period of 1 to 31 March gives 1 March and 1 April, so a line at 18:00 on
// 31 March is included.
Params period(const ExportRequest& request) { return {request.start, request.end.addDays(1)}; }

// One table element of the file: the rows of the statement.
ex::Table Recordset2XMLNode(Connection& connection, const QString& name, const QString& sql,
                            const Params& params = {}) {
    return ex::Table{name, ex::rowsetOfQuery(connection, sql, params)};
}

// One marked line is enough for a yes. The mark is appended after the two dates because its
// placeholder comes third.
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
    // A head office file has no kLinii table, so only a branch may look that table up in the
    // document.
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
    // Syncing the folder before returning makes the new file name durable before any line is
    // marked as exported.
    platform::db::syncFolder(folder);
    return path;
}

// The rowids of the period's lines, in the order of the file's rows.
std::vector<qint64> rowidsOfPeriod(Connection& connection, const ExportRequest& request) {
    std::vector<qint64> rowids;
    for (platform::db::Recordset r =
             connection.query(QStringLiteral("SELECT rowid FROM Vu_LINII") + kInPeriod +
                                  QStringLiteral(" ORDER BY DATAINR, rowid"),
                              period(request));
         !r.eof(); r.moveNext())
        rowids.push_back(r.value(0).toInt64());
    return rowids;
}

// The file's lines of the period and their rowids, as read in the snapshot.
struct WrittenLines {
    // Refers to the rows inside the document, which must therefore outlive this struct.
    const ex::Rowset& rows;
    std::vector<qint64> rowids;
};

// Gives the lines their CodIE of the file back, `count` of them in rowid order (`order`), a
// chunk per write transaction.
void restoreMarks(Connection& connection, const ExportRequest& request, const WrittenLines& lines,
                  const std::vector<std::size_t>& order, std::size_t count) {
    const int codIE = lines.rows.columnIndex(QStringLiteral("CodIE"));
    // With 4500 lines and 2000 per write the chunks start at 0, 2000 and 4000, the last holding
    // 500. marksPerWrite must be above 0, or start would never advance.
    for (std::size_t start = 0; start < count; start += request.marksPerWrite) {
        platform::db::Transaction transaction(connection);
        for (std::size_t i = start; i < std::min(count, start + request.marksPerWrite); ++i)
            connection.execute(QStringLiteral("UPDATE Vu_LINII SET CodIE = ? WHERE rowid = ?"),
                               {lines.rows.rows[order[i]][codIE], lines.rowids[order[i]]});
        transaction.commit();
    }
}

// Marks the lines of the period 'E' a chunk at a time, each in a write transaction of its own
// (other instances wait for one chunk at most): the period's lines in a range of rowids, marked
// only while they are still those of the file. False when one was added, changed or removed
// meanwhile; the chunks marked before then get their marks back, as on an error.
bool markExported(Connection& connection, const ExportRequest& request, const WrittenLines& lines,
                  const std::function<void()>& betweenWrites) {
    // The file's rows are sorted by date, but chunks are ranges of rowids, so this holds row
    // indexes sorted by rowid: rowids 7, 3, 9 give 1, 0, 2.
    std::vector<std::size_t> order(lines.rowids.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return lines.rowids[a] < lines.rowids[b]; });
    const std::size_t chunk = request.marksPerWrite;
    std::size_t marked = 0;
    qint64 after = std::numeric_limits<qint64>::min();
    try {
        for (;;) {
            const std::size_t end = std::min(order.size(), marked + chunk);
            // The ranges leave no gap between them, so a line added since the snapshot shows up in
            // the range being checked. Rowids 3, 7, 9 in chunks of 2 give the ranges up to 7 and
            // from above 7 to the maximum. An empty period gives one range over everything, which
            // must still be empty.
            const qint64 upTo = end == order.size() ? std::numeric_limits<qint64>::max()
                                                    : lines.rowids[order[end - 1]];
            Params range{after, upTo};
            const Params dates = period(request);
            range.insert(range.end(), dates.begin(), dates.end());
            std::vector<std::vector<platform::Variant>> expected;
            for (std::size_t i = marked; i < end; ++i)
                expected.push_back(lines.rows.rows[order[i]]);
            bool same = false;
            {
                platform::db::Transaction transaction(connection);
                // Compares every column read, in rowid order on both sides. Sharing the
                // transaction with the UPDATE keeps other instances from changing a line between
                // the check and the mark.
                same = ex::rowsetOfQuery(connection, kLinesInRange, range).rows == expected;
                if (same) {
                    Params mark{kExported};
                    mark.insert(mark.end(), range.begin(), range.end());
                    connection.execute(QStringLiteral("UPDATE Vu_LINII SET CodIE = ?") + kInRange,
                                       mark);
                    transaction.commit();
                }
            }
            // The block above has closed its transaction by now, so restoreMarks can open its own.
            if (!same) {
                restoreMarks(connection, request, lines, order, marked);
                return false;
            }
            // Moves on only after the commit, so on an error restoreMarks covers exactly the
            // chunks that were written.
            marked = end;
            after = upTo;
            // Tested after the chunk, not before it, so that an empty period is also checked once.
            if (marked == order.size()) return true;
            if (betweenWrites) betweenWrites();
        }
    } catch (const platform::Error&) {
        restoreMarks(connection, request, lines, order, marked);
        throw;
    }
}

}  // namespace

QString exportFolder(const QString& databasesFolder, const QString& companyCode) {
    return QDir(QDir(databasesFolder).filePath(QStringLiteral("Export"))).filePath(companyCode) +
           QLatin1Char('/');
}

// hh without an AM/PM marker counts 24 hours. The time uses dots because Windows does not allow
// colons in file names.
QString exportFileName(const QDateTime& moment) {
    return QStringLiteral("Export") + moment.toString(QStringLiteral("dd.MM.yyyy - hh.mm.ss")) +
           QStringLiteral(".xml");
}

bool GenerateXML(const ExportRequest& request, Connection& connection,
                 const std::function<void()>& afterReading,
                 const std::function<void()>& betweenWrites) {
    // Stays empty until writeDocument returns, which tells the handler whether there is a file to
    // remove.
    QString written;
    try {
        // Asked before the snapshot begins, so no transaction is held open while the user decides.
        if (!request.headOffice && periodExportedBefore(connection, request)) {
            const QString question = QStringLiteral("Ati mai facut export in intervalul: ") +
                                     ex::headerDateText(request.start) + QStringLiteral(" - ") +
                                     ex::headerDateText(request.end);
            if (controls::AfiseazaMesaj(question, platform::kMsgYesNo) == platform::kAnswerNo)
                return false;
        }
        ex::Document d;
        std::vector<qint64> rowids;
        {
            // Rows and rowids must come from this same snapshot to match by position. The block
            // ends it before the file is written and the marking starts.
            platform::db::Transaction snapshot(connection, platform::db::Transaction::Mode::Read);
            d = document(connection, request);
            if (!request.headOffice) rowids = rowidsOfPeriod(connection, request);
            if (afterReading) afterReading();
        }
        written = writeDocument(request, d);
        if (request.headOffice) return true;
        if (!markExported(connection, request, {*d.table(ex::kLinii), std::move(rowids)},
                          betweenWrites)) {
            // markExported has already given the lines their old marks back, so removing the file
            // completes the undo.
            QFile::remove(written);
            controls::AfiseazaMesaj(
                QStringLiteral("Inregistrarile din interval s-au modificat in timpul exportului; "
                               "nu am exportat nimic. Reluati exportul."),
                platform::kMsgExclamation);
            return false;
        }
        return true;
    } catch (const platform::Error& e) {
        if (!written.isEmpty()) QFile::remove(written);
        controls::AfiseazaEroare(e, QStringLiteral("GenerateXML"), platform::ObjectKind::Form,
                                 QStringLiteral("frmExport"));
        return false;
    }
}

}  // namespace shell
