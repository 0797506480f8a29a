/*
 * Logs each request, then answers it at once through Tz_Facebook if an answer of its kind is
 * queued; otherwise the request stays open until the test answers it.
 */
#include "Host/Headless/FakeFacebookHost.h"

#include "Host/Headless/OtherThread.h"

#include "Platform/Tz_Facebook.h"

namespace qv {

void FakeFacebookHost::requestConnection()
{
    connectionLog.record(true);
    if (std::optional<Answer> next = connectionAnswers.take()) {
        answerConnection(*next);
    }
}

void FakeFacebookHost::requestFeed(const std::string& a, const std::string& b, const std::string& c,
                                   const std::string& d, const std::string& e)
{
    feedLog.record({a, b, c, d, e});
    if (std::optional<Answer> next = feedAnswers.take()) {
        answerFeed(*next);
    }
}

void FakeFacebookHost::answerConnection(const Answer& answer)
{
    // The answer is copied into the function, so running it on another thread does not rely on the
    // caller's reference.
    runHere(answer.fromOtherThread, [answer] { Tz_Facebook::connectionResult(answer.ok, answer.text); });
}

void FakeFacebookHost::answerFeed(const Answer& answer)
{
    runHere(answer.fromOtherThread, [answer] { Tz_Facebook::feedResult(answer.ok, answer.text); });
}

} // namespace qv
