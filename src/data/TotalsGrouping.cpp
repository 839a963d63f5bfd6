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

    // No group: the slots the groups held emptied, the table kept.
    void clear() {
        const std::size_t mask = slots_.size() - 1;
        for (std::uint32_t group = 0; group < size(); ++group) {
            std::size_t at = std::hash<std::string_view>()(key(group)) & mask;
            while (slots_[at].group != group) at = (at + 1) & mask;
            slots_[at] = Slot{};
        }
        bytes_.clear();
        starts_.clear();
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
class Gathered {
public:
    explicit Gathered(const std::vector<Gather>& gathers) : gathers_(gathers) {
        for (const Gather gather : gathers)
            slot_.push_back(gather == Gather::Total ? totalsEach_++
                            : gather == Gather::Min ? leastEach_++
                                                    : countsEach_++);
    }

    void addGroup() {
        totals_.resize(totals_.size() + totalsEach_);
        counts_.resize(counts_.size() + countsEach_);
        counted_.resize(counted_.size() + countsEach_);
        least_.resize(least_.size() + leastEach_);
    }
    void clear() {
        totals_.clear();
        counts_.clear();
        counted_.clear();
        least_.clear();
    }

    // Gathers into `group` the values of `row` from its column `first` on.
    void gather(std::size_t group, sqlite3_stmt* row, int first) {
        for (std::size_t g = 0; g < gathers_.size(); ++g) {
            sqlite3_value* value = sqlite3_column_value(row, first + int(g));
            if (gathers_[g] == Gather::Count) {
                ++counts_[at(group, g, countsEach_)];
                continue;
            }
            if (sqlite3_value_type(value) == SQLITE_NULL) continue;
            switch (gathers_[g]) {
                case Gather::Total:
                    totals_[at(group, g, totalsEach_)] += sqlite3_value_double(value);
                    break;
                case Gather::Sum:
                    counts_[at(group, g, countsEach_)] += sqlite3_value_int64(value);
                    counted_[at(group, g, countsEach_)] = 1;
                    break;
                case Gather::Min: {
                    scratch_.clear();
                    appendValue(scratch_, nullptr, value, false);
                    std::string& kept = least_[at(group, g, leastEach_)];
                    if (kept.empty() || compareValues(scratch_, kept) < 0) kept = scratch_;
                    break;
                }
                case Gather::Count:
                    break;
            }
        }
    }

    // Whether `group` has one of the gatherings `anyPositive` above 0 (any group when none).
    bool wanted(std::size_t group, const std::vector<int>& anyPositive) const {
        if (anyPositive.empty()) return true;
        for (const int g : anyPositive)
            if (counts_[at(group, std::size_t(g), countsEach_)] > 0) return true;
        return false;
    }

    // Binds what `group` gathered from parameter `first` on.
    void bind(std::size_t group, sqlite3_stmt* statement, int first) const {
        for (std::size_t g = 0; g < gathers_.size(); ++g) {
            const int parameter = first + int(g);
            switch (gathers_[g]) {
                case Gather::Total:
                    sqlite3_bind_double(statement, parameter, totals_[at(group, g, totalsEach_)]);
                    break;
                case Gather::Count:
                case Gather::Sum:
                    if (gathers_[g] == Gather::Count || counted_[at(group, g, countsEach_)])
                        sqlite3_bind_int64(statement, parameter,
                                           counts_[at(group, g, countsEach_)]);
                    else
                        sqlite3_bind_null(statement, parameter);
                    break;
                case Gather::Min: {
                    const std::string& least = least_[at(group, g, leastEach_)];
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
    }

private:
    std::size_t at(std::size_t group, std::size_t g, std::size_t each) const {
        return group * each + std::size_t(slot_[g]);
    }

    std::vector<Gather> gathers_;
    std::vector<int> slot_;  // of each gathering, within its kind
    std::size_t totalsEach_ = 0, countsEach_ = 0, leastEach_ = 0;
    std::vector<double> totals_;
    std::vector<std::int64_t> counts_;
    std::vector<unsigned char> counted_;  // a Sum with a value that is not Null
    std::vector<std::string> least_;      // a Min's value, empty while there is none
    std::string scratch_;
};

// The keys at the front of `row`, as read and as they group; `leading` is told how many bytes of
// `canonical` the first key takes.
void readKeys(sqlite3_stmt* row, const std::vector<bool>& nocase, std::string& key,
              std::string& canonical, std::size_t& leading) {
    key.clear();
    canonical.clear();
    for (std::size_t k = 0; k < nocase.size(); ++k) {
        appendValue(key, &canonical, sqlite3_column_value(row, int(k)), nocase[k]);
        if (k == 0) leading = canonical.size();
    }
}

}  // namespace

void groupRows(platform::db::Connection& db, const Grouping& grouping,
               const std::function<void(int, int)>& advance) {
    const int keys = int(grouping.nocase.size());
    const int progressColumn = keys + int(grouping.gathers.size());
    const auto tell = [&advance](int part) {
        if (advance) advance(part, kGroupingParts);
    };
    tell(0);

    GroupKeys groups;
    std::unordered_map<std::uint32_t, std::string> firstKeys;  // as first read, where it differs
    Gathered gathered(grouping.gathers);
    Statement insert = platform::db::uncachedStatement(db, grouping.insert.toUtf8());
    sqlite3_stmt* statement = insert.get();
    // The groups held, sorted by their keys, so that the rows of a partner or a day lie
    // together, as a GROUP BY writes them; then none held.
    const auto flush = [&](bool last) {
        std::vector<std::uint32_t> ordered(groups.size());
        for (std::size_t group = 0; group < ordered.size(); ++group)
            ordered[group] = std::uint32_t(group);
        std::sort(ordered.begin(), ordered.end(), [&groups](std::uint32_t a, std::uint32_t b) {
            return groups.key(a) < groups.key(b);
        });
        std::uint64_t written = 0;
        for (const std::uint32_t group : ordered) {
            if (gathered.wanted(group, grouping.anyPositive)) {
                const auto first = firstKeys.find(group);
                std::string_view key = first == firstKeys.end() ? groups.key(group) : first->second;
                for (int k = 0; k < keys; ++k) bindValue(statement, k + 1, key);
                gathered.bind(group, statement, keys + 1);
                insert.step();
                sqlite3_reset(statement);
            }
            if (last && ++written % kReportEvery == 0)
                tell(kReadParts +
                     int(double(written) / double(groups.size()) * (kGroupingParts - kReadParts)));
        }
        groups.clear();
        firstKeys.clear();
        gathered.clear();
    };

    Statement rows = platform::db::uncachedStatement(db, grouping.select.toUtf8());
    sqlite3_stmt* row = rows.get();
    std::string key, canonical, leadingKey;
    std::size_t leading = 0;
    std::uint64_t read = 0;
    const int readParts = grouping.byFirstKey ? kGroupingParts : kReadParts;
    while (rows.step()) {
        readKeys(row, grouping.nocase, key, canonical, leading);
        if (grouping.byFirstKey &&
            std::string_view(canonical).substr(0, leading) != std::string_view(leadingKey)) {
            flush(false);
            leadingKey.assign(canonical, 0, leading);
        }
        bool added = false;
        const std::size_t group = groups.find(canonical, added);
        if (added) {
            if (key != canonical) firstKeys.emplace(std::uint32_t(group), key);
            gathered.addGroup();
        }
        gathered.gather(group, row, keys);
        if (++read % kReportEvery == 0)
            tell(int(std::clamp(sqlite3_column_double(row, progressColumn), 0.0, 1.0) * readParts));
    }
    flush(true);
    tell(kGroupingParts);
}

}  // namespace data
