#pragma once

#include <cstdint>
#include <random>

namespace bench {

// Seeded draws that give the same numbers on every platform: the engine's output is fixed by
// the standard, the mapping to ranges is our own (the standard distributions are not).
class Random {
public:
    explicit Random(std::uint64_t seed) : engine_(seed) {}

    // 0 <= result < n; n > 0.
    std::int64_t below(std::int64_t n);
    // lo <= result <= hi.
    std::int64_t between(std::int64_t lo, std::int64_t hi) { return lo + below(hi - lo + 1); }
    // True with the given chance in thousandths.
    bool chance(int perMille) { return below(1000) < perMille; }
    // 0 <= result < 1, in steps of 2^-53.
    double unit();
    // 0 <= result < n, small values far more likely than large ones.
    std::int64_t skewed(std::int64_t n);

    // Index of the weight that a draw falls on.
    template <typename Weights>
    int weighted(const Weights& weights) {
        std::int64_t total = 0;
        for (const auto w : weights) total += w;
        std::int64_t r = below(total);
        int index = 0;
        for (const auto w : weights) {
            if (r < w) return index;
            r -= w;
            ++index;
        }
        return index - 1;
    }

private:
    std::mt19937_64 engine_;
};

}  // namespace bench
