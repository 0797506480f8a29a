// The autoplayer's frame figures in a fixed space: percentiles within one 2% bin above the exact
// ones, never above the maximum, the maximum exact, and costs outside the bins' range kept.
#include "Host/Headless/FrameTimeHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace qv::test {
namespace {

// The exact figure the histogram approximates: the value of rank p × (n − 1), rounded.
double exactAt(std::vector<double> seconds, double p)
{
    std::sort(seconds.begin(), seconds.end());
    return seconds[static_cast<std::size_t>(p * double(seconds.size() - 1) + 0.5)];
}

TEST(FrameTimeHistogramTest, PercentilesAreWithinOneBinAboveTheExactOnes)
{
    struct Case {
        const char* name;
        std::vector<double> seconds;
    };
    std::vector<double> spread;      // 1 µs to about 20 ms, unevenly
    for (int i = 0; i < 5000; ++i) {
        spread.push_back(1e-6 * std::pow(1.0017, i));
    }
    std::vector<double> spikes(990, 15e-6);   // idle frames and a few costly ones
    spikes.insert(spikes.end(), 10, 40e-3);
    const std::vector<Case> cases = {
        {"one frame", {3.5e-3}},
        {"equal frames", std::vector<double>(100, 2e-4)},
        {"a spread", spread},
        {"idle frames with spikes", spikes},
    };
    for (const Case& c : cases) {
        FrameTimeHistogram histogram;
        for (const double s : c.seconds) {
            histogram.add(s);
        }
        const FrameFigures figures = histogram.figures();
        EXPECT_EQ(histogram.count(), c.seconds.size()) << c.name;
        EXPECT_EQ(figures.max, *std::max_element(c.seconds.begin(), c.seconds.end())) << c.name;
        for (const auto& [p, got] : {std::pair{0.5, figures.p50}, std::pair{0.99, figures.p99}}) {
            const double exact = exactAt(c.seconds, p);
            EXPECT_GE(got, exact) << c.name << " p" << p;
            EXPECT_LE(got, exact * 1.0201) << c.name << " p" << p;
            EXPECT_LE(got, figures.max) << c.name << " p" << p;
        }
    }
}

TEST(FrameTimeHistogramTest, CostsOutsideTheBinsAreCountedAndAnEmptyRunHasNoFigures)
{
    const FrameFigures none = FrameTimeHistogram().figures();
    EXPECT_EQ(none.p50, 0);
    EXPECT_EQ(none.max, 0);

    FrameTimeHistogram histogram;
    for (const double s : {0.0, 10e-9, 10e-9, 500.0}) {
        histogram.add(s);
    }
    const FrameFigures figures = histogram.figures();
    EXPECT_EQ(histogram.count(), 4u);
    EXPECT_LE(figures.p50, 100e-9) << "the cheapest frames share the lowest bin";
    EXPECT_EQ(figures.max, 500.0);
    EXPECT_GE(figures.p99, 100.0) << "a stall above the bins is still the costliest";
}

} // namespace
} // namespace qv::test
