/*
 * Logs sign-ins, scores and achievements; only a sign-in takes an answer from the queue. Both
 * kinds of report share one log and are told apart by a flag.
 */
#include "Host/Headless/FakeGameCenterHost.h"

#include "Host/Headless/OtherThread.h"

#include "Platform/Tz_GameCenter.h"

namespace qv {

void FakeGameCenterHost::requestConnection()
{
    connectionLog.record(true);
    if (std::optional<Answer> next = connectionAnswers.take()) {
        answer(*next);
    }
}

void FakeGameCenterHost::reportScore(int type, const std::string& board, int value)
{
    // Scores share a float field with percentages, which holds whole numbers exactly up to
    // 16777216.
    reportLog.record({type, board, static_cast<float>(value), false});
}

void FakeGameCenterHost::reportAchievement(int type, const std::string& achievement, float percent)
{
    reportLog.record({type, achievement, percent, true});
}

void FakeGameCenterHost::answer(const Answer& answer)
{
    runHere(answer.fromOtherThread,
            [answer] { Tz_GameCenter::result(answer.result, answer.ok, answer.type, answer.text); });
}

} // namespace qv
