#pragma once

#include <string>

namespace qv {

// The host application's half of the social bridge, installed by the host at start. Called on
// the main thread; it answers, later and from any thread, through `Tz_Facebook::connectionResult`
// and `Tz_Facebook::feedResult`.
class Tz_FacebookHost {
public:
    virtual ~Tz_FacebookHost() = default;

    virtual void requestConnection() = 0;
    // Posts to the player's feed: the text, a caption, the link, a description and the picture
    // (the quest popup fills the text, the link and the picture).
    virtual void requestFeed(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                             const std::string& e) = 0;
};

} // namespace qv
