#pragma once

#include <cstdint>
#include <vector>

namespace platform::db {
class Connection;
}

// The links of total rows to the rows they sum, kept closed: besides the direct links, every
// total holds one derived record per path down to each row beneath it, so that the evaluation
// sums each total flatly over its own records.
namespace statements {

struct RowLink {
    std::int64_t parent = 0;
    std::int64_t child = 0;
    bool plus = true;  // on a derived record, the sign product along the path
    bool derived = false;
    std::int64_t source = 0;  // a derived record's first row below the parent; 0 on a direct link
};

// The direct links and, for each path of two links or more, one derived record whose source is
// the path's first row. Raises platform::Error when the links form a cycle.
std::vector<RowLink> closeRowLinks(const std::vector<RowLink>& direct);

// Writes the records into [Randuri - Randuri]; a direct link leaves IsDerivat and RowSource
// at their defaults.
void insertRowLinks(platform::db::Connection& db, const std::vector<RowLink>& links);

}  // namespace statements
