/*
 * Registers the process and frame benchmarks and runs them with their labels as the report.
 * Initialize takes its own options out of argv before Qt reads it, and the platform is set before
 * QApplication, which picks it up on construction.
 */
#include "Measure.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <iomanip>

namespace {

/// An iteration's own time includes setting the scene, so only the labels are worth printing.
class LabelReporter : public benchmark::BenchmarkReporter {
public:
    // Prints no header; returning false would stop the run.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            GetOutputStream() << std::left << std::setw(48) << run.run_name.function_name << run.report_label
                              << std::endl;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    tavik::registerProcessBenchmarks();
    tavik::registerFrameBenchmarks();
    LabelReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}
