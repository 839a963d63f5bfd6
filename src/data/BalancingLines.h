#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Which lines of a note balance its other lines: the set of some candidate lines whose amounts
// add up to what the note's other accounts leave. Read alike by the expense and revenue closing
// (the lines that book beside the result) and the VAT closing (the VAT lines that book beside
// VAT payable or receivable).
namespace data {

struct BalancingSet {
    std::vector<std::size_t> lines;  // indexes into the offered amounts; empty when none adds up
    bool found = false;
    bool several = false;  // another set of the offered lines adds up too
};

// Of `amounts` (in bani, signed; offered in order of preference, at most `most` of them read),
// the first set whose sum is `target`, in the order of sets by their last line, then by the
// lines before it. `target` 0 asks for no set: none is found.
BalancingSet balancingSet(const std::vector<std::int64_t>& amounts, std::int64_t target,
                          std::size_t most = 16);

}  // namespace data
