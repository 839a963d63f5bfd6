// The merges of the import work tables into the company's tables. Columns are named, in the
// order of the company's table; names of partners compare with RO_NOCASE.
#include <QStringList>
#include <cstdint>

#include "data/PartnerDocuments.h"
#include "data/PostingChecks.h"
#include "platform/MessageCodes.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/TableDefinition.h"
#include "platform/db/Transaction.h"
#include "shell/HeadOfficeImport.h"
#include "shell/ImportNotes.h"
#include "shell/ImportReport.h"
#include "shell/ImportValues.h"

namespace shell {

namespace {

using platform::db::Connection;

// True when the period starts before the financial year or one of its months is closed, read
// inside the import's write transaction.
bool periodClosed(Connection& db, const QDate& start, const QDate& end) {
    const platform::Variant yearStart = db.scalar(QStringLiteral("SELECT DATAIN FROM vu_PAR"));
    if (!yearStart.isNull() && start < yearStart.toDate()) return true;
    for (QDate month(start.year(), start.month(), 1); month <= end; month = month.addMonths(1))
        if (data::EsteLunaInchisa(db, month)) return true;
    return false;
}

const QString kAssociations = QStringLiteral("\"Terti - Asocieri CS\"");

// The table's columns from the `first`-th on, each with the prefix, separated by commas.
QString columnList(Connection& db, const QString& table, const QString& prefix = QString(),
                   std::size_t first = 0) {
    const std::vector<platform::db::ColumnInfo> columns = db.columns(table);
    QStringList names;
    for (std::size_t i = first; i < columns.size(); ++i)
        names << prefix + platform::db::quoteIdentifier(columns[i].name);
    return names.join(QStringLiteral(", "));
}

// Adds the work table's rows whose key the company's table lacks.
void addMissing(Connection& db, const QString& table, const QString& work, const QString& key) {
    const QString columns = columnList(db, table);
    db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 w WHERE NOT EXISTS "
                              "(SELECT 1 FROM %1 c WHERE c.%5 = w.%5)")
                   .arg(table, columns, columnList(db, table, QStringLiteral("w.")), work, key));
}

}  // namespace

bool HeadOfficeImport::PrelCentreCost() {
    try {
        addMissing(db_, QStringLiteral("vu_cc"), QStringLiteral("tmp_CC"), QStringLiteral("COD"));
        return true;
    } catch (const platform::Error& e) {
        return refuse(
            importreport::systemReport(e, QStringLiteral("PrelCentreCost"), platform::kMsgOkOnly));
    }
}

bool HeadOfficeImport::PrelJurnale() {
    try {
        addMissing(db_, QStringLiteral("Vu_JUR"), QStringLiteral("tmp_Jurnale"),
                   QStringLiteral("COD"));
        return true;
    } catch (const platform::Error& e) {
        return refuse(
            importreport::programReport(e, QStringLiteral("PrelJurnale"), platform::kMsgOkOnly));
    }
}

// Accounts come without creation date, cost centre, turnover or balance.
bool HeadOfficeImport::PrelPlanCont() {
    try {
        db_.execute(
            QStringLiteral("UPDATE tmp_PC SET Creare = NULL, DebitN = 0, CreditN = 0, "
                           "CodBug = NULL, DebitN_1 = 0, CreditN_1 = 0, SoldN = 0"));
        addMissing(db_, QStringLiteral("vu_PC"), QStringLiteral("tmp_PC"), QStringLiteral("CONT"));
        return true;
    } catch (const platform::Error& e) {
        return refuse(
            importreport::programReport(e, QStringLiteral("PrelPlanCont"), platform::kMsgOkOnly));
    }
}

