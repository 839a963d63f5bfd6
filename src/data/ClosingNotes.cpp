#include "data/ClosingNotes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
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
    Cents amount = 0;              // debit less credit
    std::vector<double> vatRates;  // a VAT line's: the rates of the vu_COTE accounts it is under
};

struct Note {
    std::int64_t ndi = 0;
    QString doc;
    std::vector<NoteLine> lines;
};

struct VatRate {
    QString account;
    double percent = 0;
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

bool closable(const NoteLine& line) {
    return line.kind == Kind::Expense || line.kind == Kind::Revenue;
}

bool isVat(const NoteLine& line) { return line.kind == Kind::Other && !line.vatRates.empty(); }

// Whether the line moves its account as a booking does: an expense debited, a revenue credited.
bool booking(const NoteLine& line) {
    return (line.kind == Kind::Expense && line.amount > 0) ||
           (line.kind == Kind::Revenue && line.amount < 0);
}

// Whether `vat` is the VAT of `base` at one of its rates, within half a point, on the same side.
bool vatOf(const NoteLine& vat, Cents base) {
    if (base == 0 || (vat.amount > 0) != (base > 0)) return false;
    const double percent = 100.0 * static_cast<double>(vat.amount) / static_cast<double>(base);
    return std::any_of(vat.vatRates.begin(), vat.vatRates.end(),
                       [&](double rate) { return std::abs(percent - rate) <= 0.5; });
}

// Whether the lines at these places of the note follow one another, in any order.
bool together(std::vector<std::size_t> places) {
    std::sort(places.begin(), places.end());
    return places.back() - places.front() + 1 == places.size();
}

// The expense and revenue lines the note shows to book by their own lines: for each partner
// line (another account's, not VAT), alone or with a VAT line, the line whose amount makes the
// partner's; among lines of that amount, the one that stands together with them, none when no
// one does. By place in the note.
std::vector<std::size_t> ownBookings(const std::vector<NoteLine>& note) {
    std::vector<std::optional<std::size_t>> vats{std::nullopt};
    std::map<Cents, std::vector<std::size_t>> byAmount;  // the expense and revenue lines
    for (std::size_t i = 0; i < note.size(); ++i) {
        if (isVat(note[i])) vats.emplace_back(i);
        if (closable(note[i])) byAmount[note[i].amount].push_back(i);
    }
    std::vector<std::size_t> own;
    for (std::size_t p = 0; p < note.size(); ++p) {
        if (note[p].kind != Kind::Other || isVat(note[p])) continue;
        for (const std::optional<std::size_t>& v : vats) {
            const Cents base = -(note[p].amount + (v ? note[*v].amount : 0));
            if (base == 0 || (v && !vatOf(note[*v], base))) continue;
            const auto found = byAmount.find(base);
            if (found == byAmount.end()) continue;
            std::vector<std::size_t> same = found->second;
            if (same.size() > 1)
                std::erase_if(same, [&](std::size_t c) {
                    return !together(v ? std::vector<std::size_t>{c, p, *v}
                                       : std::vector<std::size_t>{c, p});
                });
            if (same.size() == 1 && std::find(own.begin(), own.end(), same[0]) == own.end())
                own.push_back(same[0]);
        }
    }
    return own;
}

struct Booked {
    std::vector<std::size_t> lines;  // places in the note
    bool unclear = false;
};

// The expense and revenue lines of a note that book their accounts: those that balance the
// note's other accounts, as the header tells; none when no set of them does.
Booked bookings(const std::vector<NoteLine>& note) {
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
    std::vector<std::size_t> offered;
    for (const int pass : {0, 1, 2})
        for (std::size_t i = 0; i < note.size(); ++i) {
            if (!closable(note[i]) || note[i].amount == 0) continue;
            const int rank = paired(note[i]) ? 0 : booking(note[i]) ? 1 : 2;
            if (rank == pass) offered.push_back(i);
        }
    const auto amounts = [&](const std::vector<std::size_t>& places) {
        std::vector<Cents> out;
        for (const std::size_t i : places) out.push_back(note[i].amount);
        return out;
    };
    const BalancingSet first = balancingSet(amounts(offered), target);
    Booked out;
    for (const std::size_t i : first.lines) out.lines.push_back(offered[i]);
    if (!first.several) return out;
    // Several sets balance: the lines with their own partner, and the one set of the rest that
    // balances what they leave.
    std::vector<std::size_t> chosen = ownBookings(note);
    Cents left = target;
    for (const std::size_t i : chosen) left -= note[i].amount;
    if (left != 0) {
        std::vector<std::size_t> rest;
        for (const std::size_t i : offered)
            if (std::find(chosen.begin(), chosen.end(), i) == chosen.end()) rest.push_back(i);
        const BalancingSet set = balancingSet(amounts(rest), left);
        if (!set.found || set.several) {
            out.unclear = true;
            return out;
        }
        for (const std::size_t i : set.lines) chosen.push_back(rest[i]);
    }
    out.lines = chosen;
    return out;
}

// The result lines that take what the closed lines move (`taken`, debit less credit): of the
// profit account's lines first, then the rest, the first set that balances it; all of them when
// none does.
std::vector<std::size_t> pairedResult(const std::vector<NoteLine>& note, Cents taken) {
    if (taken == 0) return {};
    std::vector<std::size_t> result;
    for (const Kind kind : {Kind::Profit, Kind::Carried})
        for (std::size_t i = 0; i < note.size(); ++i)
            if (note[i].kind == kind) result.push_back(i);
    std::vector<Cents> amounts;
    for (const std::size_t i : result) amounts.push_back(note[i].amount);
    const BalancingSet set = balancingSet(amounts, taken);
    if (!set.found) return result;
    std::vector<std::size_t> paired;
    for (const std::size_t i : set.lines) paired.push_back(result[i]);
    return paired;
}

// Decides the closing lines of one note, the result it carried to 117 and the profit account's
// lines no closing pairs with.
void decideNote(const Note& note, Closings& out) {
    const std::vector<NoteLine>& lines = note.lines;
    const Booked booked = bookings(lines);
    if (booked.unclear) out.unclear.push_back({note.ndi, note.doc, lines.front().day});
    Cents moved = 0;
    bool closes = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!closable(lines[i])) continue;
        if (std::find(booked.lines.begin(), booked.lines.end(), i) != booked.lines.end()) continue;
        closes = true;
        moved += lines[i].amount;
        out.ids.push_back(lines[i].rowid);
        if (!out.last || lines[i].day > *out.last) out.last = lines[i].day;
    }
    const std::vector<std::size_t> paired =
        closes ? pairedResult(lines, -moved) : std::vector<std::size_t>{};
    Cents carried = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool pairs = std::find(paired.begin(), paired.end(), i) != paired.end();
        if (lines[i].kind == Kind::Carried && pairs) carried -= lines[i].amount;
        if (lines[i].kind == Kind::Profit && !pairs && lines[i].amount != 0)
            out.movedApart.emplace_back(lines[i].day, lines[i].amount);
    }
    if (closes && carried != 0) out.carried.emplace_back(lines.front().day, carried);
}

