/*
 * Computes the dashboard in the connection's TEMP tables and returns its rows with the net sums
 * and the balances aged from a reopening. pShowData makes the tables, seeds the intervals if there
 * are none, empties the two working tables, ages the ledger categories, then fills the crosstab
 * and the balances and reads the rows back. One transaction spans these steps, so an error before
 * the commit leaves the earlier rows in place.
 */
#include "management/Dashboard.h"

#include "management/DashboardQueries.h"
#include "platform/Format.h"
#include "platform/Rounding.h"
#include "platform/db/Transaction.h"

namespace management {

namespace {

// TEMP tables only: a deferred transaction keeps the company file free for other writers,
// and its reads of the journal see one snapshot.
platform::db::Transaction tempWork(platform::db::Connection& db) {
    return platform::db::Transaction(db, platform::db::Transaction::Mode::Read);
}

// Assets less liabilities, each category's amount taken as shown (two decimals).
std::array<double, 5> netSums(platform::db::ShapedRecordset& rows) {
    std::array<double, 5> net{};
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const double factor = rows.value(QStringLiteral("Intrare")).toBool() ? 1.0 : -1.0;
        for (std::size_t i = 0; i < net.size(); ++i) {
            // Columns 0 and 1 are Ordine and Tip, so the five amounts start at index 2.
            const platform::Variant& amount = rows.value(static_cast<int>(i) + 2);
            // Rounded before adding, so that the net agrees with the figures shown: three amounts
            // of 0.004 add 0, not 0.01.
            if (!amount.isNull()) net[i] += factor * platform::roundHalfEven(amount.toDouble(), 2);
        }
    }
    // Back to the first row, since the caller gets this same recordset.
    rows.moveFirst();
    return net;
}

}  // namespace

QString reopeningNotice(const ReopeningAgeing& ageing) {
    if (ageing.categories.isEmpty()) return {};
    QString names = ageing.categories.last();
    if (ageing.categories.size() > 1)
        names = ageing.categories.first(ageing.categories.size() - 1).join(QStringLiteral(", ")) +
                QStringLiteral(" si ") + names;
    return QStringLiteral(
               "Atentie: la %1 %2, soldurile preluate la redeschiderea din %3 fara "
               "data documentelor au vechimea socotita de la data redeschiderii, nu "
               "de la data documentelor.")
        .arg(ageing.categories.size() > 1 ? QStringLiteral("categoriile")
                                          : QStringLiteral("categoria"),
             names, platform::formatDate(ageing.day));
}

void pFillIntervale(platform::db::Connection& db) {
    platform::db::Transaction transaction = tempWork(db);
    detail::makeTables(db);
    detail::seedIntervals(db);
    transaction.commit();
}

DashboardResult pShowData(platform::db::Connection& db, const DashboardRequest& request) {
    DashboardResult result;
    platform::db::Transaction transaction = tempWork(db);
    detail::makeTables(db);
    if (db.scalar(QStringLiteral("SELECT count(*) FROM temp.Intervale_Timp")).toInt() == 0)
        detail::seedIntervals(db);
    db.execute(QStringLiteral("UPDATE temp.Intervale_Timp SET Inceput = 0 WHERE Denumire = ?"),
               {kIntervals.first()});
    db.execute(QStringLiteral("DELETE FROM temp.tmp_TablouBord_Pivot"));
    db.execute(QStringLiteral("DELETE FROM temp.tmp_TablouBord"));
    result.agedFromReopening = detail::fillAgeing(db, request);
    // Counted right after the ageing, as the flag speaks of the ledger categories alone, not of
    // what the later fills bring.
    result.empty =
        db.scalar(QStringLiteral("SELECT count(*) FROM temp.tmp_TablouBord")).toInt() == 0;
    detail::fillCrosstab(db);
    detail::fillBalances(db, request);
    if (!result.empty) {
        result.rows = detail::readRows(db);
        result.net = netSums(result.rows);
    }
    transaction.commit();
    return result;
}

}  // namespace management
