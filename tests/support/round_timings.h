// The median and 99th percentile of measured rounds, for the benchmarks that time each round.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace tovlin::test {

// Sets the counters "median_us" and "p99_us" of a benchmark state from per-round microseconds.
template <class State>
void countRoundTimings(State& state, std::vector<double> micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    const auto at = [&](double q) {
        return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * static_cast<double>(micros.size())))];
    };
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
}

}  // namespace tovlin::test
