// The desktop program: the game in a window, or headless for scripted runs and screenshots.
#include "DesktopBridges.h"
#include "DesktopOptions.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/HeadlessBackend.h"
#include "Engine/Platform/SdlBackend.h"
#include "Engine/Platform/Services.h"
#include "Host/Headless/HeadlessGame.h"
#include "Scene/AppDelegate.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The packaged resources: the "Resources" folder beside the program when installed, else the
// build tree's.
std::string resourceRoot()
{
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "Resources";
        SDL_free(base);
        std::error_code error;
        if (std::filesystem::is_directory(beside, error)) {
            return beside.string();
        }
    }
    return QV_RESOURCES_DIR;
}

// The writable folder the backend chose.
std::string writablePath()
{
    return gfx::Director::getInstance()->getServices()->fileUtils->getWritablePath();
}

} // namespace

int main(int argc, char** argv)
{
    std::string error;
    const std::optional<qv::DesktopOptions> options = qv::DesktopOptions::parse(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "puzzlebattle: %s\n%s", error.c_str(), qv::DesktopOptions::usage());
        return 2;
    }

    gfx::BackendConfig config;
    config.frameSize = options->frameSize;
    config.resourceRoot = resourceRoot();
    config.language = options->language;
    const gfx::RunOptions run{options->frames, options->screenshot};

    qv::AppDelegate app;
    if (options->headless) {
        gfx::HeadlessBackend::Config headless;
        static_cast<gfx::BackendConfig&>(headless) = config;
        headless.offscreen = true;
        // Scripted runs replay frame for frame: each frame first lets the loads of the last finish.
        headless.beforeFrame = &qv::HeadlessGame::settleJobs;
        gfx::HeadlessBackend backend(headless);
        qv::DesktopBridges bridges(nullptr, writablePath());
        return backend.launch(app) ? backend.run(run) : 1;
    }
    std::unique_ptr<gfx::SdlBackend> backend = gfx::SdlBackend::create(config, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "puzzlebattle: %s (try --headless)\n", error.c_str());
        return 1;
    }
    qv::DesktopBridges bridges(backend->getWindow(), writablePath());
    return backend->launch(app) ? backend->run(run) : 1;
}
