// The cost of a battle's frames, headless with the packaged resources: a survival battle entered
// as the menus would enter it, from the versus screen's tap to the result (or a bound of game
// time), played by the scripted player through real touches. Every frame of 1/60 s is timed on
// its own, and the 50th and 99th percentiles and the maximum are reported as fractions of the
// 1/60 s a frame may take on the phone (the wait for the background decoding of pictures is left
// out: the workers decode beside the frames). Three times: logic only, then with the software
// renderer drawing each frame, then drawn from a copy of the resources without the atlas indexes
// (every picture its own texture, the baseline of the draw calls per frame). Beside each, in the
// same run, the idle frames of the main menu are timed the same way, and the battle's median is
// also given as a multiple of theirs. A pass draws with the renderer's own rasterizer instead of
// SDL's software renderer, beside SDL's as its baseline; the two are compared as ratios and,
// every few battle frames, pixel by pixel. A last pass draws blending every
// picture, opaque ones too: the baseline of the copies of opaque pictures.
#include "Engine/Director/Device.h"
#include "Engine/Render/SdlRenderer.h"
#include "Host/Headless/HeadlessGame.h"
#include "Host/Headless/StagePlayer.h"
#include "Host/Headless/UnpackedResources.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/Stage/Resource/StageUI.h"
#include "Scene/eGameScene_Type.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr int kFramesPerSecond = 60;
constexpr int kIdleFrames = 600;
constexpr int kBattleFrameBound = 5 * 60 * kFramesPerSecond;   // five minutes of game time

struct Scratch {
    fs::path root = fs::temp_directory_path() / ("battle-bench-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }
};

constexpr int kComparedEvery = 50; // battle frames between two compared pictures

struct Costs {
    std::vector<double> seconds;   // one per frame
    std::vector<int> drawCalls;    // one per drawn frame
    // Every kComparedEvery-th battle frame's picture, when kept (not timed).
    std::vector<std::unique_ptr<gfx::Image>> pictures;
    double percentile(double p) const
    {
        std::vector<double> sorted = seconds;
        std::sort(sorted.begin(), sorted.end());
        const auto at = static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
        return sorted[at];
    }
    double max() const { return *std::max_element(seconds.begin(), seconds.end()); }
    // The frame (from 0) that cost the most.
    long worst() const { return std::max_element(seconds.begin(), seconds.end()) - seconds.begin(); }
};

// One frame's own cost. The headless game first waits until the job workers have finished what
// the last frame handed them (so runs replay); that wait is done before the clock starts, as on
// the phone the workers decode beside the frames.
void timedFrame(qv::HeadlessGame& game, Costs& costs)
{
    qv::HeadlessGame::settleJobs();
    const auto start = std::chrono::steady_clock::now();
    game.stepFrame();
    costs.seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (const gfx::SdlRenderer* renderer = game.getBackend().getRenderer()) {
        costs.drawCalls.push_back(renderer->getLastFrameStats().drawCalls);
    }
}

// How one pass draws.
struct Drawing {
    bool drawn = true;
    bool copiesOpaque = true;
    bool rasterizes = true;
    bool keepsPictures = false;
};

// One run; false (with the reason printed) when the battle could not be reached.
bool measure(const Drawing& drawing, const fs::path& resources, const fs::path& writable, Costs& idle, Costs& battle,
             bool& reachedResult)
{
    qv::HeadlessGame::Config config;
    config.resourceRoot = resources.string();
    config.writablePath = writable.string();
    config.clockSeconds = 1930989600;
    config.seed = 7;
    config.offscreen = drawing.drawn;
    qv::HeadlessGame game(config);
    if (!game.launch()) {
        std::printf("the game did not launch\n");
        return false;
    }
    if (gfx::SdlRenderer* renderer = game.getBackend().getRenderer()) {
        renderer->setCopiesOpaque(drawing.copiesOpaque);
        renderer->setRasterizes(drawing.rasterizes);
    }
    if (!game.runUntilScene(qv::eGameScene_MainMenu, 10 * kFramesPerSecond)) {
        std::printf("the game did not reach the main menu\n");
        return false;
    }
    for (int frame = 0; frame < kIdleFrames; ++frame) {
        timedFrame(game, idle);
    }
    game.enterStage(2, "StarMagician");
    auto versusReady = [&] {
        auto* versus = dynamic_cast<qv::StageUI*>(game.findScreen(qv::StageUI::kScreenID));
        return versus != nullptr && versus->isReady();
    };
    if (!game.runUntil(versusReady, 20 * kFramesPerSecond) || !game.tapMember(qv::StageUI::kScreenID, "start:")) {
        std::printf("the versus screen never became ready\n");
        return false;
    }
    qv::StagePlayer player(qv::StagePlayer::headlessFinger(game));
    auto result = [&] {
        auto* menu = dynamic_cast<qv::QuestUI*>(game.findScreen(qv::QuestUI::kScreenID));
        return menu != nullptr && menu->isResult();
    };
    while (static_cast<int>(battle.seconds.size()) < kBattleFrameBound && !result()) {
        player.beforeFrame();
        timedFrame(game, battle);
        if (drawing.keepsPictures && battle.seconds.size() % kComparedEvery == 0) {
            // Drawn again, untimed, for its picture: the frame just timed is not kept.
            player.beforeFrame();
            qv::HeadlessGame::settleJobs();
            battle.pictures.push_back(game.captureFrame());
        }
    }
    reachedResult = result();
    return true;
}

void report(const char* name, const Costs& idle, const Costs& battle, bool reachedResult)
{
    std::printf("%s: %zu battle frames (%s), %zu idle menu frames\n", name, battle.seconds.size(),
                reachedResult ? "to the result" : "bound reached before the result", idle.seconds.size());
    for (auto [label, costs] : {std::pair{"battle frame", &battle}, std::pair{"idle menu frame", &idle}}) {
        const double p50 = costs->percentile(0.5);
        const double p99 = costs->percentile(0.99);
        const double most = costs->max();
        std::printf("  %-16s / (1/60 s): p50 %.5f  p99 %.5f  max %.5f   (%.1f / %.1f / %.1f us)\n", label,
                    p50 / kFrameSeconds, p99 / kFrameSeconds, most / kFrameSeconds, p50 * 1e6, p99 * 1e6, most * 1e6);
    }
    std::printf("  battle p50 / idle p50 = %.2f; the costliest battle frame is frame %ld after the tap\n",
                battle.percentile(0.5) / idle.percentile(0.5), battle.worst());
    for (auto [label, costs] : {std::pair{"battle frame", &battle}, std::pair{"idle menu frame", &idle}}) {
        if (costs->drawCalls.empty()) {
            continue;
        }
        std::vector<int> calls = costs->drawCalls;
        std::sort(calls.begin(), calls.end());
        const auto at = [&](double p) { return calls[static_cast<std::size_t>(p * double(calls.size() - 1) + 0.5)]; };
        std::printf("  %-16s draw calls: p50 %d  p99 %d  max %d\n", label, at(0.5), at(0.99), calls.back());
    }
}

// How far apart the pictures of two passes are: over every pixel of the kept frames, the largest
// difference in any channel, the mean difference per channel, and the share of pixels more than
// two levels apart in some channel.
void compare(const char* name, const Costs& ours, const Costs& baseline)
{
    const std::size_t frames = std::min(ours.pictures.size(), baseline.pictures.size());
    long long pixels = 0, apart = 0;
    double sum = 0;
    int largest = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        const gfx::Image& a = *ours.pictures[f];
        const gfx::Image& b = *baseline.pictures[f];
        if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight()) {
            std::printf("  compared frame %zu differs in size\n", f);
            return;
        }
        for (int y = 0; y < a.getHeight(); ++y) {
            for (int x = 0; x < a.getWidth(); ++x) {
                const unsigned p = a.getPixel(x, y), q = b.getPixel(x, y);
                int most = 0;
                for (int shift = 8; shift < 32; shift += 8) {
                    const int d = std::abs(int(p >> shift & 0xFF) - int(q >> shift & 0xFF));
                    sum += d;
                    most = std::max(most, d);
                }
                largest = std::max(largest, most);
                apart += most > 2 ? 1 : 0;
                ++pixels;
            }
        }
    }
    std::printf("%s, over %zu battle frames: largest difference %d levels, mean %.4f levels a channel, %.4f %% of "
                "pixels more than 2 levels apart\n",
                name, frames, largest, pixels > 0 ? sum / double(3 * pixels) : 0.0,
                pixels > 0 ? 100.0 * double(apart) / double(pixels) : 0.0);
}

