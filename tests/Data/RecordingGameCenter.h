#pragma once

#include "Platform/Tz_GameCenter.h"
#include "Platform/Tz_GameCenterHost.h"

#include <string>
#include <vector>

namespace qv::test {

// Stands in for the host's game centre while it lives and keeps what the game reports, as
// "board=value" for scores and "achievement=percent" for achievements.
class RecordingGameCenter : public Tz_GameCenterHost {
public:
    RecordingGameCenter() { Tz_GameCenter::shared()->setHost(this); }
    ~RecordingGameCenter() override { Tz_GameCenter::purge(); }

    void requestConnection() override {}
    void reportScore(int type, const std::string& board, int value) override
    {
        reports.push_back(board + "=" + std::to_string(value) + (type == eTz_GameCenter_Type_Report ? "" : "?"));
    }
    void reportAchievement(int type, const std::string& achievement, float percent) override
    {
        reports.push_back(achievement + "=" + std::to_string(static_cast<int>(percent)) +
                          (type == eTz_GameCenter_Type_Report ? "" : "?"));
    }

    std::vector<std::string> reports;
};

} // namespace qv::test
