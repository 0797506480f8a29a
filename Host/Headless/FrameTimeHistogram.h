#pragma once

#include <array>
#include <cstdint>

namespace qv {

// The 50th and 99th percentiles and the maximum of a per-frame cost, in seconds.
struct FrameFigures {
    double p50 = 0;
    double p99 = 0;
    double max = 0;
};

// The per-frame costs of a run of any length in a fixed space: counts in bins whose edges grow by
// 2% from 100 ns to 100 s, so that a run of hours measures itself without growing. A percentile is
// the upper edge of the bin that holds it (at most 2% above the exact figure, never above the
// maximum); the maximum is exact. Costs below 100 ns share the lowest bin, above 100 s the highest.
class FrameTimeHistogram {
public:
    void add(double seconds);
    FrameFigures figures() const;
    std::uint64_t count() const { return total; }

private:
    static constexpr int kBins = 1048;   // 100 ns × 1.02^1047 > 100 s

    std::array<std::uint64_t, kBins> bins{};
    std::uint64_t total = 0;
    double max = 0;
};

} // namespace qv
