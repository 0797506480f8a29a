// Loaders decode pictures and test and read files on worker threads while the main thread goes
// on; these cases run the same under ThreadSanitizer.
#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace gfx {
namespace {

TEST(WorkerThreads, ImagesDecodeOnWorkersAndAreHandedToTheMainThread)
{
    const test::TempFolder root;
    std::filesystem::create_directories(root.path("ipad"));
    ASSERT_TRUE(Image::filled(16, 8, 0x10203040)->savePng(root.path("ipad/tile.png")));
    FileUtils files(root.path(), root.path("save"));
    files.setSearchPaths({"ipad"});

    // Three workers, as the game's job pool has: each decodes from the file, then from the
    // bytes read whole through the file utilities.
    constexpr int kWorkers = 3, kRounds = 20;
    std::vector<std::unique_ptr<Image>> results(kWorkers * kRounds * 2);
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&, w] {
            for (int r = 0; r < kRounds; ++r) {
                const std::string path = files.fullPathForFilename("tile.png");
                results[(w * kRounds + r) * 2] = Image::decodeFile(path, Image::formatFromPath(path));
                const auto bytes = files.getFileData(path);
                if (bytes) {
                    results[(w * kRounds + r) * 2 + 1] = Image::decodeMemory(bytes->data(), bytes->size());
                }
            }
        });
    }
    for (std::thread& worker : workers) {
        worker.join();
    }
    for (const std::unique_ptr<Image>& image : results) {
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getWidth(), 16);
        EXPECT_EQ(image->getPixel(3, 3), 0x10203040u);
    }
}

TEST(WorkerThreads, SearchPathsChangeWhileWorkersResolveNames)
{
    const test::TempFolder root;
    root.write("ipad/a.png", "a");
    root.write("eng/ipad/b.png", "b");
    FileUtils files(root.path(), root.path("save"));
    files.setSearchPaths({"ipad"});

    std::atomic<bool> stop = false;
    std::atomic<int> foundA = 0;
    std::vector<std::thread> workers;
    for (int w = 0; w < 3; ++w) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                if (files.isFileExist("a.png")) {
                    foundA.fetch_add(1);
                }
                files.fullPathForFilename("b.png");
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        files.setSearchPaths({"ipad", "eng/ipad"});
        files.addSearchPath("sound");
    }
    // Workers stop once they have looked a few times (bounded, should a worker never start).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (foundA.load() < 3 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
    stop = true;
    for (std::thread& worker : workers) {
        worker.join();
    }
    EXPECT_GE(foundA.load(), 3);
    EXPECT_EQ(files.fullPathForFilename("b.png"), root.path("eng/ipad/b.png"));
}

} // namespace
} // namespace gfx
