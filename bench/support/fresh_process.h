#pragma once
#include <benchmark/benchmark.h>

#include <cstddef>
#include <string>
#include <vector>

namespace qm::bench {

// Figures of a whole process (resident memory, a launch) are only true in a
// process that ran nothing else. Called first in such a benchmark: in the
// benchmark program it runs the benchmark `name` (one that runs once) again in a fresh copy of the
// program, copies the copy's counters into `state` and returns true (the
// caller returns); in the copy it returns false and the benchmark runs.
bool ran_in_fresh_process(benchmark::State& state, const std::string& name);

// Resident memory of this process now, and its peak so far, in MB.
double resident_mb();
double peak_resident_mb();

// The median, 99th percentile and largest of `v` (sorted in place).
struct Spread {
    double median = 0, p99 = 0, max = 0;
};
Spread spread(std::vector<double>& v);

// Adds a counter that shows a figure beside the target it is held against.
void report(benchmark::State& state, const std::string& name, double value, double target);

}  // namespace qm::bench
