#include "JobTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace qv::test {
namespace {

// Jobs pushed from two threads while a third keeps waking the workers without work, as spurious
// wake-ups would: every job must run once, call back once on the main thread and be deleted once.
constexpr int kPushers = 2;
constexpr int kPerPusher = 5000;
constexpr int kJobs = kPushers * kPerPusher;

int total(const std::vector<std::atomic<int>>& values)
{
    int sum = 0;
    for (const std::atomic<int>& value : values) {
        sum += value.load();
    }
    return sum;
}

TEST(JobStressTest, EveryJobCallsBackExactlyOnceDespiteSpuriousWakeUps)
{
    auto record = std::make_unique<JobRecord>(kJobs);
    JobRequester requester(*record);
    // Jobs are made on the main thread (they register with the registry's store, which any thread
    // may do, but the test keeps creation simple) and pushed from the two threads.
    std::vector<RecordingJob*> jobs;
    jobs.reserve(kJobs);
    for (int i = 0; i < kJobs; ++i) {
        jobs.push_back(requester.makeJob(i));
    }
    std::atomic<bool> pushing{true};
    std::thread nudger([&] {
        while (pushing.load()) {
            jobPool()->nudgeThreads();
            std::this_thread::yield();
        }
    });
    std::vector<std::thread> pushers;
    for (int p = 0; p < kPushers; ++p) {
        pushers.emplace_back([&, p] {
            for (int i = p; i < kJobs; i += kPushers) {
                jobPool()->pushJob(jobs[static_cast<std::size_t>(i)]);
            }
        });
    }
    const bool allCalledBack =
        stepFramesUntil([&] { return total(record->callbacks) == kJobs; }, std::chrono::seconds(120));
    for (std::thread& pusher : pushers) {
        pusher.join();
    }
    pushing = false;
    nudger.join();
    ASSERT_TRUE(allCalledBack) << total(record->callbacks) << " of " << kJobs << " callbacks";
    ASSERT_TRUE(stepFramesUntil([] { return RegistryPool::getPointer()->isIdleRegistry(); }));
    for (int i = 0; i < kJobs; ++i) {
        ASSERT_EQ(record->ran[i], 1) << "job " << i;
        ASSERT_EQ(record->callbacks[i], 1) << "job " << i;
        ASSERT_EQ(record->deleted[i], 1) << "job " << i;
    }
    EXPECT_EQ(record->callbacksOffMainThread, 0);
}

TEST(JobStressTest, ShutdownEndsWithinABoundAndLosesNoCallbackOfAJobThatRan)
{
    constexpr int kQueued = 200;
    auto record = std::make_unique<JobRecord>(kQueued);
    JobRequester requester(*record);
    for (int i = 0; i < kQueued; ++i) {
        jobPool()->pushJob(requester.makeJob(i));
    }
    stepFrame();  // some are running now, the rest pending
    std::atomic<bool> nudging{true};
    std::thread nudger([&] {
        while (nudging.load()) {
            if (JobPool* pool = JobPool::vObject.load()) {
                pool->nudgeThreads();
            }
            std::this_thread::yield();
        }
    });
    const auto before = std::chrono::steady_clock::now();
    JobPool::destroyPointer();
    const auto took = std::chrono::steady_clock::now() - before;
    nudging = false;
    nudger.join();
    EXPECT_LT(took, std::chrono::seconds(5)) << "shutdown took too long";

    ASSERT_TRUE(stepFramesUntil([] { return RegistryPool::getPointer()->isIdleRegistry(); }));
    for (int i = 0; i < kQueued; ++i) {
        EXPECT_EQ(record->deleted[i], 1) << "job " << i;
        // A job that ran is answered; a pending one is dropped unrun; none is answered twice.
        EXPECT_LE(record->callbacks[i], 1) << "job " << i;
        if (record->ran[i] == 1) {
            EXPECT_EQ(record->callbacks[i], 1) << "job " << i << " ran but never called back";
        }
    }

    // The pool comes back for the tests after this one, as a new start of the game would make it.
    JobPool::vIsExit = false;
    ASSERT_NE(JobPool::getPointer(), nullptr);
}

} // namespace
} // namespace qv::test
