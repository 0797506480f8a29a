#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Director/Device.h"

#include <functional>
#include <optional>
#include <string>

namespace gfx {

// What a backend is started with.
struct BackendConfig {
    // The frame the game is told about, in pixels (a phone screen, or what the window shows).
    Size frameSize{768, 1136};
    std::string resourceRoot;
    // Where saves go; "" means the user's per-application data folder.
    std::string writablePath;
    // The language the device reports instead of the system's preferred one.
    std::optional<Language> language;
    // The packaged font table, resolved through the search paths.
    std::string fontTable = "fonts/fonttable.txt";
    // Runs before every frame (a host that must replay frame for frame lets the background work
    // handed out in earlier frames finish); none by default.
    std::function<void()> beforeFrame;
};

} // namespace gfx
