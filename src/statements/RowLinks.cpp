/*
 * Expands the links between total rows and the rows they sum into a flat set with one record per
 * path, and stores it. closeRowLinks works in memory through the recursive reachBelow, which keeps
 * finished rows in `known` and the rows of the current path in `walking`. insertRowLinks writes
 * the records it is given. recloseFormRowLinks rebuilds a stored form: it reads the direct links,
 * closes them, deletes the old records and inserts the new ones.
 */
#include "statements/RowLinks.h"

#include <map>
#include <set>

#include "platform/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace statements {

namespace {

using Children = std::map<std::int64_t, std::vector<const RowLink*>>;
using Names = std::map<std::int64_t, QString>;

// `plus` is relative to the row the walk started from, so the caller combines it with the sign of
// its own link.
struct Reach {
    std::int64_t row = 0;
    bool plus = true;
};

// Every row beneath `row`, once per path, with the path's sign.
const std::vector<Reach>& reachBelow(std::int64_t row, const Children& children,
                                     std::map<std::int64_t, std::vector<Reach>>& known,
                                     std::set<std::int64_t>& walking, const Names& names) {
    // A row shared by several totals is walked once. std::map keeps references to its entries
    // valid as others are added, so the list can be returned by reference.
    if (const auto found = known.find(row); found != known.end()) return found->second;
    // A row met again while still on the current path sums itself, directly or through others;
    // without this stop the recursion would not end.
    if (!walking.insert(row).second) {
        const auto name = names.find(row);
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Randul %1 se insumeaza pe sine")
                                  .arg(name != names.end() ? name->second : QString::number(row)));
    }
    std::vector<Reach> reach;
    if (const auto links = children.find(row); links != children.end()) {
        for (const RowLink* link : links->second) {
            reach.push_back({link->child, link->plus});
            // Equal signs give plus: what a subtracted row itself subtracts is added.
            for (const Reach& below : reachBelow(link->child, children, known, walking, names))
                reach.push_back({below.row, link->plus == below.plus});
        }
    }
    walking.erase(row);
    return known.emplace(row, std::move(reach)).first->second;
}

}  // namespace

std::vector<RowLink> closeRowLinks(const std::vector<RowLink>& direct, const Names& names) {
    Children children;
    for (const RowLink& link : direct) children[link.parent].push_back(&link);
    std::map<std::int64_t, std::vector<Reach>> known;
    std::set<std::int64_t> walking;
    std::vector<RowLink> closed;
    // With 1 adding 2 and 2 subtracting 3, the output is 1-2, a derived 1-3 with minus and source
    // 2, then 2-3. If 1 also adds 4 and 4 adds 3, a second 1-3 record appears with source 4.
    for (const RowLink& link : direct) {
        closed.push_back({link.parent, link.child, link.plus, false, 0});
        for (const Reach& below : reachBelow(link.child, children, known, walking, names))
            closed.push_back({link.parent, below.row, link.plus == below.plus, true, link.child});
    }
    return closed;
}

void insertRowLinks(platform::db::Connection& db, const std::vector<RowLink>& links) {
    for (const RowLink& link : links) {
        // -1 and 0 are the stored true and false; recloseFormRowLinks reads a null IsPlus as plus.
        const platform::Variant plus = link.plus ? -1 : 0;
        if (link.derived)
            db.execute(QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, "
                                      "ID_ChildROW, IsPlus, IsDerivat, RowSource) VALUES "
                                      "(?, ?, ?, -1, ?)"),
                       {static_cast<long long>(link.parent), static_cast<long long>(link.child),
                        plus, static_cast<long long>(link.source)});
        else
            db.execute(
                QStringLiteral("INSERT INTO \"Randuri - Randuri\" (ID_ParentROW, "
                               "ID_ChildROW, IsPlus) VALUES (?, ?, ?)"),
                {static_cast<long long>(link.parent), static_cast<long long>(link.child), plus});
    }
}

void recloseFormRowLinks(platform::db::Connection& db, int code) {
    std::vector<RowLink> direct;
    for (auto r = db.query(QStringLiteral("SELECT l.ID_ParentROW, l.ID_ChildROW, "
                                          "COALESCE(l.IsPlus, -1) <> 0 FROM \"Randuri - "
                                          "Randuri\" l JOIN VU_FROW p ON p.ID_Row = "
                                          "l.ID_ParentROW WHERE p.CODE = ? AND "
                                          "COALESCE(l.IsDerivat, 0) = 0 ORDER BY l.rowid"),
                           {code});
         !r.eof(); r.moveNext())
        direct.push_back({r.value(0).toInt64(), r.value(1).toInt64(), r.value(2).toInt64() != 0});
    Names names;
    for (auto r = db.query(QStringLiteral("SELECT ID_Row, NRow FROM VU_FROW WHERE CODE = ? AND "
                                          "NRow IS NOT NULL"),
                           {code});
         !r.eof(); r.moveNext())
        names[r.value(0).toInt64()] = r.value(1).toText();
    // Closing comes before the delete, so a cycle throws while the stored records are untouched.
    // The delete removes the direct links too, and the insert writes them back from memory.
    const std::vector<RowLink> closed = closeRowLinks(direct, names);
    db.execute(QStringLiteral("DELETE FROM \"Randuri - Randuri\" WHERE ID_ParentROW IN "
                              "(SELECT ID_Row FROM VU_FROW WHERE CODE = ?)"),
               {code});
    insertRowLinks(db, closed);
}

}  // namespace statements
