// The game's start-up, headless with the packaged resources: from the launch through the logo
// to the first frame of the main menu scene (the logo's three seconds are stepped as frames of
// 1/60 s, as fast as they compute), and the game ended again outside the timing. Beside it, in the
// same run, the files that start-up reads, read and decoded with nothing else: every data file
// of the language folder parsed by TinyXML-2 and the logo decoded. The program ends by printing
// the ratio.
#include "Engine/Director/Director.h"
#include "Engine/Resources/Image.h"
#include "Host/Headless/HeadlessGame.h"
#include "Scene/LogoScene.h"
#include "Scene/eGameScene_Type.h"
#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kResources = QV_RESOURCES_DIR;
// Frames the start may take at most before the bench gives up.
constexpr int kFrameBound = 10 * 60;

// A folder for the writable files of the run, removed at the end.
struct Scratch {
    fs::path root = fs::temp_directory_path() / ("startup-bench-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(root); }
    ~Scratch() { fs::remove_all(root); }
};

void startToTheMainMenu(benchmark::State& state)
{
    Scratch scratch;
    int frames = 0;
    for (auto _ : state) {
        qv::HeadlessGame::Config config;
        config.resourceRoot = kResources;
        config.writablePath = scratch.root.string();
        auto game = std::make_unique<qv::HeadlessGame>(config);
        if (!game->launch() || !game->runUntilScene(qv::eGameScene_MainMenu, kFrameBound)) {
            state.SkipWithError("the game did not reach the main menu");
            break;
        }
        frames = static_cast<int>(gfx::Director::getInstance()->getTotalFrames());
        state.PauseTiming();
        game.reset();
        fs::remove_all(scratch.root / "puzzle");
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
}

void readTheSameFiles(benchmark::State& state)
{
    std::vector<std::string> data;
    for (const auto& entry : fs::directory_iterator(kResources + "/eng/")) {
        if (entry.path().extension() == ".sm") {
            data.push_back(entry.path().string());
        }
    }
    const std::string logo = kResources + "/ipad/" + qv::LogoScene::kLogoPicture;
    for (auto _ : state) {
        for (const std::string& file : data) {
            tinyxml2::XMLDocument document;
            benchmark::DoNotOptimize(document.LoadFile(file.c_str()));
        }
        benchmark::DoNotOptimize(gfx::Image::decodeFile(logo));
    }
    state.counters["files"] = static_cast<double>(data.size() + 1);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("startup_to_main_menu", startToTheMainMenu)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("read_and_decode_the_same_files", readTheSameFiles)->Unit(benchmark::kMillisecond);
    bench::RatioReporter reporter({
        {"start-up to the main menu / its files alone", "startup_to_main_menu", "read_and_decode_the_same_files"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
