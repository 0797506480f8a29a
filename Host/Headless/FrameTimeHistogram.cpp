#include "Host/Headless/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr double kLowest = 100e-9;   // the upper edge of the lowest bin
const double kStep = std::log(1.02);

// The bin of `seconds`: 0 up to kLowest, then one per 2% step.
int binOf(double seconds, int bins)
{
    if (!(seconds > kLowest)) {
        return 0;
    }
    const int bin = static_cast<int>(std::ceil(std::log(seconds / kLowest) / kStep));
    return std::clamp(bin, 0, bins - 1);
}

double upperEdge(int bin)
{
    return kLowest * std::exp(kStep * bin);
}

} // namespace

void FrameTimeHistogram::add(double seconds)
{
    ++bins[static_cast<std::size_t>(binOf(seconds, kBins))];
    ++total;
    max = std::max(max, seconds);
}

FrameFigures FrameTimeHistogram::figures() const
{
    if (total == 0) {
        return {};
    }
    // The value of rank p × (n − 1), rounded, counting from the cheapest frame.
    const auto at = [&](double p) {
        const auto rank = static_cast<std::uint64_t>(p * double(total - 1) + 0.5);
        std::uint64_t below = 0;
        for (int bin = 0; bin < kBins; ++bin) {
            below += bins[static_cast<std::size_t>(bin)];
            if (below > rank) {
                return std::min(upperEdge(bin), max);
            }
        }
        return max;
    };
    return FrameFigures{at(0.5), at(0.99), max};
}

} // namespace qv
