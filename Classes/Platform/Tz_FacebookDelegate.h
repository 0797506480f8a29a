#pragma once

#include <string>

namespace qv {

// Receives the social network's results on the main thread, each with the network's text. A
// delegate leaves the bridge (`Tz_Facebook::resignDelegate`) before it is destroyed.
class Tz_FacebookDelegate {
public:
    virtual ~Tz_FacebookDelegate() = default;

    virtual void resultConnectionOk(const std::string& text) = 0;
    virtual void resultConnectionFailed(const std::string& text) = 0;
    virtual void resultFeedOk(const std::string& text) = 0;
    virtual void resultFeedFailed(const std::string& text) = 0;
};

} // namespace qv
