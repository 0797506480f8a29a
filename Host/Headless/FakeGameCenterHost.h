#pragma once

#include "Host/Headless/AnswerQueue.h"
#include "Host/Headless/RequestLog.h"

#include "Platform/Tz_GameCenterHost.h"
#include "Platform/eTz_GameCenter_Type.h"

#include <string>

namespace qv {

// A scriptable game centre for tests and headless runs: it records every report and sign-in,
// and answers a sign-in with the next queued answer (on this thread or on another), or leaves it
// for the test to answer with `answer`.
class FakeGameCenterHost : public Tz_GameCenterHost {
public:
    struct Report {
        int type;
        std::string name;   // the leaderboard or the achievement
        float value;        // the score, or the achievement's percent
        bool achievement;
    };
    struct Answer {
        eTz_GameCenter_Result result = eTz_GameCenter_Result::Connection;
        bool ok = true;
        eTz_GameCenter_Type type = eTz_GameCenter_Type_Connection;
        std::string text;
        bool fromOtherThread = false;
    };

    void requestConnection() override;
    void reportScore(int type, const std::string& board, int value) override;
    void reportAchievement(int type, const std::string& achievement, float percent) override;

    void queueConnectionAnswer(Answer answer) { connectionAnswers.queue(std::move(answer)); }
    // Reports any result, as the centre would on its own (an invitation, a message...).
    static void answer(const Answer& answer);

    std::vector<Report> reports() const { return reportLog.all(); }
    int connections() const { return static_cast<int>(connectionLog.count()); }

private:
    AnswerQueue<Answer> connectionAnswers;
    RequestLog<Report> reportLog;
    RequestLog<bool> connectionLog;
};

} // namespace qv
