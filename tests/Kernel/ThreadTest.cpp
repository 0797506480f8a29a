/*
 * Runs real threads against the worker base class, its pool, the start and wait control and the
 * identifier set. The test workers report through signals what they have reached, so a test can
 * tell a busy worker from a parked one without guessing at timing. Where no signal exists,
 * pollUntil repeats a question until it holds or five seconds pass. The pool tests go through add,
 * create, parked, started and parked again, because a worker's place in that cycle decides whether
 * the pool hands it out or deletes it.
 */
#include "KernelTestSupport.h"

#include "Kernel/BaseThread.h"
#include "Kernel/CompareSet.h"
#include "Kernel/Critical.h"
#include "Kernel/ThreadControl.h"
#include "Kernel/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>
#include <vector>

namespace qv::test {
namespace {

// Polls `done` (yielding) until it holds or the bound runs out.
bool pollUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(5))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::yield();
    }
    return true;
}

// A pool worker that parks, and when started runs one job that waits for the test's gate.
class GateWorker : public BaseThread {
public:
    // The body uses started and gate, so the thread has to end here, while these members and the
    // override below still exist. The base destructor would run too late for that.
    ~GateWorker() override { destroyThread(); }

    void excuteThread(void*) override
    {
        while (!exit()) {
            wait();
            // wait() can also return because the thread is being stopped. Without this second
            // check a stop would raise started for a job that was never given.
            if (exit()) {
                return;
            }
            started.raise();
            // Keeps the round unfinished until the test raises the gate, so the thread counts as
            // working in the meantime.
            gate.waitFor(1);
        }
    }

    TestSignal started;
    TestSignal gate;
};

// A thread whose system refuses to start it.
class RefusedThread : public BaseThread {
protected:
    bool startNativeThread() override { return false; }
};

TEST(ThreadPoolTest, IdentifiersStartAt256AndAreNeverReused)
{
    ThreadPool pool;
    EXPECT_EQ(pool.addThread(new RefusedThread), 256);
    EXPECT_EQ(pool.addThread(new RefusedThread), 257);
    // Deleting 257 doesn't free its number: the next thread gets 258. Three were added and one
    // deleted, so two remain.
    EXPECT_TRUE(pool.deleteThread(257)) << "a thread that never started";
    EXPECT_FALSE(pool.deleteThread(257));
    EXPECT_EQ(pool.addThread(new RefusedThread), 258);
    EXPECT_EQ(pool.getThreadCount(), 2);
}

TEST(ThreadPoolTest, AWorkingThreadIsNotDeletedAndAParkedOneIs)
{
    ThreadPool pool;
    auto* worker = new GateWorker;
    const int threadID = pool.addThread(worker);
    ASSERT_EQ(worker->createThread(&pool, nullptr), 1);
    // createThread() returns before the worker has necessarily reached wait(), so the test polls
    // until the pool offers it.
    ASSERT_TRUE(pollUntil([&] { return pool.popThread() == worker; })) << "the worker parks";

    worker->start();
    // Once started is raised the worker is inside its round and blocked on the gate, so the two
    // checks that follow can't race with it.
    ASSERT_TRUE(worker->started.waitFor(1));
    EXPECT_EQ(pool.popThread(), nullptr) << "a working thread is not handed out";
    EXPECT_FALSE(pool.deleteThread(threadID)) << "a working thread is not deleted";

    worker->gate.raise();
    // After the gate opens the worker still has to loop back to wait(). Deleting before it is seen
    // parked could be refused, as it was above.
    ASSERT_TRUE(pollUntil([&] { return pool.popThread() == worker; }));
    EXPECT_TRUE(pool.deleteThread(threadID));
    EXPECT_EQ(pool.getThreadCount(), 0);
}

TEST(BaseThreadTest, ARefusedThreadLeavesTheCallerRunning)
{
    RefusedThread thread;
    EXPECT_EQ(thread.createThread(nullptr), 0);
    EXPECT_EQ(thread.getState(), ThreadControl::kStateWaiting);
    EXPECT_FALSE(thread.isCreated());
    thread.destroyThread();  // nothing to join
}

