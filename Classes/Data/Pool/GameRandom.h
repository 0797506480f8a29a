#pragma once

namespace qv {

// The one random sequence of the game's data (item draws, shuffled opponents, board and AI
// picks). Seeded once when the data pool starts, never per draw, so two draws in the same second
// differ. Owned by the data pool; tests put a seeded or scripted sequence in its place.
class GameRandom {
public:
    virtual ~GameRandom() = default;

    // The next number, in 0 .. 2^31 - 1.
    virtual long next();
    virtual void seed(long value);
};

} // namespace qv
