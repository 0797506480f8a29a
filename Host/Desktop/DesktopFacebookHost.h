#pragma once

#include "Platform/Tz_FacebookHost.h"

#include <string>

namespace qv {

// DESKTOP TEST STAND-IN for the phone's social network: signing in succeeds at once, and a post
// opens the network's share page for the link and text in the browser (through the device
// utilities), where the tester can post it by hand or close it. The post counts as made when the
// page opened.
class DesktopFacebookHost : public Tz_FacebookHost {
public:
    void requestConnection() override;
    // `a` is the text, `c` the link; the caption, description and picture are not part of a
    // share page.
    void requestFeed(const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                     const std::string& e) override;

    // The share page for `link` with `text`.
    static std::string sharePage(const std::string& link, const std::string& text);
};

} // namespace qv
