#include "closing/SharedChecks.h"

#include "data/OpenLines.h"
#include "data/PostingChecks.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace closing {

SettledTotals settledTotals(platform::db::Connection& db, const std::optional<QDate>& upTo) {
    const QString sql = QStringLiteral(
                            "SELECT count(*), COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) "
                            "FROM Vu_LINII WHERE NOT (%1)")
                            .arg(data::conditieLinieDeschisa());
    const platform::db::Recordset r =
        upTo ? db.query(sql + QStringLiteral(" AND DATAINR < ?"), {upTo->addDays(1)})
             : db.query(sql);
    return {r.value(0).toInt64(), r.value(1).toDouble(), r.value(2).toDouble()};
}

QString voucherLinesRefusal() {
    return data::NuExistaDiverse()
               ? QString()
               : QStringLiteral(
                     "Va rugam stergeti inregistrarile din grila de preluare documente diverse !");
}

}  // namespace closing
