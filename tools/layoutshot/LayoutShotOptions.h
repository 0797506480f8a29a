#pragma once

#include "Engine/Director/Device.h"

#include <optional>
#include <string>

namespace layoutshot {

// The command line of layoutshot.
struct LayoutShotOptions {
    std::string resources;                           // the resource root ("": the build tree's)
    gfx::Language language = gfx::Language::English;
    int scale = 2;                                   // pixels per point: 1 (iphonehd) or 2 (ipad)
    float seconds = 0;                               // how far the layout's timeline has played
    std::string layout;                              // the layout file to draw
    std::string picture;                             // the PNG file to write

    // The resolution folder of the scale, as the game chooses it.
    const char* resolutionFolder() const { return scale == 2 ? "ipad" : "iphonehd"; }

    // nullopt, with what is wrong in `error`, for a command line that does not parse.
    static std::optional<LayoutShotOptions> parse(int argc, const char* const* argv, std::string* error);
    static const char* usage();
};

} // namespace layoutshot
