/*
 * Reads the settled lines of Vu_LINII, as totals or as the groups that do not cancel out, and
 * words the results for the user. Both queries take as settled what data::conditieLinieDeschisa()
 * does not call open, so a change there moves both. An empty list or text means there is nothing
 * to report.
 */
#include "closing/SharedChecks.h"

#include "data/OpenLines.h"
#include "data/PostingChecks.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace closing {

SettledTotals settledTotals(platform::db::Connection& db, const std::optional<QDate>& upTo) {
    // Without GROUP BY one row comes back even when no line matches; SUM is then NULL, which
    // COALESCE turns into 0.
    const QString sql = QStringLiteral(
                            "SELECT count(*), COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) "
                            "FROM Vu_LINII WHERE NOT (%1)")
                            .arg(data::conditieLinieDeschisa());
    // The bound is the next day, exclusive: for 31 January, a line of 31 January 14:30 still
    // counts.
    const platform::db::Recordset r =
        upTo ? db.query(sql + QStringLiteral(" AND DATAINR < ?"), {upTo->addDays(1)})
             : db.query(sql);
    return {r.value(0).toInt64(), r.value(1).toDouble(), r.value(2).toDouble()};
}

QStringList unbalancedSettledGroups(platform::db::Connection& db) {
    QStringList rows;
    // HAVING rounds because sums of doubles (0.1 + 0.2 - 0.3) can leave a tiny residue that would
    // list a balanced group. The left join keeps groups whose partner is not in Vu_TER.
    for (platform::db::Recordset r = db.query(
             QStringLiteral("SELECT g.CONT, g.TERT, t.NUME, g.REF, g.LEI FROM (SELECT CONT, "
                            "TERT, min(trim(MARCA)) AS REF, total(DEBIT - CREDIT) AS LEI FROM "
                            "Vu_LINII WHERE NOT (%1) GROUP BY CONT, TERT, %2 HAVING %3 <> 0) g "
                            "LEFT JOIN Vu_TER t ON t.COD = g.TERT ORDER BY g.CONT, g.TERT, g.REF")
                 .arg(data::conditieLinieDeschisa(), data::referintaGrup(),
                      platform::laBanSql(QStringLiteral("total(DEBIT - CREDIT)"))));
         !r.eof(); r.moveNext()) {
        QString row = r.value(0).textOrEmpty();
        if (!r.value(1).isNull())
            row += QStringLiteral(", tert %1 %2")
                       .arg(r.value(1).toText(), r.value(2).textOrEmpty())
                       .trimmed();
        if (!r.value(3).textOrEmpty().isEmpty())
            row += QStringLiteral(", referinta ") + r.value(3).toText();
        rows << row + QStringLiteral(": ") + platform::formatNumber(r.value(4).toDouble(), 2);
    }
    return rows;
}

QString namedRows(const QStringList& rows, const QString& what) {
    constexpr int kMostNamed = 20;
    QStringList shown = rows.mid(0, kMostNamed);
    // With 23 rows, 20 are shown and the last line counts 3; with exactly 20 there is no such
    // line.
    if (rows.size() > kMostNamed)
        shown << QStringLiteral("... si alte %1 %2").arg(rows.size() - kMostNamed).arg(what);
    return shown.join(QLatin1Char('\n'));
}

QString voucherLinesRefusal() {
    return data::NuExistaDiverse()
               ? QString()
               : QStringLiteral(
                     "Va rugam stergeti inregistrarile din grila de preluare documente diverse !");
}

}  // namespace closing
