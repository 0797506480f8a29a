#pragma once

#include "Platform/Tz_GameCenterHost.h"

#include <map>
#include <string>

namespace qv {

// DESKTOP TEST STAND-IN for the phone's game centre: nothing is sent anywhere. The player is
// signed in at once, and the best score of each leaderboard and the furthest progress of each
// achievement are kept in a small text file in the writable folder, one record a line
// ("score level 7", "achievement arcade 100"), so a tester can see what the game reported.
class DesktopGameCenterHost : public Tz_GameCenterHost {
public:
    // Reads the records kept so far in `recordFile` (none when it does not exist yet); with an
    // empty name the records live in memory only.
    explicit DesktopGameCenterHost(std::string recordFile);

    void requestConnection() override;
    void reportScore(int type, const std::string& board, int value) override;
    void reportAchievement(int type, const std::string& achievement, float percent) override;

    const std::map<std::string, int>& getScores() const { return scores; }
    const std::map<std::string, float>& getAchievements() const { return achievements; }

private:
    void load();
    // Writes every record to a temporary file beside the record file, then replaces it, so an
    // interrupted write never leaves a half file.
    void save() const;

    std::string recordFile;
    std::map<std::string, int> scores;          // best value by leaderboard
    std::map<std::string, float> achievements;  // percent by achievement, 0 to 100
};

} // namespace qv
