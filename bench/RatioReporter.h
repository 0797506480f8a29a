#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The console report of a benchmark program, followed by each measurement as a multiple of the
// baseline measured beside it in the same run ("label = 2.09").
class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string label;
        std::string measured;  // benchmark names
        std::string baseline;
    };

    explicit RatioReporter(std::vector<Ratio> ratios) : ratios(std::move(ratios)) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const Ratio& ratio : ratios) {
            const auto measured = times.find(ratio.measured);
            const auto baseline = times.find(ratio.baseline);
            if (measured != times.end() && baseline != times.end() && baseline->second > 0) {
                std::printf("%-44s = %.2f\n", ratio.label.c_str(), measured->second / baseline->second);
            }
        }
    }

private:
    std::vector<Ratio> ratios;
    std::map<std::string, double> times;  // real time of each run, by benchmark name
};

} // namespace bench
