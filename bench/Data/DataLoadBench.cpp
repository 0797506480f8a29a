// The game's data at start and the save file on every change, each beside a baseline in the same
// run:
// - start: the data pool over the packaged English data and a late-game save, every table the
//   game creates loaded and the pool ended again, beside parsing the same files with TinyXML-2
//   alone (every packaged .sm file of the language folder and the save);
// - one save: the save file written as the game writes it (synced temporary file, backup, rename,
//   synced folder), beside writing the same bytes to one file with a plain synced write.
// The program ends by printing both ratios.
#include "Data/Pool/DataMessageOutput.h"
#include "Data/Pool/GameClock.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/SaveFile.h"
#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Backend/HeadlessDevice.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "bench/RatioReporter.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kResources = QV_RESOURCES_DIR;
const std::string kSaveSample = QV_SAVE_SAMPLE;

std::string readAll(const std::string& path)
{
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// A folder for the writable files of the run, removed at the end.
struct Scratch {
    fs::path root = fs::temp_directory_path() / ("data-bench-" + std::to_string(::getpid()));
    Scratch() { fs::create_directories(root / "puzzle"); }
    ~Scratch() { fs::remove_all(root); }
    std::string folder() const { return root.string() + "/puzzle/"; }
};

Scratch& scratch()
{
    static Scratch folder;
    return folder;
}

// The start measures reading: what the pool would write is dropped.
class UnwrittenSaveFile : public qv::SaveFile {
public:
    using SaveFile::SaveFile;
    bool write(const std::string&) override { return true; }
};

class DiscardingOutput : public qv::DataMessageOutput {
public:
    void postToCommandPool(qv::SubjectInfoRegistry* info) override { delete info; }
    void postToScenePool(qv::SubjectInfoRegistry* info) override { delete info; }
    void postForwarded(qv::SubjectInfoRegistry&) override {}
};

void installServices()
{
    auto services = gfx::Services::create(kResources, scratch().root.string());
    services->audio = std::make_unique<gfx::RecordingAudioEngine>();
    services->device = std::make_unique<gfx::HeadlessDevice>(gfx::Language::English);
    gfx::Director::getInstance()->setServices(std::move(services));
    gfx::Director::getInstance()->setFrameSize({768, 1136});
}

void startAndEndThePool(benchmark::State& state)
{
    installServices();
    std::ofstream(scratch().folder() + qv::InternalDataPool::kSaveFileName, std::ios::binary) << readAll(kSaveSample);
    std::size_t tables = 0;
    for (auto _ : state) {
        qv::InternalDataPool::Setup setup;
        setup.saveFile = std::make_unique<UnwrittenSaveFile>(scratch().folder(), qv::InternalDataPool::kSaveFileName);
        setup.output = std::make_unique<DiscardingOutput>();
        const gfx::RefPtr<qv::InternalDataPool> pool = qv::InternalDataPool::create(std::move(setup));
        tables = pool->size();
        benchmark::DoNotOptimize(pool->getLocalColum("gameinfomation"));
    }
    state.counters["tables"] = static_cast<double>(tables);
}

void parseWithTinyXml(benchmark::State& state)
{
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(kResources + "eng/")) {
        if (entry.path().extension() == ".sm") {
            files.push_back(entry.path().string());
        }
    }
    files.push_back(kSaveSample);
    for (auto _ : state) {
        for (const std::string& file : files) {
            tinyxml2::XMLDocument document;
            benchmark::DoNotOptimize(document.LoadFile(file.c_str()));
        }
    }
    state.counters["files"] = static_cast<double>(files.size());
}

void writeTheSave(benchmark::State& state)
{
    const std::string text = readAll(kSaveSample);
    qv::SaveFile save(scratch().folder(), "bench_save.sm");
    for (auto _ : state) {
        if (!save.write(text)) {
            state.SkipWithError("the save could not be written");
            break;
        }
    }
}

void writePlainSynced(benchmark::State& state)
{
    const std::string text = readAll(kSaveSample);
    const std::string path = scratch().folder() + "bench_plain.sm";
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                             ::fsync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!written) {
            state.SkipWithError("the plain file could not be written");
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("data_pool_start_and_end", startAndEndThePool)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("tinyxml2_parse_same_files", parseWithTinyXml)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("save_file_write", writeTheSave)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("plain_synced_write", writePlainSynced)->Unit(benchmark::kMicrosecond);
    bench::RatioReporter reporter({
        {"start: data pool / TinyXML-2 alone", "data_pool_start_and_end", "tinyxml2_parse_same_files"},
        {"one save: safe write / plain synced write", "save_file_write", "plain_synced_write"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    gfx::Director::destroyInstance();
    return 0;
}
