/*
 * Keeps pages in an unsorted vector, stamping each from a counter that rises on every hit and
 * insertion, so the smallest stamp marks the page to drop.
 */
#include "controls/PageCache.h"

#include <algorithm>

namespace controls {

PageCache::PageCache(int capacity) : capacity_(std::max(capacity, 1)) {}

void PageCache::setCapacity(int capacity) {
    capacity_ = std::max(capacity, 1);
    clear();
}

int PageCache::capacity() const { return capacity_; }

const Page* PageCache::find(int number) {
    for (Entry& entry : entries_) {
        if (entry.number == number) {
            entry.used = ++clock_;
            return &entry.page;
        }
    }
    return nullptr;
}

// Does not look for the number first: one already held would get a second entry, so call find
// before. The reference lasts until the next insert or clear, which may move or destroy the
// entries.
const Page& PageCache::insert(int number, Page page) {
    if (static_cast<int>(entries_.size()) >= capacity_) {
        const auto oldest =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.used < b.used; });
        entries_.erase(oldest);
    }
    entries_.push_back(Entry{number, ++clock_, std::move(page)});
    return entries_.back().page;
}

void PageCache::clear() { entries_.clear(); }

int PageCache::heldRows() const {
    int rows = 0;
    for (const Entry& entry : entries_) rows += entry.page.rows();
    return rows;
}

}  // namespace controls
