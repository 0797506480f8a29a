#pragma once

#include "Host/Headless/AnswerQueue.h"
#include "Host/Headless/RequestLog.h"

#include "Platform/Tz_FacebookHost.h"

#include <string>

namespace qv {

// A scriptable social network for tests and headless runs: it records every sign-in and post,
// and answers each with the next answer queued for its kind (on this thread or on another), or
// leaves it for the test to answer with `answerConnection` / `answerFeed`.
class FakeFacebookHost : public Tz_FacebookHost {
public:
    struct Feed {
        std::string a, b, c, d, e;
    };
    struct Answer {
        bool ok = true;
        std::string text;
        bool fromOtherThread = false;
    };

    void requestConnection() override;
    void requestFeed(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     const std::string& e) override;

    void queueConnectionAnswer(Answer answer) { connectionAnswers.queue(std::move(answer)); }
    void queueFeedAnswer(Answer answer) { feedAnswers.queue(std::move(answer)); }
    static void answerConnection(const Answer& answer);
    static void answerFeed(const Answer& answer);

    std::vector<Feed> feeds() const { return feedLog.all(); }
    int connections() const { return static_cast<int>(connectionLog.count()); }

private:
    AnswerQueue<Answer> connectionAnswers;
    AnswerQueue<Answer> feedAnswers;
    RequestLog<Feed> feedLog;
    RequestLog<bool> connectionLog;
};

} // namespace qv
