#include "vat/declarations/ReturnTurnover.h"

#include "data/PeriodSplit.h"
#include "platform/db/Recordset.h"

namespace vat::declarations {

Rulaj rulajCont(platform::db::Connection& db, const QString& cont, const QDate& de,
                const QDate& la) {
    Q_ASSERT(de.day() == 1 && la.day() == la.daysInMonth());
    const platform::db::Recordset sume =
        db.query(QStringLiteral("SELECT COALESCE(SUM(DEBIT), 0), COALESCE(SUM(CREDIT), 0) "
                                "FROM Vu_RULAJE WHERE CONT = ? AND LUNA >= ? AND LUNA <= ?"),
                 {cont, data::isoMonth(de), data::isoMonth(la)});
    return {sume.value(0).toDouble(), sume.value(1).toDouble()};
}

}  // namespace vat::declarations
