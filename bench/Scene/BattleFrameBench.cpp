// The cost of a battle's frames, headless with the packaged resources: a survival battle entered
// as the menus would enter it, from the versus screen's tap to the result (or a bound of game
// time), played by the scripted player through real touches. Every frame of 1/60 s is timed on
// its own, and the 50th and 99th percentiles and the maximum are reported as fractions of the
// 1/60 s a frame may take on the phone (the wait for the background decoding of pictures is left
// out: the workers decode beside the frames). Three times: logic only, then with the software
// renderer drawing each frame, then drawn from a copy of the resources without the atlas indexes
// (every picture its own texture, the baseline of the draw calls per frame). Beside each, in the
// same run, the idle frames of the main menu are timed the same way, and the battle's median is
// also given as a multiple of theirs. A last pass draws with the software renderer blending every
// picture, opaque ones too: the baseline of its copies of opaque pictures.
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

struct Costs {
    std::vector<double> seconds;   // one per frame
    std::vector<int> drawCalls;    // one per drawn frame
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

// One run; false (with the reason printed) when the battle could not be reached.
bool measure(bool drawn, bool copiesOpaque, const fs::path& resources, const fs::path& writable, Costs& idle, Costs& battle,
             bool& reachedResult)
{
    qv::HeadlessGame::Config config;
    config.resourceRoot = resources.string();
    config.writablePath = writable.string();
    config.clockSeconds = 1930989600;
    config.seed = 7;
    config.offscreen = drawn;
    qv::HeadlessGame game(config);
    if (!game.launch()) {
        std::printf("the game did not launch\n");
        return false;
    }
    if (gfx::SdlRenderer* renderer = game.getBackend().getRenderer()) {
        renderer->setCopiesOpaque(copiesOpaque);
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

} // namespace

int main()
{
    struct Pass {
        const char* name;
        bool drawn;
        bool atlases;
        bool copiesOpaque = true;
    };
    for (const Pass pass : {Pass{"logic only", false, true}, Pass{"drawn by the software renderer", true, true},
                            Pass{"drawn, every picture its own texture (baseline)", true, false},
                            Pass{"drawn, opaque pictures blended too (baseline)", true, true, false}}) {
        Scratch scratch;
        fs::path resources = QV_RESOURCES_DIR;
        if (!pass.atlases) {
            resources = scratch.root / "resources";
            qv::linkResourcesWithoutAtlases(QV_RESOURCES_DIR, resources);
        }
        Costs idle;
        Costs battle;
        bool reachedResult = false;
        if (!measure(pass.drawn, pass.copiesOpaque, resources, scratch.root / "save", idle, battle, reachedResult)) {
            return 1;
        }
        report(pass.name, idle, battle, reachedResult);
    }
    return 0;
}
