/*
 * Searches the sets of the offered lines as bit masks in rising order, bit i standing for line i,
 * until a second match or the end.
 */
#include "data/BalancingLines.h"

#include <algorithm>
#include <bit>

namespace data {

BalancingSet balancingSet(const std::vector<std::int64_t>& amounts, std::int64_t target,
                          std::size_t most) {
    BalancingSet out;
    if (target == 0) return out;
    const std::size_t n = std::min(amounts.size(), most);
    std::vector<std::int64_t> sums(std::size_t{1} << n, 0);
    for (std::size_t set = 1; set < sums.size(); ++set) {
        const std::size_t low = set & (~set + 1);
        sums[set] = sums[set ^ low] + amounts[static_cast<std::size_t>(std::countr_zero(low))];
        if (sums[set] != target) continue;
        if (out.found) {
            out.several = true;
            break;
        }
        out.found = true;
        for (std::size_t i = 0; i < n; ++i)
            if (set & (std::size_t{1} << i)) out.lines.push_back(i);
    }
    return out;
}

}  // namespace data
