/*
 * Maps raw 64-bit engine words to integers by remainder and to doubles by their top 53 bits, one
 * word per draw.
 */
#include "Random.h"

namespace bench {

std::int64_t Random::below(std::int64_t n) {
    return static_cast<std::int64_t>(engine_() % static_cast<std::uint64_t>(n));
}

double Random::unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

std::int64_t Random::skewed(std::int64_t n) {
    const double u = unit();
    return static_cast<std::int64_t>(static_cast<double>(n) * u * u);
}

}  // namespace bench
