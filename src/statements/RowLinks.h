#pragma once

#include <QString>
#include <cstdint>
#include <map>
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
// the path's first row. A cycle raises platform::kErrProgramMessage naming one of its rows by
// its entry in `names`, or by its ID_Row when it has none.
std::vector<RowLink> closeRowLinks(const std::vector<RowLink>& direct,
                                   const std::map<std::int64_t, QString>& names = {});

// Writes the records into [Randuri - Randuri]; a direct link leaves IsDerivat and RowSource
// at their defaults.
void insertRowLinks(platform::db::Connection& db, const std::vector<RowLink>& links);

// Writes again the records of the totals of form `code` from their direct links, which keep
// their order; a cycle raises the closure's refusal, rows named by their printed number. Runs in
// the caller's transaction.
void recloseFormRowLinks(platform::db::Connection& db, int code);

}  // namespace statements
