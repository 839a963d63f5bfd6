#include "data/ClosingNotes.h"

#include "data/OpenLines.h"
#include "platform/db/Recordset.h"

namespace data {

ClosingAccounts closingAccounts(platform::db::Connection& db) {
    const platform::db::Recordset par =
        db.query(QStringLiteral("SELECT trim(PROFIT), trim(CHELT), trim(VENIT) FROM vu_PAR"));
    ClosingAccounts accounts;
    if (par.eof()) return accounts;
    accounts.profit = par.value(0).textOrEmpty();
    for (const int column : {1, 2})
        if (const QString digit = par.value(column).textOrEmpty(); !digit.isEmpty())
            accounts.classes << digit;
    return accounts;
}

QString closingLineIds(const ClosingAccounts& accounts, platform::db::Params& params) {
    if (accounts.profit.isEmpty() || accounts.classes.isEmpty())
        return QStringLiteral("SELECT NULL WHERE 0");
    QStringList classes;
    for (const QString& digit : accounts.classes) {
        classes << QStringLiteral("+L.CONT LIKE ? ESCAPE '\\'");
        params.push_back(tiparPrefix(digit));
    }
    params.push_back(tiparPrefix(accounts.profit));
    // The classes' condition kept off the Cont index (+), which would read every line of the
    // classes.
    return QStringLiteral(
               "SELECT L.rowid FROM Vu_LINII L WHERE (%1) AND L.NDI IN "
               "(SELECT P.NDI FROM Vu_LINII P WHERE P.CONT LIKE ? ESCAPE '\\')")
        .arg(classes.join(QStringLiteral(" OR ")));
}

std::optional<QDate> lastClosingDate(platform::db::Connection& db) {
    platform::db::Params params;
    const QString ids = closingLineIds(closingAccounts(db), params);
    const platform::Variant last = db.scalar(
        QStringLiteral("SELECT max(date(DATAINR)) FROM Vu_LINII WHERE rowid IN (%1)").arg(ids),
        params);
    if (last.isNull()) return std::nullopt;
    return last.toDate();
}

}  // namespace data
