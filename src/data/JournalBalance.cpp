/*
 * Computes account balances by summing Vu_LINII, in lei or in one currency. pSoldJurnal first
 * finds the journal's account, then takes its balance at the end of one day; soldMinimDeLa starts
 * from such a balance and walks the later days to find the lowest. Both build their SQL from
 * miscareCont and liniiCont, so they count the same lines the same way. The first shows its errors
 * and gives 0, the second lets them through.
 */
#include "data/JournalBalance.h"

#include "data/DatabaseAccess.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

// The movement of the account's lines, in lei or in the currency, and the condition that
// chooses them, its values appended to `params`.
QString miscareCont(const QString& currency) {
    // total() gives 0.0 over no lines, where sum() would give NULL.
    return currency.isEmpty() ? QStringLiteral("total(DEBIT) - total(CREDIT)")
                              : QStringLiteral("total(DEVDEBIT) - total(DEVCREDIT)");
}

QString liniiCont(const platform::Variant& account, const QString& currency,
                  platform::db::Params& params) {
    // The values go in as the ? marks appear, account before currency; callers add the date last
    // because its condition follows this one.
    params.push_back(account);
    if (currency.isEmpty()) return QStringLiteral("CONT = ?");
    params.push_back(currency);
    return QStringLiteral("CONT = ? AND COD = ?");
}

}  // namespace

double pSoldJurnal(const QString& journal, const QDate& date, const QString& currency) {
    try {
        const RecordsetPtr journalRow = getDisconectedRecordset(
            QStringLiteral("SELECT CONT FROM Vu_JUR WHERE COD = ?"), false, {journal});
        if (!journalRow || journalRow->eof()) return 0.0;
        const platform::Variant account = journalRow->value(0);
        if (account.isNull() || account.toText().isEmpty()) return 0.0;

        // Before the next day: a line stamped with a time of that day still counts.
        platform::db::Params params;
        const QString sql = QStringLiteral("SELECT ") + miscareCont(currency) +
                            QStringLiteral(" FROM Vu_LINII WHERE ") +
                            liniiCont(account, currency, params) +
                            QStringLiteral(" AND DATAINR < ?");
        // Has to come after liniiCont has filled in its own values, or the date would be bound to
        // CONT.
        params.push_back(date.addDays(1));
        const RecordsetPtr balance = getDisconectedRecordset(sql, false, params);
        if (!balance) return 0.0;
        return Nz(balance->value(0), 0).toDouble();
    } catch (const platform::Error& e) {
        platform::Dialogs::instance().standardMessage(
            platform::standardErrorReport(e, QStringLiteral("pSoldJurnal"),
                                          platform::ObjectKind::Module, QStringLiteral("Module1")));
        return 0.0;
    }
}

SoldMinim soldMinimDeLa(platform::db::Connection& db, const QString& account, const QDate& from,
                        const QString& currency, double change) {
    platform::db::Params params;
    const QString lines = liniiCont(account, currency, params);
    // The same bound closes the opening balance (<) and opens the daily movements (>=), so no line
    // is counted twice or lost between the two queries.
    params.push_back(from.addDays(1));
    SoldMinim minim{db.scalar(QStringLiteral("SELECT ") + miscareCont(currency) +
                                  QStringLiteral(" FROM Vu_LINII WHERE ") + lines +
                                  QStringLiteral(" AND DATAINR < ?"),
                              params)
                            .toDouble() +
                        change,
                    from};
    // Already includes the change, which therefore carries into each later day.
    double sold = minim.sold;
    // One row a day, in date order, as the running sum needs; a dip within a day that is made good
    // by its end does not show. Days without lines keep the previous balance and need no row.
    for (platform::db::Recordset days =
             db.query(QStringLiteral("SELECT date(DATAINR), ") + miscareCont(currency) +
                          QStringLiteral(" FROM Vu_LINII WHERE ") + lines +
                          QStringLiteral(" AND DATAINR >= ? GROUP BY date(DATAINR) ORDER BY 1"),
                      params);
         !days.eof(); days.moveNext()) {
        sold += days.value(1).toDouble();
        // Strictly less keeps the first day of a tie: from 70, movements of -50, +20 and -20 give
        // 20, 40 and 20, and the first 20 stands.
        if (sold < minim.sold) minim = {sold, days.value(0).toDate()};
    }
    return minim;
}

}  // namespace data
