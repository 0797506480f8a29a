#pragma once

#include "Data/Pool/GameRandom.h"

#include <deque>
#include <utility>
#include <vector>

namespace qv::test {

// A generator that answers the numbers a test scripts, then `fallback` for ever; it counts the
// draws and any reseeding, which the game must never do after its start.
class ScriptedRandom : public GameRandom {
public:
    ScriptedRandom(std::vector<long> script, long fallback = 0, int* draws = nullptr, int* seeds = nullptr)
        : script(script.begin(), script.end()), fallback(fallback), draws(draws), seeds(seeds)
    {
    }

    long next() override
    {
        if (draws != nullptr) {
            ++*draws;
        }
        if (script.empty()) {
            return fallback;
        }
        const long value = script.front();
        script.pop_front();
        return value;
    }
    void seed(long) override
    {
        if (seeds != nullptr) {
            ++*seeds;
        }
    }

private:
    std::deque<long> script;
    long fallback;
    int* draws;
    int* seeds;
};

} // namespace qv::test