// A partner named like one of the company's keeps that partner's code (the smallest, should
// several match); one with a new name becomes a partner under the next free code. Either gets
// an association row that its lines are translated by; a partner with the company's name and
// code gets none.
bool HeadOfficeImport::PrelTerti(const QString& codSucursala) {
    try {
        platform::db::Transaction transaction(db_);
        db_.execute(QStringLiteral("DELETE FROM ") + kAssociations);
        db_.execute(QStringLiteral("INSERT INTO %1 (ID_TertSucursala, ID_TertCentru, "
                                   "CodSucursala) SELECT t.COD, min(v.COD), ? FROM tmp_Ter t "
                                   "JOIN Vu_TER v ON v.NUME = t.NUME COLLATE RO_NOCASE "
                                   "GROUP BY t.COD HAVING max(v.COD = t.COD) = 0")
                        .arg(kAssociations),
                    {codSucursala});
        db_.execute(QStringLiteral("DELETE FROM tmp_Ter WHERE COD IN (SELECT "
                                   "ID_TertSucursala FROM %1)")
                        .arg(kAssociations));
        const std::int64_t last =
            db_.scalar(QStringLiteral("SELECT ifnull(max(COD), 0) FROM Vu_TER")).toInt64();
        // The names are materialised once and searched through an automatic index: a
        // correlated NOT EXISTS on Vu_TER itself would scan it for every new partner.
        db_.execute(QStringLiteral("WITH n AS MATERIALIZED (SELECT NUME FROM Vu_TER) INSERT "
                                   "INTO %1 (ID_TertSucursala, ID_TertCentru, CodSucursala) "
                                   "SELECT t.COD, ? + row_number() OVER (ORDER BY t.COD), ? "
                                   "FROM tmp_Ter t WHERE NOT EXISTS (SELECT 1 FROM n WHERE "
                                   "n.NUME = t.NUME COLLATE RO_NOCASE)")
                        .arg(kAssociations),
                    {last, codSucursala});
        // The partners matched by name have left tmp_Ter: the join finds the new ones.
        db_.execute(QStringLiteral("INSERT INTO Vu_TER (COD, %1) SELECT a.ID_TertCentru, %2 FROM "
                                   "tmp_Ter t JOIN %3 a ON a.ID_TertSucursala = t.COD")
                        .arg(columnList(db_, QStringLiteral("Vu_TER"), QString(), 1),
                             columnList(db_, QStringLiteral("Vu_TER"), QStringLiteral("t."), 1),
                             kAssociations));
        transaction.commit();
        return true;
    } catch (const platform::Error& e) {
        return refuse(
            importreport::systemReport(e, QStringLiteral("PrelTerti"), platform::kMsgCritical));
    }
}

// The branch's lines follow the company's notes, take the company's partner codes, are marked
// as imported from the branch, and replace what an earlier import from it brought for the
// period. A line outside the period would stay beside its copy at the next import: such a file
// is refused, and so is a period that reaches before the financial year or into a closed month,
// and a file whose notes do not pass the checks of a posting (importnotes::refusals).
bool HeadOfficeImport::PrelLinii(const QString& codSucursala) {
    try {
        const QDate start = file_.header.dataInceput;
        const QDate end = file_.header.dataSfarsit;
        const platform::db::Recordset outside = db_.query(
            QStringLiteral("SELECT n, DATAINR FROM (SELECT row_number() OVER (ORDER BY rowid) AS "
                           "n, DATAINR, DATAINR >= ? AND DATAINR < ? AS inside FROM tmp_Linii) "
                           "WHERE inside IS NOT 1 LIMIT 1"),
            {start, end.addDays(1)});
        if (!outside.eof())
            return refuse({importvalues::periodRefusal(
                               data::exchange::kLinii, outside.value(0).toInt(),
                               QStringLiteral("DATAINR"), outside.value(1), start, end),
                           platform::kMsgCritical});
        if (periodClosed(db_, start, end))
            return refuse({data::closedPeriodMessage(), platform::kMsgInformation});
        const QStringList refusals = importnotes::refusals(db_, codSucursala);
        for (const QString& refusal : refusals) refuse({refusal, platform::kMsgCritical});
        if (!refusals.isEmpty()) return false;
        const std::int64_t last =
            db_.scalar(QStringLiteral("SELECT ifnull(max(NDI), 0) FROM Vu_LINII")).toInt64();
        platform::db::Transaction transaction(db_);
        db_.execute(QStringLiteral("UPDATE tmp_Linii SET CodSucursala = ?, CodIE = 'I', "
                                   "NDI = NDI + ?"),
                    {codSucursala, last});
        db_.execute(QStringLiteral("UPDATE tmp_Linii SET TERT = a.ID_TertCentru FROM %1 a "
                                   "WHERE a.CodSucursala = ? AND a.ID_TertSucursala = "
                                   "tmp_Linii.TERT")
                        .arg(kAssociations),
                    {codSucursala});
        // What an earlier import brought leaves and the file's lines come, each judged with the
        // groups they touch as a note's lines are.
        const QString fromBranch =
            QStringLiteral("CodSucursala = ? AND CodIE = 'I' AND DATAINR >= ? AND DATAINR < ?");
        const platform::db::Params branchPeriod{codSucursala, start, end.addDays(1)};
        data::RejudecaGrupuriLinii(db_, fromBranch, branchPeriod, data::NotaJudecata::Pleaca);
        db_.execute(QStringLiteral("DELETE FROM Vu_LINII WHERE ") + fromBranch, branchPeriod);
        db_.execute(QStringLiteral("INSERT INTO Vu_LINII (%1) SELECT %1 FROM tmp_Linii")
                        .arg(columnList(db_, QStringLiteral("Vu_LINII"))));
        data::RejudecaGrupuriLinii(db_, fromBranch, branchPeriod, data::NotaJudecata::Scrisa);
        transaction.commit();
        return true;
    } catch (const platform::Error& e) {
        return refuse(
            importreport::systemReport(e, QStringLiteral("PrelLinii"), platform::kMsgCritical));
    }
}

}  // namespace shell
