#pragma once

#include <cstdint>
#include <vector>

#include "platform/Variant.h"

namespace controls {

// Rows of one page, field after field within each row.
struct Page {
    int fields = 0;
    std::vector<platform::Variant> values;

    int rows() const { return fields ? static_cast<int>(values.size()) / fields : 0; }
    const platform::Variant& value(int row, int field) const {
        return values[static_cast<std::size_t>(row) * static_cast<std::size_t>(fields) +
                      static_cast<std::size_t>(field)];
    }
};

// At most a fixed number of pages, by page number; a page put in beyond that drops the one used
// least recently.
class PageCache {
public:
    explicit PageCache(int capacity);

    void setCapacity(int capacity);  // at least 1; drops every page
    int capacity() const;
    // The page, now the most recently used; null when it is not held.
    const Page* find(int number);
    const Page& insert(int number, Page page);
    void clear();
    int heldRows() const;

private:
    struct Entry {
        int number;
        std::uint64_t used;
        Page page;
    };

    std::vector<Entry> entries_;
    int capacity_;
    std::uint64_t clock_ = 0;
};

}  // namespace controls
