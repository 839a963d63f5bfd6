// The ageing of the ledger categories: one plain read of the lines up to the date, summed here.
#include <sqlite3.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/OpenLines.h"
#include "management/DashboardDocuments.h"
#include "management/DashboardQueries.h"
#include "platform/Rounding.h"
#include "platform/db/Handle.h"
#include "platform/db/Recordset.h"

namespace management::detail {

namespace {

using platform::db::Params;

// The account roots of the categories 5 to 8.
const std::vector<std::pair<int, QString>> kAccountRoots = {
    {5, QStringLiteral("421")}, {5, QStringLiteral("431")}, {5, QStringLiteral("437")},
    {5, QStringLiteral("444")}, {5, QStringLiteral("447")}, {6, QStringLiteral("457")},
    {7, QStringLiteral("441")}, {8, QStringLiteral("519")},
};

// Letter case ignored as NOCASE does: ASCII letters only.
std::string folded(std::string_view text) {
    std::string key(text);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A category an account belongs to; for categories aged by account root, the root's index.
struct Membership {
    int tip;
    bool partener;
    int root;
};

// The categories of each account of the journal totals (the lines' accounts), by the accounts'
// folded text; an account under two categories has both.
struct Accounts {
    std::unordered_map<std::string, std::vector<Membership>> byAccount;
    std::vector<QString> roots;  // three-character roots, as first met
};

Accounts readAccounts(platform::db::Connection& db, const DashboardRoots& roots) {
    Params params;
    for (const auto& [tip, root] : std::vector<std::pair<int, QString>>{
             {1, roots.clienti}, {2, roots.furnizori}, {3, roots.debitori}, {4, roots.creditori}})
        params.insert(params.end(), {tip, data::tiparPrefix(root), true});
    for (const auto& [tip, root] : kAccountRoots)
        params.insert(params.end(), {tip, data::tiparPrefix(root), false});
    Accounts accounts;
    std::unordered_map<std::string, int> rootIndex;
    for (platform::db::Recordset r =
             db.query(QStringLiteral("WITH categorii (Tip, Tipar, Partener) AS (VALUES %1) "
                                     "SELECT r.CONT, c.Tip, c.Partener"
                                     " FROM (SELECT DISTINCT CONT FROM Vu_RULAJE) r"
                                     " JOIN categorii c ON r.CONT LIKE c.Tipar ESCAPE '\\'"
                                     " ORDER BY r.CONT, c.Tip")
                          .arg(placeholders(4 + kAccountRoots.size(), 3)),
                      params);
         !r.eof(); r.moveNext()) {
        const QString cont = r.value(0).toText();
        Membership m{static_cast<int>(r.value(1).toInt64()), r.value(2).toBool(), -1};
        if (!m.partener) {
            const auto [it, added] =
                rootIndex.try_emplace(folded(utf8(cont.left(3))), int(accounts.roots.size()));
            if (added) accounts.roots.push_back(cont.left(3));
            m.root = it->second;
        }
        accounts.byAccount[folded(utf8(cont))].push_back(m);
    }
    return accounts;
}

// The intervals of Intervale_Timp as ranges of line days ("yyyy-MM-dd" texts compared as the
// column's texts are), the oldest first: a line belongs to the first that holds its day.
struct Interval {
    std::string before;  // days before this one
    std::string from;    // and from this one on (empty: no lower bound)
    int index;           // in `names`
};

struct Intervals {
    std::vector<Interval> ranges;
    std::vector<QString> names;

    // The interval of a line's day (a time of day belongs to its day), -1 for none.
    int of(std::string_view day) const {
        for (const Interval& r : ranges)
            if (day < r.before && (r.from.empty() || day >= r.from)) return r.index;
        return -1;
    }
};

Intervals readIntervals(platform::db::Connection& db, const QDate& date) {
    Intervals intervals;
    for (platform::db::Recordset r =
             db.query(QStringLiteral("SELECT Inceput, Sfarsit, Denumire FROM temp.Intervale_Timp "
                                     "WHERE Inceput IS NOT NULL ORDER BY Inceput DESC"));
         !r.eof(); r.moveNext()) {
        const auto day = [&](qint64 offset) {
            return utf8(date.addDays(1 - offset).toString(Qt::ISODate));
        };
        intervals.ranges.push_back({day(std::max<qint64>(r.value(0).toInt64(), 0)),
                                    r.value(1).isNull() ? std::string() : day(r.value(1).toInt64()),
                                    static_cast<int>(intervals.names.size())});
        intervals.names.push_back(r.value(2).toText());
    }
    return intervals;
}

// A sum of lines, though it may be 0.
struct Cell {
    double sum = 0;
    bool seen = false;
    void add(double amount) {
        sum += amount;
        seen = true;
    }
};

// A root's lines of one category and interval: what they owe (credits) and what they pay
// (debits).
struct RootLines {
    double owed = 0, paid = 0;
    bool seen = false;
    void add(double amount) {
        (amount < 0 ? owed : paid) += amount;
        seen = true;
    }
};

// The sums of the pass. Partners take slots in the order met (slot 0: lines without partner);
// each owner, partner slot or root, has a block of cells by category and interval.
struct Sums {
    std::size_t width;  // four categories times the intervals
    std::vector<std::int64_t> partners{0};
    std::vector<double> balances{0};  // over every account
    std::vector<Cell> partnerCells, rootCells;
    std::vector<RootLines> rootLines;  // as rootCells
    std::string fromReopening;  // the latest day partner balances are aged from (documentDay)

    Sums(std::size_t intervals, std::size_t roots)
        : width(4 * intervals),
          partnerCells(width),
          rootCells(width * roots),
          rootLines(width * roots) {}

    Cell* partner(std::size_t slot) { return &partnerCells[slot * width]; }
    const Cell* partner(std::size_t slot) const { return &partnerCells[slot * width]; }

    std::size_t slot(std::int64_t code) {
        const auto [found, added] = slots_.try_emplace(code, partners.size());
        if (added) {
            partners.push_back(code);
            balances.push_back(0);
            partnerCells.resize(partnerCells.size() + width);
        }
        return found->second;
    }

private:
    std::unordered_map<std::int64_t, std::size_t> slots_;
};

std::string_view columnText(sqlite3_stmt* row, int column) {
    return {reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
            std::size_t(sqlite3_column_bytes(row, column))};
}

// A reference as references are compared: without leading blanks, letter case ignored.
std::string referenceKey(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) == SQLITE_NULL) return {};
    const std::string_view text = columnText(row, column);
    const std::size_t start = text.find_first_not_of(' ');
    return start == std::string_view::npos ? std::string() : folded(text.substr(start));
}

// Letter case ignored as NOCASE does, without a copy.
bool sameFolded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? char(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// The documents' dates that the last year reopening kept for the open partner lines it carried,
// by line of its note (NDI, NRLINIE).
struct CarriedDocument {
    std::int64_t tert;
    std::string day;
};
using CarriedDocuments = std::map<std::pair<std::int64_t, std::int64_t>, CarriedDocument>;

CarriedDocuments readCarriedDocuments(platform::db::Connection& db) {
    CarriedDocuments documents;
    for (platform::db::Recordset r = db.query(QStringLiteral(
             "SELECT NDI, NRLINIE, TERT, DATADOC FROM Vu_RedeschidereDocumente "
             "WHERE NDI IS NOT NULL AND NRLINIE IS NOT NULL AND TERT IS NOT NULL AND "
             "DATADOC IS NOT NULL"));
         !r.eof(); r.moveNext())
        documents[{r.value(0).toInt64(), r.value(1).toInt64()}] = {
            r.value(2).toInt64(), utf8(r.value(3).toDate().toString(Qt::ISODate))};
    return documents;
}

// The day a partner line dates its document by: its own, or, on a line of the year reopening
// (DOC "REDESCHIDERE") that carried an open line, the date kept for that line's document. A
// reopening line without one (a balance carried per partner) is aged from its own day, which
// `fromReopening` keeps (the latest).
std::string documentDay(sqlite3_stmt* row, std::string_view day, const CarriedDocuments& carried,
                        std::string& fromReopening) {
    if (sqlite3_column_type(row, 5) != SQLITE_TEXT ||
        !sameFolded(columnText(row, 5), "redeschidere"))
        return std::string(day);
    const auto found = carried.find({sqlite3_column_int64(row, 6), sqlite3_column_int64(row, 7)});
    if (found != carried.end() && sqlite3_column_type(row, 1) != SQLITE_NULL &&
        found->second.tert == sqlite3_column_int64(row, 1))
        return std::string(std::min(std::string_view(found->second.day), day));
    if (day > fromReopening) fromReopening = day;
    return std::string(day);
}

// The amount in bani.
std::int64_t bani(double amount) { return std::llround(platform::laBan(amount) * 100); }

// One forward pass over the lines up to the date: each line once in its partner's balance and
// once in each category of its account; a partner category holds what is still owed of each
// document, in the interval of the document's day, and a root what it still owes, in the
// intervals of its oldest credits.
Sums readLines(platform::db::Connection& db, const QDate& date, const Accounts& accounts,
               const Intervals& intervals) {
    const CarriedDocuments carried = readCarriedDocuments(db);
    sqlite3* handle = db.handle();
    const QByteArray sql = QByteArrayLiteral(
        "SELECT CONT, TERT, DATAINR, DEBIT - CREDIT, MARCA, DOC, NDI, NRLINIE FROM Vu_LINII "
        "NOT INDEXED");
    sqlite3_stmt* prepared = nullptr;
    const int rc = sqlite3_prepare_v2(handle, sql.constData(), int(sql.size()), &prepared, nullptr);
    if (rc != SQLITE_OK) platform::db::raiseSqlite(handle, rc);
    platform::db::Statement lines(handle, prepared);
    const std::string end = utf8(date.addDays(1).toString(Qt::ISODate));

    // The lines are read first and summed after the read, so that the sums stay in the caches
    // while the file's pages stream through them.
    struct Line {
        std::int64_t partner;
        const std::vector<Membership>* members;
        int interval;
        bool hasPartner;
        double amount;
        std::string day;  // of its document, for the partner categories
        std::string reference;
    };
    std::vector<Line> read;
    std::string fromReopening;
    static const std::vector<Membership> kNone;
    std::unordered_map<std::string, const std::vector<Membership>*> memberships;
    while (lines.step()) {
        sqlite3_stmt* row = lines.get();
        // Lines up to the date: a text day before the next day's (compared as SQL compares
        // the column's texts); a number sorts before every text, a Null or a blob never.
        std::string_view day;
        switch (sqlite3_column_type(row, 2)) {
            case SQLITE_TEXT:
                day = columnText(row, 2);
                if (day >= end) continue;
                day = day.substr(0, 10);  // a time of day belongs to its day
                break;
            case SQLITE_INTEGER:
            case SQLITE_FLOAT:
                break;
            default:
                continue;
        }
        Line line{0,
                  &kNone,
                  -1,
                  sqlite3_column_type(row, 1) != SQLITE_NULL,
                  sqlite3_column_double(row, 3),
                  {},
                  {}};
        if (line.hasPartner) line.partner = sqlite3_column_int64(row, 1);

        const std::string cont(columnText(row, 0));
        auto cached = memberships.find(cont);
        if (cached == memberships.end()) {
            const auto found = accounts.byAccount.find(folded(cont));
            cached = memberships
                         .emplace(cont, found == accounts.byAccount.end() ? &kNone : &found->second)
                         .first;
        }
        if (!cached->second->empty()) {
            line.interval = intervals.of(day);
            if (line.interval >= 0) line.members = cached->second;
        }
        if (line.members->empty()) {
            if (line.hasPartner) read.push_back(std::move(line));
            continue;
        }
        if (std::any_of(line.members->begin(), line.members->end(),
                        [](const Membership& m) { return m.partener; })) {
            line.day = documentDay(row, day, carried, fromReopening);
            line.reference = referenceKey(row, 4);
        }
        read.push_back(std::move(line));
    }

    const std::size_t count = intervals.names.size();
    Sums sums(count, accounts.roots.size());
    sums.fromReopening = std::move(fromReopening);
    // The lines of each partner slot and partner category (tip less 1), for its documents.
    std::map<std::pair<std::size_t, int>, std::vector<PartnerLine>> documents;
    for (const Line& line : read) {
        const std::size_t slot = line.hasPartner ? sums.slot(line.partner) : 0;
        sums.balances[slot] += line.amount;
        for (const Membership& m : *line.members) {
            if (m.partener) {
                documents[{slot, m.tip - 1}].push_back(
                    {line.day, line.reference, bani(line.amount)});
                continue;
            }
            const std::size_t column = std::size_t(m.tip - 5) * count + std::size_t(line.interval);
            sums.rootLines[std::size_t(m.root) * sums.width + column].add(line.amount);
        }
    }
    // The categories of the roots are liabilities: what an interval's credits owe is one debt
    // dated on the interval's first day, and the debits settle the oldest debts first.
    for (std::size_t block = 0; block < sums.rootLines.size(); block += count) {
        std::vector<PartnerLine> debts;
        for (std::size_t i = 0; i < count; ++i) {
            const RootLines& lines = sums.rootLines[block + i];
            if (!lines.seen) continue;
            sums.rootCells[block + i].seen = true;
            for (const double amount : {lines.owed, lines.paid})
                if (const std::int64_t inBani = bani(amount))
                    debts.push_back({intervals.ranges[i].from, {}, inBani});
        }
        for (const OpenDocument& d : openDocuments(std::move(debts), -1))
            sums.rootCells[block + std::size_t(intervals.of(d.day))].add(double(d.amount) / 100);
    }
    for (auto& [key, lines] : documents) {
        // Receivables (DEBITORI, ALTI DEBITORI) are debits, payables credits.
        const int side = key.second % 2 == 0 ? 1 : -1;
        for (const OpenDocument& d : openDocuments(std::move(lines), side)) {
            const std::size_t column =
                std::size_t(key.second) * count + std::size_t(intervals.of(d.day));
            sums.partner(key.first)[column].add(double(d.amount) / 100);
        }
    }
    return sums;
}

std::unordered_map<std::int64_t, QString> partnerNames(platform::db::Connection& db) {
    std::unordered_map<std::int64_t, QString> names;
    for (platform::db::Recordset r = db.query(QStringLiteral("SELECT COD, NUME FROM Vu_TER"));
         !r.eof(); r.moveNext())
        names.emplace(r.value(0).toInt64(), r.value(1).toText());
    return names;
}

}  // namespace

QDate fillAgeing(platform::db::Connection& db, const DashboardRequest& request) {
    const Accounts accounts = readAccounts(db, request.roots);
    const Intervals intervals = readIntervals(db, request.date);
    const Sums sums = readLines(db, request.date, accounts, intervals);
    const std::unordered_map<std::int64_t, QString> names = partnerNames(db);

    // Settled partners, lines without partner and partners without a name come under no name;
    // account roots by their text, letter case ignored.
    struct Row {
        platform::Variant nume;
        double sold = 0;
    };
    // A partner code, or none.
    constexpr std::int64_t kNoPartner = std::numeric_limits<std::int64_t>::min();
    std::map<std::tuple<int, std::int64_t, std::string, QString>, Row> rows;
    const std::size_t count = intervals.names.size();
    for (std::size_t column = 0; column < sums.width; ++column) {
        const int category = int(column / count);
        const QString& interval = intervals.names[column % count];
        for (std::size_t slot = 0; slot < sums.partners.size(); ++slot) {
            const Cell* owner = sums.partner(slot);
            if (!owner[column].seen) continue;
            const auto name = slot ? names.find(sums.partners[slot]) : names.end();
            const bool named =
                platform::roundHalfEven(sums.balances[slot], 2) != 0 && name != names.end();
            Row& row = rows[{1 + category, named ? sums.partners[slot] : kNoPartner, std::string(),
                             interval}];
            if (named) row.nume = name->second;
            row.sold += owner[column].sum;
        }
        for (std::size_t root = 0; root < accounts.roots.size(); ++root) {
            const Cell& cell = sums.rootCells[root * sums.width + column];
            if (!cell.seen) continue;
            Row& row = rows[{5 + category, 0, folded(utf8(accounts.roots[root])), interval}];
            row.nume = accounts.roots[root];
            row.sold += cell.sum;
        }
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
        params.insert(params.end(),
                      {row.nume, std::get<3>(key), row.sold / divisor, std::get<0>(key)});
        if (params.size() == kChunk * 4) flush();
    }
    if (!params.empty()) flush();
    return QDate::fromString(QString::fromStdString(sums.fromReopening), Qt::ISODate);
}

}  // namespace management::detail
