#pragma once

// The rows a ShapedRecordset shows, and how a shaped statement's rows are grouped.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/db/Handle.h"
#include "platform/db/ShapedRecordset.h"

namespace platform::db {

struct ShapedRecordset::Rows {
    std::vector<Field> fields;
    static constexpr std::int64_t kChunkRows = 1024;
    std::vector<std::unique_ptr<Variant[]>> chunks;  // kChunkRows rows each, so rows never move
    std::int64_t count = 0;

    struct Chapter {
        QString name;
        std::shared_ptr<const Rows> rows;
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges;  // per row: [begin, end)
    };
    std::vector<Chapter> chapters;

    Variant* row(std::int64_t r) const {
        return chunks[static_cast<std::size_t>(r / kChunkRows)].get() +
               static_cast<std::size_t>(r % kChunkRows) * fields.size();
    }
    Variant* append() {  // room for one more row, at the end
        if (count % kChunkRows == 0)
            chunks.push_back(
                std::make_unique<Variant[]>(static_cast<std::size_t>(kChunkRows) * fields.size()));
        return row(count++);
    }
    int column(const QString& name) const;  // error 3265 when absent
};

// Two values of a grouping key are one group's: Null equal to Null, texts without regard to
// letter case, 1 equal to 1.0.
bool sameKey(const Variant& a, const Variant& b);

// Raises error 3265 for a field or chapter of that name that the rows lack.
[[noreturn]] void fieldNotFound(const QString& name);

// The statement's rows grouped by compute, or with the relations' chapters added.
std::shared_ptr<ShapedRecordset::Rows> readShapedRows(Handle& handle,
                                                      const ShapeStatement& statement);
std::shared_ptr<ShapedRecordset::Rows> computeGroups(std::shared_ptr<ShapedRecordset::Rows> rows,
                                                     const Compute& compute);
void relateRows(Handle& handle, ShapedRecordset::Rows& parent,
                const std::vector<Relate>& relations);

}  // namespace platform::db
