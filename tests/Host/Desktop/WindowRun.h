#pragma once

#include "DesktopBridges.h"
#include "RepeatableRun.h"
#include "Engine/Backend/SdlBackend.h"
#include "Scene/AppDelegate.h"

#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// How a real window run starts and runs the game: the window, checked to be of the frame's size,
// over a writable folder emptied first, and the game in it on a seeded random sequence, a clock
// that goes by frames and fixed steps of 1/60 s, with the desktop bridges. Every window run plays
// the same on every machine this way.
namespace qv::window {

// The seed of the data's random sequence and the wall clock's first second (12 March 2031, 10:00
// UTC), as the whole-game tests have them.
inline constexpr long kSeed = 7;
inline constexpr std::int64_t kClockSeconds = 1930989600;

// The frame the game is told about, in pixels; the window is made this size, so a window point
// is a frame pixel.
inline constexpr gfx::Size kFrame{384, 568};

// The window of `program`'s run, its writable folder `writableFolder` emptied first (the run starts
// from a first launch); null, with the reason on stderr, when the window cannot be used.
inline std::unique_ptr<gfx::SdlBackend> openWindow(const char* program, const std::string& writableFolder)
{
    std::error_code ignored;
    std::filesystem::remove_all(writableFolder, ignored);
    std::filesystem::create_directories(writableFolder, ignored);
    gfx::BackendConfig config;
    config.frameSize = kFrame;
    config.resourceRoot = QV_RESOURCES_DIR;
    config.writablePath = writableFolder;
    std::string error;
    std::unique_ptr<gfx::SdlBackend> backend = gfx::SdlBackend::create(config, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return nullptr;
    }
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(backend->getWindow(), &width, &height);
    if (width != static_cast<int>(kFrame.width) || height != static_cast<int>(kFrame.height)) {
        std::fprintf(stderr, "%s: the window is %d x %d, not the frame's size\n", program, width, height);
        return nullptr;
    }
    return backend;
}

// Launches the game in `backend`'s window (opened by openWindow over `writableFolder`) and runs it
// until the director ends; false, with the reason on stderr, when the game cannot start.
inline bool playInWindow(const char* program, gfx::SdlBackend& backend, const std::string& writableFolder)
{
    // A seeded random sequence and a clock that goes by frames: the same blocks, opponents and
    // AI on every machine, so the run's outcome never depends on the moment it was started.
    RepeatableRun repeatable(kSeed, kClockSeconds);
    std::string error;
    if (!repeatable.prepare(backend, writableFolder, &error)) {
        std::fprintf(stderr, "%s: %s\n", program, error.c_str());
        return false;
    }
    AppDelegate app;
    DesktopBridges bridges(backend.getWindow(), writableFolder);
    if (!backend.launch(app)) {
        return false;
    }
    // Every frame counts 1/60 s whatever time passed: a busy machine makes the run slower, never
    // different (the battle's clocks and the scripted player's drags go by frames).
    gfx::RunOptions run;
    run.fixedStep = 1.0f / 60.0f;
    backend.run(run);
    return true;
}

} // namespace qv::window
