/*
 * Composes three SQL statements over the same joined lines and ties them into a tree of partners,
 * references and lines. Each statement is a select list, the common FROM, the filter and a tail,
 * put together by level with a parameter list of its own. followUpStatements only builds the tree;
 * runFollowUpQuery opens it on a connection.
 */
#include "settlement/SituationFollowUpQuery.h"

#include "data/OpenLines.h"
#include "data/PartnerDocuments.h"
#include "platform/db/Connection.h"

namespace settlement {

namespace {

using platform::db::Params;
using platform::db::ShapeStatement;

const QString kFrom = QStringLiteral(" FROM Vu_LINII A JOIN Vu_TER B ON A.TERT = B.COD WHERE ");

// The filter of every level, its values appended to `params`.
QString filter(const FollowUpRequest& r, Params& params) {
    // The placeholders are positional, so each value is pushed in the order in which its question
    // mark enters the text. A new condition must keep the two in step.
    const QString d = r.byDueDate ? QStringLiteral("A.DATASCAD") : QStringLiteral("A.DATAINR");
    // The upper bound is the day after the end: with an end on the 31st, a line at 17:45 that day
    // still passes. A line whose chosen date is Null fails the comparison and is left out.
    QString sql = d + QStringLiteral(" >= ? AND ") + d + QStringLiteral(" < date(?, '+1 day')");
    params.push_back(r.start);
    params.push_back(r.end);
    if (!r.kind.isEmpty()) {
        sql += QStringLiteral(" AND B.TIP = ?");
        params.push_back(r.kind);
    }
    sql += QStringLiteral(" AND B.NUME >= ? COLLATE RO_NOCASE AND B.NUME <= ? COLLATE RO_NOCASE");
    params.push_back(r.firstName);
    params.push_back(r.lastName);
    if (r.openOnly)
        sql += QStringLiteral(" AND ") +
               data::conditieLinieDeschisaLa(QStringLiteral("A"), r.end, params);
    if (!r.currency.isEmpty()) {
        sql += QStringLiteral(" AND ") + data::monedaLinie(QStringLiteral("A")) +
               QStringLiteral(" = ?");
        params.push_back(r.currency);
    }
    if (r.journal) {
        sql += QStringLiteral(" AND A.JURNAL = ?");
        params.push_back(*r.journal);
    }
    return sql;
}

// One level's statement.
ShapeStatement level(const QString& select, const QString& tail, const FollowUpRequest& r) {
    ShapeStatement statement;
    // Only filter fills the parameters, so select and tail must bring no placeholders of their
    // own.
    statement.sql = select + kFrom + filter(r, statement.params) + tail;
    return statement;
}

}  // namespace

FollowUpStatements followUpStatements(const FollowUpRequest& r) {
    const bool currency = !r.currency.isEmpty();
    // A set currency also makes filter keep only the lines of that code, so no sum mixes
    // currencies.
    const QString debit = currency ? QStringLiteral("DEVDEBIT") : QStringLiteral("DEBIT");
    const QString credit = currency ? QStringLiteral("DEVCREDIT") : QStringLiteral("CREDIT");
    const QString sums =
        QStringLiteral("sum(A.%1) AS Debitul, sum(A.%2) AS Creditul, sum(A.%1 - A.%2) AS SOLD")
            .arg(debit, credit);
    // A reference as the settlement groups take it, Null and empty being one. The lines show it
    // trimmed, the reference the first of its spellings; they relate without regard to letter case.
    const QString key =
        QStringLiteral("coalesce(%1, '')").arg(data::referintaGrup(QStringLiteral("A")));
    const QString marca = QStringLiteral("trim(coalesce(A.MARCA, ''))");

    FollowUpStatements s;
    s.partners = level(QStringLiteral("SELECT B.NUME AS Nume, A.TERT AS Tert, ") + sums,
                       QStringLiteral(" GROUP BY A.TERT, B.NUME ORDER BY B.NUME, A.TERT"), r);
    // Built before the references because it is moved into them as their child level. It relates
    // on Tert as well as Marca, since two partners may use the same reference.
    platform::db::Relate lines{
        kFollowUpLines,
        level(QStringLiteral("SELECT A.CONT, A.DOC, A.DATAINR, A.DATASCAD, A.EXPL, A.%1, A.%2, "
                             "A.%1 - A.%2 AS SOLD, A.LITM, %3 AS Marca, A.TERT AS Tert")
                  .arg(debit, credit, marca),
              QStringLiteral(" ORDER BY A.TERT, %1, A.DATAINR, A.NDI, A.NRLINIE").arg(key), r),
        {{QStringLiteral("Marca"), QStringLiteral("Marca")},
         {QStringLiteral("Tert"), QStringLiteral("Tert")}},
        {}};
    // The key decides which lines form one reference, and min picks the text shown: if AB1 and ab1
    // share a group, AB1 wins, as capitals sort first.
    platform::db::Relate references{
        kFollowUpReferences,
        level(QStringLiteral("SELECT A.TERT AS Tert, min(%1) AS Marca, ").arg(marca) + sums,
              QStringLiteral(" GROUP BY A.TERT, %1 ORDER BY A.TERT, %1").arg(key), r),
        {{QStringLiteral("Tert"), QStringLiteral("Tert")}},
        {std::move(lines)}};
    s.levels.push_back(std::move(references));
    return s;
}

data::ShapedRecordsetPtr runFollowUpQuery(const FollowUpRequest& request) {
    FollowUpStatements s = followUpStatements(request);
    platform::db::Connection connection(
        platform::db::pathFromConnectionString(data::GetShapeConnectionString()));
    return std::make_unique<platform::db::ShapedRecordset>(
        platform::db::ShapedRecordset::open(connection, s.partners, std::move(s.levels)));
}

}  // namespace settlement
