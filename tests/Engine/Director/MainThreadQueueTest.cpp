#include "Engine/Director/Director.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace gfx {
namespace {

// Results from other threads (the host's store and social callbacks) reach the game through
// the director's queue and run on the main thread, in order, once each.
TEST(MainThreadQueueTest, FunctionsQueuedFromOtherThreadsRunOnTheMainThreadInOrderOnce)
{
    Director* director = Director::getInstance();
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;   // touched on the main thread only
    std::atomic<int> offMain{0};

    std::thread host([&] {
        for (int i = 0; i < 100; ++i) {
            director->runOnMainThread([&, i] {
                if (std::this_thread::get_id() != mainThread) {
                    ++offMain;
                }
                ran.push_back(i);
            });
        }
    });
    // Frames go on while the host thread posts; the queue is drained at each frame's start.
    for (int frame = 0; frame < 10; ++frame) {
        director->mainLoop(1.0f / 60);
    }
    host.join();
    director->mainLoop(1.0f / 60);
    director->mainLoop(1.0f / 60);

    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(ran[i], i);
    }
    EXPECT_EQ(offMain.load(), 0);
    Director::destroyInstance();
}

} // namespace
} // namespace gfx
