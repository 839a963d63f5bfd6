#pragma once

#include <QByteArray>
#include <QDate>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "management/Dashboard.h"
#include "management/DashboardDocuments.h"
#include "platform/db/Handle.h"

// What the ageing reads up to the date: each partner category's lines by partner, each account
// root's lines by interval, each partner's balance over every account.
namespace management::detail {

// Letter case ignored as NOCASE does: ASCII letters only.
std::string folded(std::string_view text);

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

    const std::vector<Membership>& of(std::string_view cont) const;  // empty for none
};

Accounts readAccounts(platform::db::Connection& db, const DashboardRoots& roots);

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
    int of(std::string_view day) const;
};

Intervals readIntervals(platform::db::Connection& db, const QDate& date);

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

// The partner of lines without one.
inline constexpr std::int64_t kNoPartner = std::numeric_limits<std::int64_t>::min();

// The documents' dates that the last year reopening kept for the open partner lines it carried,
// by line of its note (NDI, NRLINIE).
struct CarriedDocument {
    std::int64_t tert;
    std::string day;
};
using CarriedDocuments = std::map<std::pair<std::int64_t, std::int64_t>, CarriedDocument>;

struct Pass {
    Pass(std::size_t intervals, std::size_t roots)
        : rootLines(std::size_t(4) * intervals * roots) {}

    std::unordered_map<std::int64_t, double> balances;  // by partner
    // By partner and partner category (tip less 1).
    std::map<std::pair<std::int64_t, int>, std::vector<PartnerLine>> documents;
    // Partner categories with lines up to the date though none is read: all settled.
    std::set<std::pair<std::int64_t, int>> settled;
    std::vector<RootLines> rootLines;         // by root, category (tip less 5) and interval
    std::optional<CarriedDocuments> carried;  // read at the first reopening line met
    // Balances a year reopening carried without their documents' dates: the latest reopening
    // day they are aged from, and their categories (tip).
    std::string fromReopening;
    std::set<int> reopened;

    RootLines& root(const Membership& m, std::size_t intervals, int interval) {
        return rootLines[(std::size_t(m.root) * 4 + std::size_t(m.tip - 5)) * intervals +
                         std::size_t(interval)];
    }
};

// A column's text as the file holds it, empty for Null; valid until the row is stepped.
std::string_view columnText(sqlite3_stmt* row, int column);

// The account roots of the categories 5 to 8, by category.
const std::vector<std::pair<int, QString>>& accountRoots();

// What a statement's lines count for.
enum LineUse : unsigned { kBalances = 1, kPartnerCategories = 2, kRoots = 4 };

// Adds the lines the statement reads, up to the date, to the pass. Its columns: CONT, TERT,
// DATAINR, DEBIT - CREDIT, MARCA, DOC, NDI, NRLINIE.
void readLines(platform::db::Connection& db, const QByteArray& sql,
               const platform::db::Params& params, const QDate& date, const Accounts& accounts,
               const Intervals& intervals, unsigned uses, Pass& pass);

// The same pass from the kept partner documents, the lines of the account roots and of the
// reopening; false, the pass untouched, where the kept documents do not hold every line the
// partner categories age in bani.
bool readKeptDocuments(platform::db::Connection& db, const DashboardRequest& request,
                       const Accounts& accounts, const Intervals& intervals, Pass& pass);

// The amount in bani.
std::int64_t bani(double amount);

}  // namespace management::detail
