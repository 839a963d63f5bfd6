// The ageing's categories, intervals and the plain read of journal lines.
#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "data/OpenLines.h"
#include "management/DashboardPass.h"
#include "management/DashboardQueries.h"
#include "platform/RoText.h"
#include "platform/Rounding.h"
#include "platform/db/Handle.h"
#include "platform/db/Recordset.h"

namespace management::detail {

namespace {

using platform::db::Params;

std::string utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A reference as the settlement groups take it (platform::referenceKey, as data::referintaGrup
// reads it): without surrounding white space, letter case of any alphabet ignored.
std::string referenceKey(sqlite3_stmt* row, int column) {
    if (sqlite3_column_type(row, column) == SQLITE_NULL) return {};
    const std::string_view text = columnText(row, column);
    return utf8(platform::referenceKey(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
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

// The day a line dates what it owes by: its own, or, on a line of the year reopening (DOC
// "REDESCHIDERE") that carried an open partner line, the date kept for that line's document. A
// reopening line without one (a balance, per partner or per account) is aged from its own day:
// `fromReopening` is then set.
std::string_view documentDay(platform::db::Connection& db, sqlite3_stmt* row, std::string_view day,
                             Pass& pass, bool& fromReopening) {
    fromReopening = false;
    if (sqlite3_column_type(row, 5) != SQLITE_TEXT ||
        !sameFolded(columnText(row, 5), "redeschidere"))
        return day;
    if (!pass.carried) pass.carried = readCarriedDocuments(db);
    const auto found =
        pass.carried->find({sqlite3_column_int64(row, 6), sqlite3_column_int64(row, 7)});
    if (found != pass.carried->end() && sqlite3_column_type(row, 1) != SQLITE_NULL &&
        found->second.tert == sqlite3_column_int64(row, 1))
        return std::min(std::string_view(found->second.day), day);
    fromReopening = true;
    return day;
}

// Keeps that the categories `uses` reads of a line carried by the reopening of `day` without its
// documents' dates are aged from that day.
void noteReopening(const std::vector<Membership>& members, unsigned uses, std::string_view day,
                   Pass& pass) {
    for (const Membership& m : members) {
        if (!(uses & (m.partener ? kPartnerCategories : kRoots))) continue;
        pass.reopened.insert(m.tip);
        if (day > pass.fromReopening) pass.fromReopening = day;
    }
}

}  // namespace

std::string_view columnText(sqlite3_stmt* row, int column) {
    return {reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
            std::size_t(sqlite3_column_bytes(row, column))};
}

const std::vector<std::pair<int, QString>>& accountRoots() {
    // The kept documents' index of these accounts' rows names the class 4 ones.
    static const std::vector<std::pair<int, QString>> roots = {
        {5, QStringLiteral("421")}, {5, QStringLiteral("431")}, {5, QStringLiteral("437")},
        {5, QStringLiteral("444")}, {5, QStringLiteral("447")}, {6, QStringLiteral("457")},
        {7, QStringLiteral("441")}, {8, QStringLiteral("519")},
    };
    return roots;
}

std::string folded(std::string_view text) {
    std::string key(text);
    for (char& c : key)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return key;
}

std::int64_t bani(double amount) { return std::llround(platform::laBan(amount) * 100); }

const std::vector<Membership>& Accounts::of(std::string_view cont) const {
    static const std::vector<Membership> kNone;
    const auto found = byAccount.find(folded(cont));
    return found == byAccount.end() ? kNone : found->second;
}

Accounts readAccounts(platform::db::Connection& db, const DashboardRoots& roots) {
    Params params;
    for (const auto& [tip, root] : std::vector<std::pair<int, QString>>{
             {1, roots.clienti}, {2, roots.furnizori}, {3, roots.debitori}, {4, roots.creditori}})
        params.insert(params.end(), {tip, data::tiparPrefix(root), true});
    for (const auto& [tip, root] : accountRoots())
        params.insert(params.end(), {tip, data::tiparPrefix(root), false});
    Accounts accounts;
    std::unordered_map<std::string, int> rootIndex;
    for (platform::db::Recordset r =
             db.query(QStringLiteral("WITH categorii (Tip, Tipar, Partener) AS (VALUES %1) "
                                     "SELECT r.CONT, c.Tip, c.Partener"
                                     " FROM (SELECT DISTINCT CONT FROM Vu_RULAJE) r"
                                     " JOIN categorii c ON r.CONT LIKE c.Tipar ESCAPE '\\'"
                                     " ORDER BY r.CONT, c.Tip")
                          .arg(placeholders(4 + accountRoots().size(), 3)),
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

int Intervals::of(std::string_view day) const {
    for (const Interval& r : ranges)
        if (day < r.before && (r.from.empty() || day >= r.from)) return r.index;
    return -1;
}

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

void readLines(platform::db::Connection& db, const QByteArray& sql, const Params& params,
               const QDate& date, const Accounts& accounts, const Intervals& intervals,
               unsigned uses, Pass& pass) {
    platform::db::Statement lines = platform::db::uncachedStatement(db, sql);
    lines.bind(params);
    const std::string end = utf8(date.addDays(1).toString(Qt::ISODate));

    // The lines are read first and summed after the read, so that the sums stay in the caches
    // while the file's pages stream through them.
    struct Line {
        std::int64_t partner;
        bool hasPartner;
        const std::vector<Membership>* members;  // none out of the intervals
        int interval;
        double amount;
        std::string day;  // of its document, for the partner categories
        std::string reference;
    };
    static const std::vector<Membership> kNone;
    std::vector<Line> read;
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
        const bool hasPartner = sqlite3_column_type(row, 1) != SQLITE_NULL;
        Line line{hasPartner ? sqlite3_column_int64(row, 1) : kNoPartner,
                  hasPartner,
                  &kNone,
                  -1,
                  sqlite3_column_double(row, 3),
                  {},
                  {}};
        const std::string cont(columnText(row, 0));
        auto cached = memberships.find(cont);
        if (cached == memberships.end())
            cached = memberships.emplace(cont, &accounts.of(cont)).first;
        std::string_view dated = day;
        if (!cached->second->empty()) {
            bool fromReopening = false;
            dated = documentDay(db, row, day, pass, fromReopening);
            line.interval = intervals.of(dated);
            if (line.interval >= 0) {
                line.members = cached->second;
                if (fromReopening) noteReopening(*line.members, uses, day, pass);
            }
        }
        if (line.members->empty() && !(hasPartner && (uses & kBalances))) continue;
        if ((uses & kPartnerCategories) &&
            std::any_of(line.members->begin(), line.members->end(),
                        [](const Membership& m) { return m.partener; })) {
            line.day = dated;
            line.reference = referenceKey(row, 4);
        }
        read.push_back(std::move(line));
    }

    const std::size_t count = intervals.names.size();
    for (const Line& line : read) {
        if ((uses & kBalances) && line.hasPartner) pass.balances[line.partner] += line.amount;
        for (const Membership& m : *line.members) {
            if (m.partener) {
                if (uses & kPartnerCategories)
                    pass.documents[{line.partner, m.tip - 1}].push_back(
                        singleLine(line.day, line.reference, bani(line.amount)));
            } else if (uses & kRoots) {
                pass.root(m, count, line.interval).add(line.amount);
            }
        }
    }
}

}  // namespace management::detail
