#pragma once

#include "Engine/Backend/InputEvent.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Director/Device.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// What makes one run of the game what it is, so that it can be played again to the same end and
// the same save: the game's version, the seed of the data's random sequence, the wall clock at the
// first frame (it then advances with the frames, a second per 60), the screen and the language,
// the save the run started from, every piece of outside input with its frame number, and how many
// frames the run lasted.
//
// On disk it is a text file of one item a line ("version 0.1.0", "seed 7", ..., then one line per
// event: "120 began 0 384 568.5", "300 back"), the starting save as hexadecimal digits. A replay is
// outside input: reading checks every line and refuses a file with anything out of place, and a
// file of another version of the game, which would not play the same way, with a message saying so.
struct ReplayFile {
    std::string version;
    long seed = 0;
    std::int64_t clockSeconds = 0;
    gfx::Size frameSize{768, 1136};
    gfx::Language language = gfx::Language::English;
    std::optional<std::string> startSave;   // the save file's bytes; none for a first start
    std::vector<gfx::InputEvent> events;    // in frame order
    int frames = 0;

    // The version of this build of the game.
    static const char* currentVersion();

    std::string toText() const;
    // The replay in `text`; nullopt with what is wrong in `error`. A file of another version is
    // refused before anything else is read.
    static std::optional<ReplayFile> fromText(const std::string& text, std::string* error);

    // Writes or reads the file at `path`; false / nullopt with the reason in `error`.
    bool write(const std::string& path, std::string* error) const;
    static std::optional<ReplayFile> read(const std::string& path, std::string* error);
};

} // namespace qv
