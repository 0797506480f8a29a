#pragma once

#include "Platform/Tz_Shared.h"

#include <string>

namespace qv {

// The device bridge: what the game asks of the device beyond the engine's drawing and input,
// through the engine's device utilities.
class Tz_Utils : public Tz_Shared<Tz_Utils> {
public:
    ~Tz_Utils();

    // Opens a web page in the device's browser; false when the device cannot (or the engine has
    // no device yet).
    bool openUrl(const std::string& url);

    // What the application runs when the device ends it (the game registers its tear-down at
    // launch). The host's exit path calls runExitCallback, which runs it once.
    void setExitCallback(void (*callback)()) { exitCallback = callback; }
    void runExitCallback();

private:
    friend class Tz_Shared<Tz_Utils>;
    Tz_Utils() = default;

    void (*exitCallback)() = nullptr;
};

} // namespace qv
