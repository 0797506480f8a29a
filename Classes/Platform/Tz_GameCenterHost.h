#pragma once

#include <string>

namespace qv {

// The host application's half of the game-centre bridge, installed by the host at start. Called
// on the main thread; it answers, later and from any thread, through `Tz_GameCenter::result`.
class Tz_GameCenterHost {
public:
    virtual ~Tz_GameCenterHost() = default;

    // Signs the player in.
    virtual void requestConnection() = 0;
    // Records `value` on the leaderboard `board` ("level", "campaign", "challenge").
    virtual void reportScore(int type, const std::string& board, int value) = 0;
    // Records the progress in percent of the achievement `achievement` ("arcade", "campaign10",
    // "campaign50").
    virtual void reportAchievement(int type, const std::string& achievement, float percent) = 0;
};

} // namespace qv
