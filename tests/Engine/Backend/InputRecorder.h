#pragma once

#include "Engine/Director/KeypadDelegate.h"
#include "Engine/Director/TouchDelegate.h"

#include <string>
#include <vector>

namespace gfx::test {

// Writes down the touches and keys the game's side receives, as "began 3 10,20", "back", ...
// in the order they come.
struct InputRecorder : TouchDelegate, KeypadDelegate {
    std::vector<std::string> events;

    void note(const char* what, const TouchSet& touches)
    {
        for (const Touch& t : touches) {
            events.push_back(std::string(what) + " " + std::to_string(t.id) + " " + std::to_string(int(t.location.x)) +
                             "," + std::to_string(int(t.location.y)));
        }
    }
    void touchesBegan(const TouchSet& t) override { note("began", t); }
    void touchesMoved(const TouchSet& t) override { note("moved", t); }
    void touchesEnded(const TouchSet& t) override { note("ended", t); }
    void touchesCancelled(const TouchSet& t) override { note("cancelled", t); }
    void onBackKey() override { events.push_back("back"); }
    void onMenuKey() override { events.push_back("menu"); }
};

} // namespace gfx::test
