#include "KernelTestSupport.h"

#include "Kernel/RegisterPerform.h"
#include "Kernel/RegistryCallFunctor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace qv::test {
namespace {

class WorkerPerform : public RegisterPerform {
public:
    using RegisterPerform::RegisterPerform;
};

// An off-main entry whose callback records the thread it ran on and raises `ran`.
struct OffMainJob {
    TestSignal started;
    TestSignal ran;
    TestSignal* gate = nullptr;  // when set, the callback waits for it
    std::atomic<std::thread::id> thread{};
    std::atomic<int> runs{0};

    static void run(void* job, void*)
    {
        auto* self = static_cast<OffMainJob*>(job);
        self->thread = std::this_thread::get_id();
        ++self->runs;
        self->started.raise();
        if (self->gate != nullptr) {
            self->gate->waitFor(1);
        }
        self->ran.raise();
    }
};

std::unique_ptr<WorkerPerform> makeOffMain(Register& owner, OffMainJob& job)
{
    auto entry = std::make_unique<WorkerPerform>(owner.getRegisterID());
    entry->mainThread = false;
    entry->setFunctor(RegistryCallFunctor::createFunctor(&job, nullptr, &OffMainJob::run));
    return entry;
}

class RegistryWorkerTest : public ::testing::Test {
protected:
    void TearDown() override { settleRegistry(); }
    void pass() { registry()->update(1.0f / 60.0f); }
    Register owner;
};

TEST_F(RegistryWorkerTest, AnOffMainCallbackRunsOnAWorker)
{
    OffMainJob job;
    auto entry = makeOffMain(owner, job);
    entry->registryTruckExcute();
    // A worker that has just been made may not be parked yet: the entry then waits a frame.
    ASSERT_TRUE(stepFramesUntil([&] { return job.ran.value() == 1; }));
    EXPECT_NE(job.thread.load(), std::this_thread::get_id());
    settleRegistry();
}

TEST_F(RegistryWorkerTest, WithEveryWorkerBusyTheNextOffMainEntryWaitsForALaterPass)
{
    TestSignal gate;
    OffMainJob busy[RegistryPool::kRegisterThreadCount];
    std::vector<std::unique_ptr<WorkerPerform>> entries;
    for (OffMainJob& job : busy) {
        job.gate = &gate;
        entries.push_back(makeOffMain(owner, job));
        entries.back()->registryTruckExcute();
    }
    // Workers that have just been made may not be parked yet: step frames until all are busy.
    ASSERT_TRUE(stepFramesUntil([&] {
        int started = 0;
        for (OffMainJob& job : busy) {
            started += job.started.value();
        }
        return started == RegistryPool::kRegisterThreadCount;
    }));

    OffMainJob fourth;
    auto fourthEntry = makeOffMain(owner, fourth);
    fourthEntry->registryTruckExcute();
    pass();
    EXPECT_TRUE(registry()->isProcessRegistry(fourthEntry.get()));
    EXPECT_TRUE(registry()->isExistProcessRegistry()) << "still due";
    EXPECT_EQ(fourth.runs.load(), 0);

    gate.raise();
    for (OffMainJob& job : busy) {
        ASSERT_TRUE(job.ran.waitFor(1));
    }
    ASSERT_TRUE(stepFramesUntil([&] { return fourth.ran.value() == 1; }));
    EXPECT_EQ(fourth.runs.load(), 1);
    settleRegistry();
}

TEST_F(RegistryWorkerTest, SpuriousWakeUpsNeitherDropNorRepeatWork)
{
    // Two threads schedule off-main entries while a third keeps waking the workers without work;
    // the main thread runs passes. Every entry must run exactly once, everything handed over for
    // deletion must go, and the workers must still stop and join promptly.
    constexpr int kPerPusher = 400;
    constexpr int kPushers = 2;
    std::vector<std::atomic<int>> runs(kPushers * kPerPusher);
    auto count = [](void* counter, void*) { ++*static_cast<std::atomic<int>*>(counter); };

    std::atomic<bool> pushing{true};
    std::atomic<int> pushed{0};
    std::vector<std::thread> pushers;
    for (int p = 0; p < kPushers; ++p) {
        pushers.emplace_back([&, p] {
            for (int i = 0; i < kPerPusher; ++i) {
                auto* entry = new WorkerPerform(owner.getRegisterID());
                entry->mainThread = false;
                entry->setFunctor(RegistryCallFunctor::createFunctor(&runs[p * kPerPusher + i], nullptr, count));
                entry->registryTruckExcute();
                registry()->removeRegisterPerform(entry);  // deleted once its callback has run
                ++pushed;
                std::this_thread::yield();
            }
        });
    }
    std::thread nudger([&] {
        while (pushing.load()) {
            registry()->nudgeThreads();
            std::this_thread::yield();
        }
    });

    auto allRan = [&] {
        if (pushed.load() < kPushers * kPerPusher) {
            return false;
        }
        for (auto& counter : runs) {
            if (counter.load() == 0) {
                return false;
            }
        }
        return true;
    };
    const bool finished = stepFramesUntil(allRan, {}, std::chrono::seconds(20));
    for (std::thread& pusher : pushers) {
        pusher.join();
    }
    settleRegistry();
    pushing = false;
    nudger.join();
    ASSERT_TRUE(finished) << "some work was never run";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        ASSERT_EQ(runs[i].load(), 1) << "item " << i;
    }

    // Shutdown joins within a bound.
    auto stopped = std::async(std::launch::async, [] { registry()->destroyRegistryPool(); });
    ASSERT_EQ(stopped.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "a worker did not stop";
    EXPECT_EQ(registry()->getThreadCount(), 0);
    registry()->initRegistryPool();
    EXPECT_EQ(registry()->getThreadCount(), RegistryPool::kRegisterThreadCount);
}

TEST_F(RegistryWorkerTest, WithoutAnyWorkerOffMainCallbacksRunOnTheMainThread)
{
    registry()->destroyRegistryPool();
    ASSERT_EQ(registry()->getThreadCount(), 0);

    OffMainJob job;
    auto entry = makeOffMain(owner, job);
    entry->registryTruckExcute();
    pass();
    EXPECT_EQ(job.runs.load(), 1);
    EXPECT_EQ(job.thread.load(), std::this_thread::get_id());

    registry()->initRegistryPool();
    EXPECT_EQ(registry()->getThreadCount(), RegistryPool::kRegisterThreadCount);
}

} // namespace
} // namespace qv::test
