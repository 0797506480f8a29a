// The desktop program: the game in a window, or headless for scripted runs and screenshots; either
// way a run can be recorded and played back.
#include "DesktopBridges.h"
#include "DesktopOptions.h"
#include "RepeatableRun.h"
#include "RunSummary.h"

#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Backend/SdlBackend.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Host/Headless/AutoPlayer.h"
#include "Host/Headless/HeadlessGame.h"
#include "Scene/AppDelegate.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

constexpr float kFixedStep = 1.0f / 60;
// The wall clock an autoplayed run starts at (12 March 2031, 10:00 UTC, far from a month's end),
// so that a seed plays the same whenever it is run.
constexpr std::int64_t kAutoplayClock = 1930989600;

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

// A new empty folder for a replay's save, removed when the program ends.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "puzzlebattle-replay-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path = pattern + "/";
        }
    }
    ~ScratchFolder()
    {
        if (!path.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string path;   // "" when none could be made
};

// The game playing itself on `backend` until its battles are done; prints the summary and writes
// the report. The exit status: 1 when the run stopped early or the report cannot be written.
int autoplay(gfx::HeadlessBackend& backend, const qv::DesktopOptions& options)
{
    qv::AutoPlayConfig config;
    config.mode = options.survival ? qv::AutoPlayConfig::Mode::Survival : qv::AutoPlayConfig::Mode::Campaign;
    config.battles = options.battles;
    config.seed = static_cast<std::uint32_t>(options.seed.value_or(1));
    config.buyRevival = options.buyRevival;
    config.between.buyHearts = options.buyHearts;
    config.between.grow = options.grow;
    const qv::AutoPlaySummary summary = qv::AutoPlayer(backend, config).run();
    backend.terminate();
    std::printf("%s", summary.toText().c_str());
    int status = summary.failure.empty() ? 0 : 1;
    if (!options.report.empty()) {
        std::FILE* report = std::fopen(options.report.c_str(), "w");
        const std::string json = summary.toJson();
        if (report == nullptr || std::fwrite(json.data(), 1, json.size(), report) != json.size() ||
            std::fclose(report) != 0) {
            std::fprintf(stderr, "puzzlebattle: cannot write the report %s\n", options.report.c_str());
            status = 1;
        }
    }
    return status;
}

int runOn(gfx::HeadlessBackend& backend, const gfx::RunOptions& run, const qv::DesktopOptions& options)
{
    return options.autoplay ? autoplay(backend, options) : backend.run(run);
}

int runOn(gfx::SdlBackend& backend, const gfx::RunOptions& run, const qv::DesktopOptions&)
{
    return backend.run(run);
}

// Launches the game on `backend`, runs it, and ends a repeatable run: the program's exit status.
template <typename RunBackend>
int play(RunBackend& backend, qv::AppDelegate& app, const gfx::RunOptions& run, qv::RepeatableRun* repeatable,
         const qv::DesktopOptions& options)
{
    std::string error;
    const std::string writable = writablePath();
    if (repeatable != nullptr && !repeatable->prepare(backend, writable, &error)) {
        std::fprintf(stderr, "puzzlebattle: %s\n", error.c_str());
        return 1;
    }
    int status = backend.launch(app) ? runOn(backend, run, options) : 1;
    if (repeatable == nullptr) {
        return status;
    }
    if (!repeatable->finish(backend, options.record, &error)) {
        std::fprintf(stderr, "puzzlebattle: %s\n", error.c_str());
        return 1;
    }
    if (repeatable->isPlayback() && backend.getPendingInput() != 0) {
        std::fprintf(stderr, "puzzlebattle: the replay stopped before all of its input was played\n");
        status = 1;
    }
    std::printf("%s\n", qv::describeRun(backend.getFrameNumber(), qv::RepeatableRun::savePath(writable)).c_str());
    return status;
}

} // namespace

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // Memory freed by the loader and registry threads stays resident in each thread's own
    // allocator arena, so over hours of play the resident memory would creep up battle by battle
    // though nothing is kept: one arena serves every thread (they seldom allocate at once).
    // Decoded pictures are allocated on the loaders' workers and freed on the main thread once
    // uploaded; blocks of 256 KiB and more are mapped on their own, so freeing them gives them
    // back to the system instead of leaving them in an arena (glibc's threshold would otherwise
    // rise after the first large block is freed).
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    std::string error;
    const std::optional<qv::DesktopOptions> options = qv::DesktopOptions::parse(argc, argv, &error);
    if (!options) {
        std::fprintf(stderr, "puzzlebattle: %s\n%s", error.c_str(), qv::DesktopOptions::usage());
        return 2;
    }

    std::optional<qv::RepeatableRun> repeatable;
    if (!options->replay.empty()) {
        std::optional<qv::ReplayFile> replay = qv::ReplayFile::read(options->replay, &error);
        if (!replay) {
            std::fprintf(stderr, "puzzlebattle: %s\n", error.c_str());
            return 2;
        }
        repeatable.emplace(std::move(*replay));
    } else if (options->autoplay) {
        // An autoplayed run is always repeatable: the seed plays the same from the same save.
        // Its input is kept only to be recorded: a long run would grow by every touch.
        repeatable.emplace(options->seed.value_or(1), kAutoplayClock, !options->record.empty());
    } else if (!options->record.empty()) {
        repeatable.emplace(options->seed);
    }

    gfx::BackendConfig config;
    config.frameSize = options->frameSize;
    config.resourceRoot = resourceRoot();
    config.language = options->language;
    config.writablePath = options->saveFolder;
    gfx::RunOptions run{options->frames, options->screenshot};
    std::optional<ScratchFolder> scratch;
    if (repeatable) {
        // Recorded and played-back runs repeat frame for frame: fixed frames, and each frame
        // first lets the loads of the last finish.
        run.fixedStep = kFixedStep;
        config.beforeFrame = &qv::HeadlessGame::settleJobs;
        if (repeatable->isPlayback()) {
            const qv::ReplayFile& replay = repeatable->getReplay();
            config.frameSize = replay.frameSize;
            config.language = replay.language;
            run.frames = options->frames != 0 ? std::min(options->frames, replay.frames) : replay.frames;
        }
        // Replays and autoplay never touch the player's own save.
        if (repeatable->isPlayback() || options->autoplay) {
            if (config.writablePath.empty()) {
                scratch.emplace();
                if (scratch->path.empty()) {
                    std::fprintf(stderr, "puzzlebattle: cannot make a folder for the replay's save\n");
                    return 1;
                }
                config.writablePath = scratch->path;
            }
        }
    }

    qv::AppDelegate app;
    if (options->headless) {
        gfx::HeadlessBackend::Config headless;
        static_cast<gfx::BackendConfig&>(headless) = config;
        headless.offscreen = true;
        headless.step = kFixedStep;
        // Scripted runs replay frame for frame: each frame first lets the loads of the last finish.
        headless.beforeFrame = &qv::HeadlessGame::settleJobs;
        gfx::HeadlessBackend backend(headless);
        qv::DesktopBridges bridges(nullptr, writablePath());
        return play(backend, app, run, repeatable ? &*repeatable : nullptr, *options);
    }
    std::unique_ptr<gfx::SdlBackend> backend = gfx::SdlBackend::create(config, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "puzzlebattle: %s (try --headless)\n", error.c_str());
        return 1;
    }
    qv::DesktopBridges bridges(backend->getWindow(), writablePath());
    return play(*backend, app, run, repeatable ? &*repeatable : nullptr, *options);
}
