#include "Data/Records/AIInfo.h"

#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLColum.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace qv {

namespace {

AIInfo::Block readBlock(const XMLColum& profile, const char* action)
{
    AIInfo::Block block;
    if (const XMLColum* element = profile.getColum(action)) {
        block.base = readAttributeFloat(*element, "base");
        block.plusMax = readAttributeInt(*element, "plusmax");
        block.minusMax = readAttributeInt(*element, "minusmax");
        block.time = readAttributeFloat(*element, "time");
    }
    return block;
}

// A random 0 .. bound - 1, also for a negative bound from data (as its magnitude). Drawn from the
// C library's sequence, which the data pool seeds once at start (GameRandom).
long long spread(int bound)
{
    const long long magnitude = std::llabs(static_cast<long long>(bound));
    return static_cast<long long>(lrand48()) % magnitude;
}

} // namespace

AIInfo::AIInfo(const XMLColum& profile)
    : attack(readBlock(profile, "attack")), magic(readBlock(profile, "magic")),
      defence(readBlock(profile, "defence")), skill(readBlock(profile, "skill"))
{
}

int AIInfo::count(const Block& block, float multiplier, bool scaled)
{
    // Multiplied in float, as the profile's numbers are: 0.7 x 10 gives 7, not 6.
    const float base = scaled ? multiplier * block.base : block.base;
    // The product of two finite floats can still leave the int range; it saturates.
    long long n = 0;
    if (!std::isnan(base)) {
        n = static_cast<long long>(std::fmax(std::fmin(static_cast<double>(base), INT_MAX), INT_MIN));
    }
    if (block.plusMax != 0) {
        n += spread(block.plusMax);
    }
    if (block.minusMax != 0) {
        n -= spread(block.minusMax);
    }
    if (n < 0) {
        return 0;
    }
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

} // namespace qv
