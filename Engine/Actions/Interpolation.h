#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

#include <cmath>
#include <cstdint>

namespace gfx {

// Values between a start and an end at a progress 0..1. At progress 1 each returns exactly the
// end, so an action always finishes on its goal.

inline float interpolate(float from, float to, double progress)
{
    return static_cast<float>(std::lerp(double(from), double(to), progress));
}

inline Point interpolate(Point from, Point to, double progress)
{
    return {interpolate(from.x, to.x, progress), interpolate(from.y, to.y, progress)};
}

inline std::uint8_t interpolate(std::uint8_t from, std::uint8_t to, double progress)
{
    return static_cast<std::uint8_t>(std::lround(std::lerp(double(from), double(to), progress)));
}

inline Color3B interpolate(Color3B from, Color3B to, double progress)
{
    return {interpolate(from.r, to.r, progress), interpolate(from.g, to.g, progress),
            interpolate(from.b, to.b, progress)};
}

} // namespace gfx
