#pragma once

#include <cstdint>

namespace bench {

// How much of the journal is left to make, in lines or in notes. A journal counted in lines
// gets exactly that many: a note fits only when it leaves no single line over.
class Budget {
public:
    enum class Unit { Lines, Notes };
    Budget(Unit unit, std::int64_t total) : unit_(unit), total_(total) {}

    bool done() const { return used() >= total_; }
    bool fits(std::int64_t lines) const {
        if (unit_ == Unit::Notes) return !done();
        const std::int64_t left = remaining() - lines;
        return left == 0 || left >= 2;
    }
    void take(std::int64_t lines) { used_ += unit_ == Unit::Lines ? lines : 1; }
    // Keeps room for a note of `lines` made later: counted as used until released.
    void hold(std::int64_t lines) { held_ = unit_ == Unit::Lines ? lines : 1; }
    void release() { held_ = 0; }
    std::int64_t used() const { return used_ + held_; }
    std::int64_t remaining() const { return total_ - used(); }
    Unit unit() const { return unit_; }
    // The share of the total due by the end of a day, spread evenly over the days.
    std::int64_t dueBy(int day, int days) const { return total_ * (day + 1) / days; }

private:
    Unit unit_;
    std::int64_t total_;
    std::int64_t used_ = 0;
    std::int64_t held_ = 0;
};

}  // namespace bench
