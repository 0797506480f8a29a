/*
 * Scales a character's battle numbers to a level, clamping the results to the int range.
 */
#include "Data/Records/AvataDataInfoCopy.h"

#include <climits>
#include <cmath>

namespace qv {

namespace {

int scaled(int value, int level)
{
    const float grown = static_cast<float>(value) + AvataDataInfoCopy::levelUpData(level, static_cast<float>(value));
    // As a float INT_MAX rounds up to 2^31, so a value below it can be cast without overflow.
    if (!(grown < static_cast<float>(INT_MAX))) {
        return INT_MAX;
    }
    if (!(grown > static_cast<float>(INT_MIN))) {
        return INT_MIN;
    }
    return static_cast<int>(grown);
}

} // namespace

void AvataDataInfoCopy::levelUp(int toLevel)
{
    // Growth compounds: 100 becomes 150 at level 5, and a second such call gives 225.
    hp = scaled(hp, toLevel);
    defence = scaled(defence, toLevel);
    demage.physical = scaled(demage.physical, toLevel);
    demage.magic = scaled(demage.magic, toLevel);
    demage.skill = scaled(demage.skill, toLevel);
    level = toLevel;
}

float AvataDataInfoCopy::levelUpData(int level, float value)
{
    return value * 0.1f * static_cast<float>(level);
}

} // namespace qv
