#include "statements/RowLinks.h"

#include <map>
#include <set>

#include "platform/Error.h"
#include "platform/db/Connection.h"

namespace statements {

namespace {

using Children = std::map<std::int64_t, std::vector<const RowLink*>>;

struct Reach {
    std::int64_t row = 0;
    bool plus = true;
};

// Every row beneath `row`, once per path, with the path's sign.
const std::vector<Reach>& reachBelow(std::int64_t row, const Children& children,
                                     std::map<std::int64_t, std::vector<Reach>>& known,
                                     std::set<std::int64_t>& walking) {
    if (const auto found = known.find(row); found != known.end()) return found->second;
    if (!walking.insert(row).second)
        throw platform::Error(platform::kErrProgramMessage,
                              QStringLiteral("Randul %1 se insumeaza pe sine").arg(row));
    std::vector<Reach> reach;
    if (const auto links = children.find(row); links != children.end()) {
        for (const RowLink* link : links->second) {
            reach.push_back({link->child, link->plus});
            for (const Reach& below : reachBelow(link->child, children, known, walking))
                reach.push_back({below.row, link->plus == below.plus});
        }
    }
    walking.erase(row);
    return known.emplace(row, std::move(reach)).first->second;
}

}  // namespace

std::vector<RowLink> closeRowLinks(const std::vector<RowLink>& direct) {
    Children children;
    for (const RowLink& link : direct) children[link.parent].push_back(&link);
    std::map<std::int64_t, std::vector<Reach>> known;
    std::set<std::int64_t> walking;
    std::vector<RowLink> closed;
    for (const RowLink& link : direct) {
        closed.push_back({link.parent, link.child, link.plus, false, 0});
        for (const Reach& below : reachBelow(link.child, children, known, walking))
            closed.push_back({link.parent, below.row, link.plus == below.plus, true, link.child});
    }
    return closed;
}

void insertRowLinks(platform::db::Connection& db, const std::vector<RowLink>& links) {
    for (const RowLink& link : links) {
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

}  // namespace statements
