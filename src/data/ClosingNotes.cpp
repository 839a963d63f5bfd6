#include "data/ClosingNotes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "data/BalancingLines.h"
#include "data/OpenLines.h"
#include "platform/db/Recordset.h"

namespace data {

namespace {

using Cents = std::int64_t;

enum class Kind { Profit, Carried, Expense, Revenue, Other };

struct NoteLine {
    std::int64_t rowid = 0;
    QDate day;
    Kind kind = Kind::Other;
    Cents amount = 0;  // debit less credit
};

struct Closings {
    std::vector<std::int64_t> ids;
    std::vector<std::pair<QDate, Cents>> carried;  // by note day, profit positive
    std::optional<QDate> last;
};

bool under(const QString& account, const QString& prefix) {
    return !prefix.isEmpty() && account.startsWith(prefix, Qt::CaseInsensitive);
}

Kind kindOf(const QString& account, const ClosingAccounts& accounts) {
    if (under(account, accounts.profit)) return Kind::Profit;
    if (under(account, kCarriedResult)) return Kind::Carried;
    if (under(account, accounts.expenses)) return Kind::Expense;
    if (under(account, accounts.revenues)) return Kind::Revenue;
    return Kind::Other;
}

// Whether the line moves its account as a booking does: an expense debited, a revenue credited.
bool booking(const NoteLine& line) {
    return (line.kind == Kind::Expense && line.amount > 0) ||
           (line.kind == Kind::Revenue && line.amount < 0);
}

// The expense and revenue lines of a note that book their accounts: those that balance the
// note's other accounts, as the header tells; none when no set of them does.
std::vector<const NoteLine*> bookings(const std::vector<NoteLine>& note) {
    Cents target = 0;
    for (const NoteLine& line : note)
        if (line.kind == Kind::Other) target -= line.amount;
    if (target == 0) return {};
    // Lines an other account's line balances exactly first, then bookings, then the rest.
    const auto paired = [&](const NoteLine& line) {
        return std::any_of(note.begin(), note.end(), [&](const NoteLine& other) {
            return other.kind == Kind::Other && other.amount == -line.amount;
        });
    };
    std::vector<const NoteLine*> offered;
    for (const int pass : {0, 1, 2})
        for (const NoteLine& line : note) {
            if ((line.kind != Kind::Expense && line.kind != Kind::Revenue) || line.amount == 0)
                continue;
            const int rank = paired(line) ? 0 : booking(line) ? 1 : 2;
            if (rank == pass) offered.push_back(&line);
        }
    std::vector<Cents> amounts;
    for (const NoteLine* line : offered) amounts.push_back(line->amount);
    std::vector<const NoteLine*> chosen;
    for (const std::size_t i : balancingSet(amounts, target).lines) chosen.push_back(offered[i]);
    return chosen;
}

// Decides the closing lines of one note; the result it carried to 117 goes to `out`.
void decideNote(std::vector<NoteLine>& note, Closings& out) {
    Cents carried = 0;
    for (const NoteLine& line : note)
        if (line.kind == Kind::Carried) carried -= line.amount;
    const std::vector<const NoteLine*> booked = bookings(note);
    bool closes = false;
    for (NoteLine& line : note) {
        if (line.kind != Kind::Expense && line.kind != Kind::Revenue) continue;
        if (std::find(booked.begin(), booked.end(), &line) != booked.end()) continue;
        closes = true;
        out.ids.push_back(line.rowid);
        if (!out.last || line.day > *out.last) out.last = line.day;
    }
    if (closes && carried != 0) out.carried.emplace_back(note.front().day, carried);
}

Closings readClosings(platform::db::Connection& db, const ClosingAccounts& accounts) {
    Closings out;
    if (accounts.profit.isEmpty() || accounts.classes.isEmpty()) return out;
    platform::db::Params params;
    const QString result =
        subConturiSql({accounts.profit, kCarriedResult}, params, QStringLiteral("P.CONT"));
    std::vector<NoteLine> note;
    std::int64_t ndi = 0;
    for (auto r = db.query(QStringLiteral("SELECT L.rowid, L.NDI, date(L.DATAINR), trim(L.CONT), "
                                          "coalesce(L.DEBIT, 0) - coalesce(L.CREDIT, 0) "
                                          "FROM Vu_LINII L WHERE L.NDI IN "
                                          "(SELECT P.NDI FROM Vu_LINII P WHERE %1) "
                                          "ORDER BY L.NDI, L.NRLINIE, L.rowid")
                               .arg(result),
                           params);
         !r.eof(); r.moveNext()) {
        if (r.value(1).toInt64() != ndi && !note.empty()) {
            decideNote(note, out);
            note.clear();
        }
        ndi = r.value(1).toInt64();
        note.push_back({r.value(0).toInt64(), r.value(2).toDate(),
                        kindOf(r.value(3).textOrEmpty(), accounts),
                        std::llround(r.value(4).toDouble() * 100)});
    }
    if (!note.empty()) decideNote(note, out);
    return out;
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

QString closingLineIds(platform::db::Connection& db, const ClosingAccounts& accounts,
                       platform::db::Params& params) {
    QStringList ids;
    for (const std::int64_t id : readClosings(db, accounts).ids) ids << QString::number(id);
    params.push_back(QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']'));
    return QStringLiteral("SELECT value FROM json_each(?)");
}

std::int64_t carriedResult(platform::db::Connection& db, const ClosingAccounts& accounts,
                           const QDate& first, const QDate& last) {
    Cents carried = 0;
    for (const auto& [day, amount] : readClosings(db, accounts).carried)
        if (day >= first && day <= last) carried += amount;
    return carried;
}

std::int64_t resultMovedApart(platform::db::Connection& db, const ClosingAccounts& accounts,
                              const QDate& first, const QDate& last) {
    if (accounts.profit.isEmpty() || accounts.classes.isEmpty() || first > last) return 0;
    platform::db::Params params;
    const QString profit = subConturiSql({accounts.profit}, params, QStringLiteral("L.CONT"));
    params.push_back(first);
    params.push_back(last.addDays(1));
    const QString classes = subConturiSql({accounts.classes.begin(), accounts.classes.end()},
                                          params, QStringLiteral("+C.CONT"));
    const double moved =
        db.scalar(QStringLiteral("SELECT coalesce(sum(L.DEBIT - L.CREDIT), 0) FROM Vu_LINII L "
                                 "WHERE %1 AND L.DATAINR >= ? AND L.DATAINR < ? AND NOT EXISTS "
                                 "(SELECT 1 FROM Vu_LINII C WHERE C.NDI = L.NDI AND %2)")
                      .arg(profit, classes),
                  params)
            .toDouble();
    return std::llround(moved * 100);
}

std::optional<QDate> lastClosingDate(platform::db::Connection& db) {
    return readClosings(db, closingAccounts(db)).last;
}

}  // namespace data