TEST(BaseThreadTest, ACallbackThreadRunsItsCallbackOnce)
{
    // Declared before the thread object, so it is destroyed after the object that was given its
    // address.
    TestSignal ran;
    BaseThread thread;
    ASSERT_EQ(thread.createThread([](void* signal) { static_cast<TestSignal*>(signal)->raise(); }, &ran), 1);
    EXPECT_EQ(thread.createThread(nullptr), 0) << "one body per thread object";
    EXPECT_TRUE(ran.waitFor(1));
    thread.destroyThread();
    EXPECT_FALSE(thread.isCreated());
    // A count of one, read after the thread has ended, also shows that the refused second
    // createThread() ran nothing.
    EXPECT_EQ(ran.value(), 1);
}

// A worker whose round holds a scoped lock and lasts until it is asked to stop.
class GuardHoldingThread : public BaseThread {
public:
    explicit GuardHoldingThread(Critical& shared) : shared(shared) {}
    ~GuardHoldingThread() override { destroyThread(); }

    void process() override
    {
        CriticalBlock guard(&shared);
        inside.raise();
        // Returns normally once a stop is asked for, so the guard goes out of scope and leaves the
        // lock. Until then the lock stays held.
        waitUntil([this] { return exit(); });
    }

    TestSignal inside;

private:
    Critical& shared;
};

TEST(BaseThreadTest, StoppingAWorkerUnwindsItsRoundAndFreesItsLocks)
{
    Critical shared;
    GuardHoldingThread thread(shared);
    ASSERT_EQ(thread.createThread(nullptr), 1);
    ASSERT_TRUE(thread.inside.waitFor(1));
    // inside is raised after the guard is taken, so the lock is certainly held at this point.
    EXPECT_FALSE(shared.tryEnter()) << "the worker holds it";

    thread.destroyThread();
    ASSERT_TRUE(shared.tryEnter()) << "the guard's destructor ran";
    // Gives back the lock the test itself just took with tryEnter().
    shared.out();
}

TEST(ThreadControlTest, NudgesDoNotWakeASleeperThatWasNotStarted)
{
    ThreadControl control;
    std::atomic<bool> entered{false};
    std::atomic<bool> woke{false};
    std::thread sleeper([&] {
        // Set before the call to wait(), so it shows only that the sleeper is about to wait.
        entered = true;
        control.wait();
        woke = true;
    });
    ASSERT_TRUE(pollUntil([&] { return entered.load(); }));
    for (int i = 0; i < 1000; ++i) {
        control.nudge();
    }
    EXPECT_FALSE(woke.load()) << "woken without being started";
    // The sleeper may not have reached its wait yet, and a wait marks the object waiting again,
    // so keep starting it until it is seen awake.
    ASSERT_TRUE(pollUntil([&] {
        control.start();
        return woke.load();
    }));
    sleeper.join();
    EXPECT_EQ(control.getState(), ThreadControl::kStateRunning);
}

TEST(CompareSetTest, HandsOutDistinctIdentifiersAcrossThreads)
{
    CompareSet set;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::vector<int>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                // Each thread appends only to its own list, and the outer vector already has its
                // full size, so the set is the only object the threads change together.
                drawn[t].push_back(set.addCompareID());
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::set<int> all;
    for (const auto& ids : drawn) {
        all.insert(ids.begin(), ids.end());
    }
    // 4 threads drawing 500 each must give 2000 different values. With 1 the smallest and 2000 the
    // largest, no number was skipped either.
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
    EXPECT_EQ(*all.begin(), 1);
    EXPECT_EQ(*all.rbegin(), kThreads * kEach);

    EXPECT_TRUE(set.existCompareID(7));
    set.removeCompareID(7);
    EXPECT_FALSE(set.existCompareID(7));
    EXPECT_FALSE(set.existCompareID(kThreads * kEach + 1));
}

} // namespace
} // namespace qv::test
