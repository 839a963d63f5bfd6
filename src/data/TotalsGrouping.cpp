#include "data/TotalsGrouping.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/db/Connection.h"
#include "platform/db/Handle.h"

namespace data {

namespace {

using platform::db::Statement;

constexpr int kReadParts = 90;                    // of kGroupingParts; the writing takes the rest
constexpr std::uint64_t kReportEvery = 1u << 16;  // rows between two reports

// A value as bytes: its type ('N', 'I', 'R', 'T', 'B'), then for a number its 8 bytes (an
// integer's from the highest, its sign turned, so that they sort as the values do), for a text or
// blob its length (4 bytes) and its bytes.
template <typename T>
void appendBytes(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <typename T>
T readBytes(std::string_view& in) {
    T value;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return value;
}

// Appends `value` to `key` as read, and to `canonical` as it groups: an integer with its bytes
// in the order of its value, a real of an integer's value as that integer, a text of a NOCASE
// key with its ASCII letters in capitals.
void appendValue(std::string& key, std::string* canonical, sqlite3_value* value, bool nocase) {
    const auto integer = [](std::string& out, std::int64_t number) {
        out += 'I';
        const auto bits = std::uint64_t(number) ^ (std::uint64_t(1) << 63);
        for (int shift = 56; shift >= 0; shift -= 8) out += char((bits >> shift) & 0xff);
    };
    switch (sqlite3_value_type(value)) {
        case SQLITE_NULL:
            key += 'N';
            if (canonical) *canonical += 'N';
            return;
        case SQLITE_INTEGER:
            integer(key, sqlite3_value_int64(value));
            if (canonical) integer(*canonical, sqlite3_value_int64(value));
            return;
        case SQLITE_FLOAT: {
            const double number = sqlite3_value_double(value);
            key += 'R';
            appendBytes(key, number);
            if (!canonical) return;
            if (number == std::floor(number) && number >= -9.2e18 && number <= 9.2e18) {
                integer(*canonical, std::int64_t(number));
            } else {
                *canonical += 'R';
                appendBytes(*canonical, number);
            }
            return;
        }
        default: {
            const bool text = sqlite3_value_type(value) == SQLITE_TEXT;
            const char* bytes = text ? reinterpret_cast<const char*>(sqlite3_value_text(value))
                                     : static_cast<const char*>(sqlite3_value_blob(value));
            const int size = sqlite3_value_bytes(value);
            for (std::string* out : {&key, canonical}) {
                if (!out) continue;
                *out += text ? 'T' : 'B';
                appendBytes(*out, std::uint32_t(size));
                const std::size_t start = out->size();
                out->append(bytes ? bytes : "", std::size_t(size));
                if (out == canonical && nocase && text)
                    for (std::size_t i = start; i < out->size(); ++i)
                        if ((*out)[i] >= 'a' && (*out)[i] <= 'z')
                            (*out)[i] = char((*out)[i] - 'a' + 'A');
            }
            return;
        }
    }
}

std::int64_t readInteger(std::string_view& in) {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | static_cast<unsigned char>(in[std::size_t(i)]);
    in.remove_prefix(8);
    return std::int64_t(bits ^ (std::uint64_t(1) << 63));
}

// Binds the value at the front of `in` and takes it off.
void bindValue(sqlite3_stmt* statement, int parameter, std::string_view& in) {
    const char type = in.front();
    in.remove_prefix(1);
    switch (type) {
        case 'N':
            sqlite3_bind_null(statement, parameter);
            return;
        case 'I':
            sqlite3_bind_int64(statement, parameter, readInteger(in));
            return;
        case 'R':
            sqlite3_bind_double(statement, parameter, readBytes<double>(in));
            return;
        default: {
            const auto size = readBytes<std::uint32_t>(in);
            if (type == 'T')
                sqlite3_bind_text(statement, parameter, in.data(), int(size), SQLITE_TRANSIENT);
            else
                sqlite3_bind_blob(statement, parameter, in.data(), int(size), SQLITE_TRANSIENT);
            in.remove_prefix(size);
        }
    }
}

// Below 0 when value `a` comes before `b` in SQLite's order with the binary collation: numbers
// by value, then texts, then blobs, each by its bytes.
int compareValues(std::string_view a, std::string_view b) {
    const auto rank = [](char type) { return type == 'T' ? 1 : type == 'B' ? 2 : 0; };
    const char ta = a.front(), tb = b.front();
    if (rank(ta) != rank(tb)) return rank(ta) - rank(tb);
    a.remove_prefix(1);
    b.remove_prefix(1);
    if (rank(ta) == 0) {
        const double x = ta == 'I' ? double(readInteger(a)) : readBytes<double>(a);
        const double y = tb == 'I' ? double(readInteger(b)) : readBytes<double>(b);
        return x < y ? -1 : x > y ? 1 : 0;
    }
    a.remove_prefix(sizeof(std::uint32_t));
    b.remove_prefix(sizeof(std::uint32_t));
    return a.compare(b);
}

// The groups' keys, numbered in the order they come: the keys one after the other in one block,
// found through a table of open addressing, half empty at most.
class GroupKeys {
public:
    std::size_t size() const { return starts_.size(); }
    std::string_view key(std::size_t group) const {
        const std::size_t end = group + 1 < starts_.size() ? starts_[group + 1] : bytes_.size();
        return std::string_view(bytes_).substr(starts_[group], end - starts_[group]);
    }

    // The number of `key`'s group, a new one when it comes first; `added` tells which.
    std::uint32_t find(std::string_view key, bool& added) {
        if (2 * (size() + 1) > slots_.size()) grow();
        const std::size_t hash = std::hash<std::string_view>()(key);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            Slot& slot = slots_[at];
            if (slot.group == kEmpty) {
                slot = {std::uint32_t(size()), std::uint32_t(hash >> 32)};
                starts_.push_back(bytes_.size());
                bytes_.append(key);
                added = true;
                return slot.group;
            }
            if (slot.tag == std::uint32_t(hash >> 32) && this->key(slot.group) == key) {
                added = false;
                return slot.group;
            }
        }
    }

private:
    static constexpr std::uint32_t kEmpty = ~std::uint32_t(0);
    struct Slot {
        std::uint32_t group = kEmpty;
        std::uint32_t tag = 0;
    };

    void grow() {
        std::vector<Slot> table(std::max<std::size_t>(1024, slots_.size() * 2));
        const std::size_t mask = table.size() - 1;
        for (const Slot& slot : slots_) {
            if (slot.group == kEmpty) continue;
            std::size_t at = std::hash<std::string_view>()(key(slot.group)) & mask;
            while (table[at].group != kEmpty) at = (at + 1) & mask;
            table[at] = slot;
        }
        slots_ = std::move(table);
    }

    std::string bytes_;
    std::vector<std::size_t> starts_;
    std::vector<Slot> slots_;
};

// What the groups gathered, one slot per group and gathering of each kind.
struct Gathered {
    std::vector<double> totals;
    std::vector<std::int64_t> counts;
    std::vector<unsigned char> counted;  // a Sum with a value that is not Null
    std::vector<std::string> least;      // a Min's value, empty while there is none
};

}  // namespace

void groupRows(platform::db::Connection& db, const Grouping& grouping,
               const std::function<void(int, int)>& advance) {
    const int keys = int(grouping.nocase.size());
    const int gathers = int(grouping.gathers.size());
    int totals = 0, counts = 0, mins = 0;
    std::vector<int> slot;  // of each gathering, within its kind
    for (const Gather gather : grouping.gathers)
        slot.push_back(gather == Gather::Total ? totals++
                       : gather == Gather::Min ? mins++
                                               : counts++);
    const double lastRowid = std::max(
        1.0, db.scalar(QStringLiteral("SELECT coalesce(max(rowid), 1) FROM ") + grouping.source)
                 .toDouble());
    const auto tell = [&advance](int part) {
        if (advance) advance(part, kGroupingParts);
    };
    tell(0);

    GroupKeys groups;
    std::unordered_map<std::uint32_t, std::string> firstKeys;  // as first read, where it differs
    Gathered gathered;
    {
        Statement rows = platform::db::uncachedStatement(db, grouping.select.toUtf8());
        sqlite3_stmt* row = rows.get();
        std::string key, canonical, least;
        std::uint64_t read = 0;
        while (rows.step()) {
            key.clear();
            canonical.clear();
            for (int k = 0; k < keys; ++k)
                appendValue(key, &canonical, sqlite3_column_value(row, k),
                            grouping.nocase[std::size_t(k)]);
            bool added = false;
            const std::size_t group = groups.find(canonical, added);
            if (added) {
                if (key != canonical) firstKeys.emplace(std::uint32_t(group), key);
                gathered.totals.resize(gathered.totals.size() + std::size_t(totals));
                gathered.counts.resize(gathered.counts.size() + std::size_t(counts));
                gathered.counted.resize(gathered.counted.size() + std::size_t(counts));
                gathered.least.resize(gathered.least.size() + std::size_t(mins));
            }
            for (int g = 0; g < gathers; ++g) {
                sqlite3_value* value = sqlite3_column_value(row, keys + g);
                const bool null = sqlite3_value_type(value) == SQLITE_NULL;
                switch (grouping.gathers[std::size_t(g)]) {
                    case Gather::Total:
                        if (!null)
                            gathered.totals[group * std::size_t(totals) + std::size_t(slot[g])] +=
                                sqlite3_value_double(value);
                        break;
                    case Gather::Count:
                        ++gathered.counts[group * std::size_t(counts) + std::size_t(slot[g])];
                        break;
                    case Gather::Sum:
                        if (!null) {
                            const std::size_t at =
                                group * std::size_t(counts) + std::size_t(slot[g]);
                            gathered.counts[at] += sqlite3_value_int64(value);
                            gathered.counted[at] = 1;
                        }
                        break;
                    case Gather::Min:
                        if (!null) {
                            least.clear();
                            appendValue(least, nullptr, value, false);
                            std::string& kept =
                                gathered.least[group * std::size_t(mins) + std::size_t(slot[g])];
                            if (kept.empty() || compareValues(least, kept) < 0) kept = least;
                        }
                        break;
                }
            }
            if (++read % kReportEvery == 0)
                tell(int(double(sqlite3_column_int64(row, keys + gathers)) / lastRowid *
                         kReadParts));
        }
    }

    Statement insert = platform::db::uncachedStatement(db, grouping.insert.toUtf8());
    sqlite3_stmt* statement = insert.get();
    // Sorted by their keys, so that the rows of a partner or a day lie together, as a GROUP BY
    // writes them.
    std::vector<std::uint32_t> ordered(groups.size());
    for (std::size_t group = 0; group < ordered.size(); ++group)
        ordered[group] = std::uint32_t(group);
    std::sort(ordered.begin(), ordered.end(), [&groups](std::uint32_t a, std::uint32_t b) {
        return groups.key(a) < groups.key(b);
    });
    std::uint64_t written = 0;
    for (const std::uint32_t group : ordered) {
        const auto countAt = [&, group = std::size_t(group)](int g) {
            return group * std::size_t(counts) + std::size_t(slot[std::size_t(g)]);
        };
        if (!grouping.anyPositive.empty()) {
            bool positive = false;
            for (const int g : grouping.anyPositive)
                positive = positive || gathered.counts[countAt(g)] > 0;
            if (!positive) continue;
        }
        const auto first = firstKeys.find(group);
        std::string_view key = first == firstKeys.end() ? groups.key(group) : first->second;
        for (int k = 0; k < keys; ++k) bindValue(statement, k + 1, key);
        for (int g = 0; g < gathers; ++g) {
            const int parameter = keys + g + 1;
            switch (grouping.gathers[std::size_t(g)]) {
                case Gather::Total:
                    sqlite3_bind_double(statement, parameter,
                                        gathered.totals[std::size_t(group) * std::size_t(totals) +
                                                        std::size_t(slot[g])]);
                    break;
                case Gather::Count:
                    sqlite3_bind_int64(statement, parameter, gathered.counts[countAt(g)]);
                    break;
                case Gather::Sum:
                    if (gathered.counted[countAt(g)])
                        sqlite3_bind_int64(statement, parameter, gathered.counts[countAt(g)]);
                    else
                        sqlite3_bind_null(statement, parameter);
                    break;
                case Gather::Min: {
                    const std::string& least =
                        gathered
                            .least[std::size_t(group) * std::size_t(mins) + std::size_t(slot[g])];
                    if (least.empty()) {
                        sqlite3_bind_null(statement, parameter);
                    } else {
                        std::string_view value(least);
                        bindValue(statement, parameter, value);
                    }
                    break;
                }
            }
        }
        insert.step();
        sqlite3_reset(statement);
        if (++written % kReportEvery == 0)
            tell(kReadParts +
                 int(double(written) / double(groups.size()) * (kGroupingParts - kReadParts)));
    }
    tell(kGroupingParts);
}

}  // namespace data
