#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Director/Device.h"

#include <optional>
#include <string>

namespace qv {

// The command line of the desktop program.
struct DesktopOptions {
    bool headless = false;
    int frames = 0;         // 0: run until the game or the player ends it
    std::string screenshot; // PNG of the last frame; needs `frames`
    gfx::Size frameSize{768, 1136};
    std::optional<gfx::Language> language;
    std::string record;               // write the run's replay here
    std::string replay;               // play this replay back instead of live input
    std::optional<long> seed;         // the data's random seed (recorded runs draw one otherwise)
    std::string saveFolder;           // the writable folder instead of the user's data folder
    bool autoplay = false;            // the game plays itself, headless
    int battles = 20;                 // autoplay: how many battles
    bool survival = false;            // autoplay: survival runs instead of the campaign
    bool buyRevival = false;          // autoplay: take the paid revival when offered
    bool buyHearts = false;           // autoplay: buy the heart refill when none is left
    bool grow = false;                // autoplay: equip and level up the campaign's character
    std::string report;               // autoplay: write the summary here as JSON

    // nullopt, with what is wrong in `error`, for a command line that does not parse.
    static std::optional<DesktopOptions> parse(int argc, const char* const* argv, std::string* error);
    static const char* usage();
};

} // namespace qv
