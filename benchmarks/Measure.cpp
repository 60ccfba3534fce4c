/*
 * Wraps Google Benchmark so that the reported figure is the median of what the sampler returns,
 * not the library's own timing. The run comes after registration, so its lambda copies its inputs,
 * and the shared median lets a later benchmark read an earlier one's result.
 */
#include "Measure.h"

#include <QElapsedTimer>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace tavik {

namespace {

// Empty while the baseline has no result. A value of 12 against a baseline of 2 with a target of 5
// gives a ratio of 6.0 and is marked MISSED.
QString verdict(double value, const Target& target) {
    if (!target.baseline || *target.baseline <= 0)
        return {};
    const double ratio = value / *target.baseline;
    return QString::asprintf("%6.1fx, target %gx%s", ratio, target.ratio,
                             ratio > target.ratio ? "  MISSED" : "");
}

} // namespace

Baseline measure(const std::string& name, const char* unit, int samples, std::function<Sampler()> prepare,
                 Target target) {
    const auto median = std::make_shared<double>(0);
    const auto run = [=](benchmark::State& state) {
        const Sampler sample = prepare();
        std::vector<double> values;
        for (auto _ : state)
            values.push_back(sample());
        // With an even number of samples, the upper of the two middle values counts as the median.
        std::ranges::sort(values);
        *median = values[values.size() / 2];
        state.SetLabel(
            (QString::asprintf("%8.2f %-8s", *median, unit) + verdict(*median, target)).toStdString());
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(samples);
    return median;
}

double millisecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace tavik
