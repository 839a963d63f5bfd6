#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace bench {

// The 95th percentile of the repetitions' times, as a statistic of Google Benchmark.
inline double percentile95(const std::vector<double>& values) {
    std::vector<double> sorted = values;
    std::sort(sorted.begin(), sorted.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(0.95 * static_cast<double>(sorted.size())));
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

// How the benchmarks time an operation: one run per repetition, `Repetitions` repetitions, in
// milliseconds, reporting their mean, median, spread and 95th percentile:
// BENCHMARK(BM_Name)->Apply(bench::repeated<20>).
template <int Repetitions>
void repeated(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(Repetitions)
        ->ComputeStatistics("p95", percentile95)
        ->ReportAggregatesOnly(true);
}

}  // namespace bench
