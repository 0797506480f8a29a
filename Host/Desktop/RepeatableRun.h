#pragma once

#include "ReplayFile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace gfx {
class Backend;
}

namespace qv {

// A run of the game that can be played again exactly: recorded (`--record`) or played back from
// its replay (`--replay`). Both kinds give the data a seeded random sequence and a wall clock that
// starts at the recorded second and advances one second every 60 frames, whatever the real time;
// the host steps fixed frames of 1/60 s and lets the background jobs of a frame finish before the
// next. A recording keeps the save it starts from and every piece of input; a playback starts from
// that save, in a folder that holds none of its own (so the player's save is never touched), and
// feeds the recorded input to the backend instead of the live one. Owned by the host program for
// the whole run; at most one at a time.
class RepeatableRun {
public:
    // A run to record from the seed given (or one drawn) and the wall clock's second given (or
    // the second now). Without `keepInput` it is repeatable but keeps no input (so it cannot be
    // written as a replay): a run of hours that is not recorded does not grow with every touch.
    explicit RepeatableRun(std::optional<long> seed, std::optional<std::int64_t> clockSeconds = std::nullopt,
                           bool keepInput = true);
    // The run of `replay`, to play back.
    explicit RepeatableRun(ReplayFile replay);
    ~RepeatableRun();
    RepeatableRun(const RepeatableRun&) = delete;
    RepeatableRun& operator=(const RepeatableRun&) = delete;

    bool isPlayback() const { return playback; }
    // The recording's screen and language, for a playback's backend.
    const ReplayFile& getReplay() const { return replay; }

    // Before the game is launched on `backend`, whose writable folder is `writablePath`: the
    // data's set-up is installed; a recording reads the save it starts from and listens to the
    // input; a playback writes its starting save (false, with the reason, when the folder
    // already holds a save) and hands its input to the backend.
    bool prepare(gfx::Backend& backend, const std::string& writablePath, std::string* error);
    // After the run: a recording writes its replay to `recordPath` ("": kept nowhere; false, with
    // the reason, when it cannot or kept no input).
    bool finish(const gfx::Backend& backend, const std::string& recordPath, std::string* error);

    // The save file of the game whose writable folder is `writablePath`.
    static std::string savePath(const std::string& writablePath);

private:
    ReplayFile replay;
    bool playback;
    bool keepInput = true;
    bool installed = false;   // the data's set-up maker is ours and goes with us
};

} // namespace qv
