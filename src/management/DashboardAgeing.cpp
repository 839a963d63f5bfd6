// The ageing of the ledger categories: the documents of each partner category settled by its
// payments, each account root's debts by the intervals of its oldest credits.
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "management/DashboardPass.h"
#include "management/DashboardQueries.h"
#include "platform/Rounding.h"

namespace management::detail {

namespace {

using platform::db::Params;

// A sum in bani, though it may be 0.
struct Cell {
    std::int64_t sum = 0;
    bool seen = false;
    void add(std::int64_t amount) {
        sum += amount;
        seen = true;
    }
};

// What is still owed, by owner (partner and category, or root) and interval.
struct Owed {
    std::map<std::pair<std::int64_t, int>, std::vector<Cell>> partners;
    std::vector<Cell> roots;  // as Pass::rootLines
};

Owed settle(Pass& pass, const Intervals& intervals) {
    const std::size_t count = intervals.names.size();
    Owed owed;
    owed.roots.resize(pass.rootLines.size());
    // The categories of the roots are liabilities: what an interval's credits owe is one debt
    // dated on the interval's first day, and the debits settle the oldest debts first.
    for (std::size_t block = 0; block < pass.rootLines.size(); block += count) {
        std::vector<PartnerLine> debts;
        for (std::size_t i = 0; i < count; ++i) {
            const RootLines& lines = pass.rootLines[block + i];
            if (!lines.seen) continue;
            owed.roots[block + i].seen = true;
            for (const double amount : {lines.owed, lines.paid})
                if (const std::int64_t inBani = bani(amount))
                    debts.push_back(singleLine(intervals.ranges[i].from, {}, inBani));
        }
        for (const OpenDocument& d : openDocuments(std::move(debts), -1))
            owed.roots[block + std::size_t(intervals.of(d.day))].add(d.amount);
    }
    for (auto& [key, lines] : pass.documents) {
        // Receivables (DEBITORI, ALTI DEBITORI) are debits, payables credits.
        const int side = key.second % 2 == 0 ? 1 : -1;
        std::vector<Cell>& cells = owed.partners[key];
        cells.resize(count);
        for (const OpenDocument& d : openDocuments(std::move(lines), side))
            cells[std::size_t(intervals.of(d.day))].add(d.amount);
    }
    // Every document settled: the category has the partner, owing nothing.
    for (const auto& key : pass.settled) {
        std::vector<Cell>& cells = owed.partners[key];
        if (cells.empty()) {
            cells.resize(count);
            cells.front().seen = true;
        }
    }
    return owed;
}

std::unordered_map<std::int64_t, QString> partnerNames(platform::db::Connection& db) {
    std::unordered_map<std::int64_t, QString> names;
    for (platform::db::Recordset r = db.query(QStringLiteral("SELECT COD, NUME FROM Vu_TER"));
         !r.eof(); r.moveNext())
        names.emplace(r.value(0).toInt64(), r.value(1).toText());
    return names;
}

}  // namespace

ReopeningAgeing fillAgeing(platform::db::Connection& db, const DashboardRequest& request) {
    const Accounts accounts = readAccounts(db, request.roots);
    const Intervals intervals = readIntervals(db, request.date);
    Pass pass(intervals.names.size(), accounts.roots.size());
    if (!readKeptDocuments(db, request, accounts, intervals, pass))
        readLines(db,
                  QByteArrayLiteral("SELECT CONT, TERT, DATAINR, DEBIT - CREDIT, MARCA, DOC, "
                                    "NDI, NRLINIE FROM Vu_LINII NOT INDEXED"),
                  {}, request.date, accounts, intervals, kBalances | kPartnerCategories | kRoots,
                  pass);
    const Owed owed = settle(pass, intervals);
    const std::unordered_map<std::int64_t, QString> names = partnerNames(db);

    // Settled partners, lines without partner and partners without a name come under no name;
    // account roots by their text, letter case ignored.
    struct Row {
        platform::Variant nume;
        std::int64_t sold = 0;
    };
    std::map<std::tuple<int, std::int64_t, std::string, QString>, Row> rows;
    for (const auto& [key, cells] : owed.partners) {
        const auto name = names.find(key.first);
        const auto balance = pass.balances.find(key.first);
        const bool named = key.first != kNoPartner && name != names.end() &&
                           balance != pass.balances.end() &&
                           platform::roundHalfEven(balance->second, 2) != 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (!cells[i].seen) continue;
            Row& row = rows[{1 + key.second, named ? key.first : kNoPartner, std::string(),
                             intervals.names[i]}];
            if (named) row.nume = name->second;
            row.sold += cells[i].sum;
        }
    }
    const std::size_t count = intervals.names.size();
    for (std::size_t i = 0; i < owed.roots.size(); ++i) {
        if (!owed.roots[i].seen) continue;
        const std::size_t root = i / (4 * count);
        Row& row = rows[{5 + int(i / count % 4), 0, folded(accounts.roots[root].toStdString()),
                         intervals.names[i % count]}];
        row.nume = accounts.roots[root];
        row.sold += owed.roots[i].sum;
    }

    const double divisor = request.divisor.value_or(1.0);
    constexpr std::size_t kChunk = 200;
    Params params;
    const auto flush = [&] {
        db.execute(QStringLiteral("INSERT INTO temp.tmp_TablouBord (Nume, Denumire, Sold, Tip) "
                                  "VALUES %1")
                       .arg(placeholders(params.size() / 4, 4)),
                   params);
        params.clear();
    };
    for (const auto& [key, row] : rows) {
        params.insert(params.end(), {row.nume, std::get<3>(key), double(row.sold) / 100 / divisor,
                                     std::get<0>(key)});
        if (params.size() == kChunk * 4) flush();
    }
    if (!params.empty()) flush();
    return {QDate::fromString(QString::fromStdString(pass.fromReopening), Qt::ISODate),
            ledgerNames(pass.reopened)};
}

}  // namespace management::detail
