#include "data/ClosingNotes.h"

#include "data/OpenLines.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

// The condition that alias.CONT is under one of `prefixes`, kept off the Cont index (+) when
// `offIndex`.
QString closingAccountsLike(const QString& alias, const QStringList& prefixes, bool offIndex,
                            platform::db::Params& params) {
    return subConturiSql(
        {prefixes.begin(), prefixes.end()}, params,
        (offIndex ? QStringLiteral("+") : QString()) + alias + QStringLiteral(".CONT"));
}

}  // namespace

ClosingAccounts closingAccounts(platform::db::Connection& db) {
    const platform::db::Recordset par =
        db.query(QStringLiteral("SELECT trim(PROFIT), trim(CHELT), trim(VENIT) FROM vu_PAR"));
    ClosingAccounts accounts;
    if (par.eof()) return accounts;
    accounts.profit = par.value(0).textOrEmpty();
    accounts.expenses = par.value(1).textOrEmpty();
    accounts.revenues = par.value(2).textOrEmpty();
    for (const QString& digit : {accounts.expenses, accounts.revenues})
        if (!digit.isEmpty()) accounts.classes << digit;
    return accounts;
}

QString closingLineIds(const ClosingAccounts& accounts, platform::db::Params& params) {
    if (accounts.profit.isEmpty() || accounts.classes.isEmpty())
        return QStringLiteral("SELECT NULL WHERE 0");
    const QStringList profit{accounts.profit};
    // Whether the line under `alias` moves its account against a profit-account line of its note.
    const auto againstProfit = [&](const QString& alias) {
        return QStringLiteral(
                   "EXISTS (SELECT 1 FROM Vu_LINII P WHERE P.NDI = %1.NDI AND (%2) AND "
                   "(P.DEBIT - P.CREDIT) * (%1.DEBIT - %1.CREDIT) < 0)")
            .arg(alias, closingAccountsLike(QStringLiteral("P"), profit, true, params));
    };
    // The conditions made in the order they take in the query, so that their values follow it.
    // The class and other lines kept off the Cont index, which would read every line of the
    // classes; the notes' own lines read through the NDI index.
    const QString classLine =
        closingAccountsLike(QStringLiteral("L"), accounts.classes, true, params);
    const QString profitNote = closingAccountsLike(QStringLiteral("P"), profit, false, params);
    const QString otherLine =
        closingAccountsLike(QStringLiteral("O"), accounts.classes + profit, true, params);
    const QString lineAgainst = againstProfit(QStringLiteral("L"));
    const QString accountAgainst = againstProfit(QStringLiteral("C"));
    // The line under L moves its account as a booking does: an expense debited, a revenue
    // credited (red amounts by their sign).
    const auto booked = [&](const QString& digit, const char* sign) {
        if (digit.isEmpty()) return QStringLiteral("0");
        return QStringLiteral("((%1) AND L.DEBIT - L.CREDIT %2 0)")
            .arg(closingAccountsLike(QStringLiteral("L"), {digit}, true, params),
                 QLatin1String(sign));
    };
    const QString bookedExpense = booked(accounts.expenses, ">");
    const QString bookedRevenue = booked(accounts.revenues, "<");
    // Left out: a line of a note with other accounts that does not move against the profit
    // account while a line of its account in the note does, or that books its account.
    return QStringLiteral(
               "SELECT L.rowid FROM Vu_LINII L WHERE (%1) AND L.NDI IN "
               "(SELECT P.NDI FROM Vu_LINII P WHERE %2) AND NOT ("
               "EXISTS (SELECT 1 FROM Vu_LINII O WHERE O.NDI = L.NDI AND NOT coalesce(%3, 0)) "
               "AND NOT %4 AND ("
               "EXISTS (SELECT 1 FROM Vu_LINII C WHERE C.NDI = L.NDI AND C.CONT = L.CONT AND %5) "
               "OR %6 OR %7))")
        .arg(classLine, profitNote, otherLine, lineAgainst, accountAgainst, bookedExpense,
             bookedRevenue);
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
