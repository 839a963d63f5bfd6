#include "vat/declarations/ReturnTurnover.h"

#include <map>

#include "data/PeriodSplit.h"
#include "platform/db/Recordset.h"

namespace vat::declarations {

std::vector<RulajCont> rulajePerioada(platform::db::Connection& db, const QDate& de,
                                      const QDate& la) {
    Q_ASSERT(de.day() == 1 && la.day() == la.daysInMonth());
    std::map<QString, Rulaj> conturi;
    platform::db::Recordset sume =
        db.query(QStringLiteral("SELECT CONT, SUM(DEBIT), SUM(CREDIT) FROM Vu_RULAJE "
                                "WHERE LUNA >= ? AND LUNA <= ? AND CONT IS NOT NULL GROUP BY CONT"),
                 {data::isoMonth(de), data::isoMonth(la)});
    for (; !sume.eof(); sume.moveNext())
        conturi[sume.value(0).toText()] = {sume.value(1).toDouble(), sume.value(2).toDouble()};
    platform::db::Recordset stornari = db.query(
        QStringLiteral("SELECT CONT, SUM(DEBIT) + SUM(CREDIT) FROM Vu_LINII WHERE DATAINR >= ? "
                       "AND DATAINR < ? AND EXPL = 'STORNO' AND DEBIT >= 0 AND CREDIT >= 0 AND "
                       "CONT IS NOT NULL GROUP BY CONT"),
        {de.toString(Qt::ISODate), la.addDays(1).toString(Qt::ISODate)});
    for (; !stornari.eof(); stornari.moveNext()) {
        Rulaj& r = conturi[stornari.value(0).toText()];
        const double inversat = stornari.value(1).toDouble();
        r.debit -= inversat;
        r.credit -= inversat;
    }
    std::vector<RulajCont> out;
    out.reserve(conturi.size());
    for (const auto& [cont, rulaj] : conturi) out.push_back({cont, rulaj});
    return out;
}

}  // namespace vat::declarations