void reportRatios(const char* name, const Costs& ours, const Costs& baseline)
{
    std::printf("%s: p50 %.2f  p99 %.2f  max %.2f\n", name, baseline.percentile(0.5) / ours.percentile(0.5),
                baseline.percentile(0.99) / ours.percentile(0.99), baseline.max() / ours.max());
}

} // namespace

int main()
{
    struct Pass {
        const char* name;
        Drawing drawing;
        bool atlases = true;
    };
    const Pass passes[] = {
        {"logic only", {.drawn = false}},
        {"drawn by the software renderer's own rasterizer", {.keepsPictures = true}},
        {"drawn by SDL's software renderer (baseline)", {.rasterizes = false, .keepsPictures = true}},
        {"drawn, every picture its own texture (baseline)", {.rasterizes = false}, false},
        {"drawn, opaque pictures blended too (baseline)", {.copiesOpaque = false, .rasterizes = false}},
    };
    std::vector<Costs> battles;
    for (const Pass& pass : passes) {
        Scratch scratch;
        fs::path resources = QV_RESOURCES_DIR;
        if (!pass.atlases) {
            resources = scratch.root / "resources";
            qv::linkResourcesWithoutAtlases(QV_RESOURCES_DIR, resources);
        }
        Costs idle;
        Costs battle;
        bool reachedResult = false;
        if (!measure(pass.drawing, resources, scratch.root / "save", idle, battle, reachedResult)) {
            return 1;
        }
        report(pass.name, idle, battle, reachedResult);
        battles.push_back(std::move(battle));
    }
    reportRatios("SDL's software renderer / the own rasterizer, battle frames", battles[1], battles[2]);
    compare("the own rasterizer's pictures against SDL's", battles[1], battles[2]);
    return 0;
}