std::vector<VatRate> vatRates(platform::db::Connection& db) {
    std::vector<VatRate> rates;
    for (auto r = db.query(QStringLiteral("SELECT trim(CONT), coalesce(PROCENT, 0) FROM vu_COTE "
                                          "WHERE trim(CONT) <> ''"));
         !r.eof(); r.moveNext())
        rates.push_back({r.value(0).textOrEmpty(), r.value(1).toDouble()});
    return rates;
}

}  // namespace

Closings readClosings(platform::db::Connection& db, const ClosingAccounts& accounts) {
    Closings out;
    if (accounts.profit.isEmpty() || accounts.classes.isEmpty()) return out;
    const std::vector<VatRate> rates = vatRates(db);
    platform::db::Params params;
    const QString result =
        subConturiSql({accounts.profit, kCarriedResult}, params, QStringLiteral("P.CONT"));
    Note note;
    for (auto r = db.query(QStringLiteral("SELECT L.rowid, L.NDI, date(L.DATAINR), trim(L.CONT), "
                                          "coalesce(L.DEBIT, 0) - coalesce(L.CREDIT, 0), "
                                          "trim(L.DOC) FROM Vu_LINII L WHERE L.NDI IN "
                                          "(SELECT P.NDI FROM Vu_LINII P WHERE %1) "
                                          "ORDER BY L.NDI, L.NRLINIE, L.rowid")
                               .arg(result),
                           params);
         !r.eof(); r.moveNext()) {
        if (r.value(1).toInt64() != note.ndi && !note.lines.empty()) {
            decideNote(note, out);
            note = {};
        }
        note.ndi = r.value(1).toInt64();
        if (note.doc.isEmpty()) note.doc = r.value(5).textOrEmpty();
        const QString account = r.value(3).textOrEmpty();
        NoteLine line{r.value(0).toInt64(),
                      r.value(2).toDate(),
                      kindOf(account, accounts),
                      std::llround(r.value(4).toDouble() * 100),
                      {}};
        if (line.kind == Kind::Other)
            for (const VatRate& rate : rates)
                if (under(account, rate.account)) line.vatRates.push_back(rate.percent);
        note.lines.push_back(std::move(line));
    }
    if (!note.lines.empty()) decideNote(note, out);
    return out;
}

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

QString closingLineIds(const Closings& closings, platform::db::Params& params) {
    QStringList ids;
    for (const std::int64_t id : closings.ids) ids << QString::number(id);
    params.push_back(QLatin1Char('[') + ids.join(QLatin1Char(',')) + QLatin1Char(']'));
    return QStringLiteral("SELECT value FROM json_each(?)");
}

std::int64_t carriedResult(const Closings& closings, const QDate& first, const QDate& last) {
    Cents carried = 0;
    for (const auto& [day, amount] : closings.carried)
        if (day >= first && day <= last) carried += amount;
    return carried;
}

std::int64_t resultMovedApart(const Closings& closings, const QDate& first, const QDate& last) {
    Cents moved = 0;
    for (const auto& [day, amount] : closings.movedApart)
        if (day >= first && day <= last) moved += amount;
    return moved;
}

std::vector<UnclearClosing> unclearClosings(const Closings& closings, const QDate& first,
                                            const QDate& last) {
    std::vector<UnclearClosing> out;
    for (const UnclearClosing& note : closings.unclear)
        if (note.day >= first && note.day <= last) out.push_back(note);
    return out;
}

std::optional<QDate> lastClosingDate(platform::db::Connection& db) {
    return readClosings(db, closingAccounts(db)).last;
}

}  // namespace data
