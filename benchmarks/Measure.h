#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tavik {

/// The median of a measure, there once that measure has run.
using Baseline = std::shared_ptr<const double>;
using Sampler = std::function<double()>;

struct Target {
    Baseline baseline;
    double ratio = 0;
};

/// Registers a benchmark whose label gives the median of its samples and, with a target, how that
/// compares. `prepare` sets the scene and returns what takes one sample.
Baseline measure(const std::string& name, const char* unit, int samples, std::function<Sampler()> prepare,
                 Target target = {});

double millisecondsOf(const std::function<void()>& work);

void registerFrameBenchmarks();
void registerProcessBenchmarks();

} // namespace tavik
