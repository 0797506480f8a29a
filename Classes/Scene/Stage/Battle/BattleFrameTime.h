#pragma once

#include <algorithm>

namespace qv {

// The longest frame a battle timer counts (the round timer, the AI's clock, the revival offer, the
// hit-point refill). Frame times come from the backend's monotonic clock, but a single frame can
// still be long: a stall, a debugger, the first frame after the game comes back. Counted whole, it
// would end a round, the AI's time or the revival offer at once.
inline constexpr float kMaxBattleFrameSeconds = 0.25f;

// `dt` as a battle timer counts it: from 0 to kMaxBattleFrameSeconds; a negative or undefined
// time counts as 0.
inline float battleFrameTime(float dt)
{
    return dt > 0.0f ? std::min(dt, kMaxBattleFrameSeconds) : 0.0f;
}

} // namespace qv
