#pragma once

namespace qv {

// The damage a character's attack, magic and skill actions deal when they land.
struct DemageInfo {
    int physical = 0;
    int magic = 0;
    int skill = 0;
};

} // namespace qv
