/*
 * Checks that answers given on other threads are held until a frame runs and then reach the
 * delegates on the main thread, once each. The tests cover a single answer from each bridge, a
 * delegate withdrawn before delivery, and four threads posting while frames are running.
 */
#include "BridgeTestSupport.h"

#include "Host/Headless/OtherThread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace qv::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class BridgeThreadTest : public BridgeTest {};

TEST_F(BridgeThreadTest, ResultsFromTheHostsThreadReachTheDelegatesOnTheMainThread)
{
    const std::thread::id mainThread = std::this_thread::get_id();
    // The last true in each queued answer makes the fake host answer from another thread.
    store.queueAnswer({FakeStoreHost::Outcome::Bought, "tx-7", true});
    gameCenter.queueConnectionAnswer({eTz_GameCenter_Result::Connection, true, eTz_GameCenter_Type_Connection, "p", true});
    facebook.queueFeedAnswer({true, "posted", true});

    ASSERT_TRUE(Tz_Store::shared()->sendPayment("app", "shop.cube1", "", ""));
    Tz_GameCenter::shared()->requeustConnection();
    Tz_Facebook::shared()->requestFeed("a", "", "", "", "");
    EXPECT_TRUE(log.results.empty()) << "the host's threads have finished; nothing ran there";

    step();
    // One frame delivers all three, in the order the requests were made.
    EXPECT_THAT(log.results, ElementsAre("ok app shop.cube1  tx-7", "connection ok 1 p", "feed ok posted"));
    EXPECT_THAT(log.threads, Each(mainThread));
}

TEST_F(BridgeThreadTest, ADelegateClearedBeforeTheFrameIsNotCalledWhateverThreadAnswered)
{
    std::thread host([] { Tz_Facebook::connectionResult(true, "late"); });
    host.join();
    // The result is already posted at this point, so the delegate must be looked up on delivery
    // and not when the answer comes in.
    Tz_Facebook::shared()->resignDelegate(&facebookDelegate);
    step();
    EXPECT_THAT(takeResults(), IsEmpty());
}

TEST_F(BridgeThreadTest, ResultsPostedFromManyThreadsWhileFramesRunAllArriveOnceOnTheMainThread)
{
    constexpr int kThreads = 4;
    constexpr int kResultsEach = 200;
    std::vector<std::thread> hosts;
    for (int t = 0; t < kThreads; ++t) {
        hosts.emplace_back([t] {
            for (int i = 0; i < kResultsEach; ++i) {
                // The texts run from 0 to 799 without repeats, so a result delivered twice can be
                // recognised.
                Tz_Facebook::feedResult(true, std::to_string(t * kResultsEach + i));
            }
        });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (log.results.size() < std::size_t(kThreads * kResultsEach) && std::chrono::steady_clock::now() < deadline) {
        step();
    }
    for (std::thread& host : hosts) {
        host.join();
    }
    // Runs once more after all posting has ended, so that a surplus delivery would push the count
    // past 800.
    step();
    ASSERT_EQ(log.results.size(), std::size_t(kThreads * kResultsEach));
    EXPECT_THAT(log.threads, Each(std::this_thread::get_id()));
    // The order between the threads isn't fixed, so the texts are sorted in a copy before looking
    // for repeats.
    std::vector<std::string> sorted = log.results;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "each once";
}

} // namespace
} // namespace qv::test
