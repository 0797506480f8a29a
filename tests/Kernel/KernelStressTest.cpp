#include "KernelTestSupport.h"

#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace qv::test {
namespace {

// Several threads post and cancel messages, some of which carry callbacks (on the main thread or
// on the registry's workers) to requesters that go away while the game runs, and some of whose
// callbacks post follow-up messages from the worker threads; another thread keeps waking the
// workers without work. The main thread runs frames: a registry pass and a message pass.
//
// Each message number must be delivered at most once, and a number that was not delivered must
// have been cancelled (by its address: a cancel that arrives after delivery may hit the next
// message at that address, which is the cancelling thread's own doing). Each message object is
// deleted exactly once and never while due or running; a callback runs only after its message was
// delivered, at most once, and for a requester that stays, exactly once.
constexpr int kPosters = 3;
constexpr int kPerPoster = 400;
constexpr int kMessages = kPosters * kPerPoster;
constexpr int kFollowUpBase = kMessages;  // follow-up of message n has number kFollowUpBase + n
constexpr int kNumbers = 2 * kMessages;

struct Tally {
    std::vector<int> delivered = std::vector<int>(kNumbers, 0);  // main thread only
    std::vector<std::atomic<int>> destroyed = std::vector<std::atomic<int>>(kNumbers);
    std::vector<std::atomic<int>> callbacks = std::vector<std::atomic<int>>(kNumbers);
    std::vector<std::atomic<bool>> deliveredBeforeCallback = std::vector<std::atomic<bool>>(kNumbers);
    // Written by the posting thread before the message is posted (bytes, not packed bits: the
    // posting threads write neighbouring entries at the same time).
    std::vector<unsigned char> hasCallback = std::vector<unsigned char>(kNumbers, 0);
    std::vector<unsigned char> toStayingRequester = std::vector<unsigned char>(kNumbers, 0);
    std::vector<const void*> address = std::vector<const void*>(kNumbers, nullptr);
    std::mutex cancelledMutex;
    std::set<const void*> cancelled;
};

// A message whose deletion is counted and checked.
class StressMessage : public TestMessage {
public:
    StressMessage(int owner, int number, Tally& tally) : TestMessage(owner, number), tally(tally) {}
    ~StressMessage() override
    {
        EXPECT_FALSE(registry()->isProcessRegistry(this)) << "message " << number << " deleted while in flight";
        ++tally.destroyed[number];
    }

private:
    Tally& tally;
};

class CountingObserve : public Observe {
public:
    explicit CountingObserve(Tally& tally) : Observe(1), tally(tally) {}
    void processObserve(SubjectInfo* info) override
    {
        const int number = messageCast<TestMessage>(info)->number;
        if (++tally.delivered[number] == 1) {
            tally.deliveredBeforeCallback[number] = true;
        }
    }
    int updateObserve(float) override { return 0; }

private:
    Tally& tally;
};

// A requester whose receiver counts the answer and may post a follow-up from whatever thread it
// runs on.
class StressRequester : public Register, public RegistryCallFunctoion {
public:
    StressRequester(Tally& tally, Subject& subject) : tally(tally), subject(subject) {}
    void reciverAnswer(void*, void* message)
    {
        const int number = messageCast<TestMessage>(message)->number;
        if (!tally.deliveredBeforeCallback[number]) {
            ++tally.callbacks[number];  // counted twice below, so that the check fails
        }
        ++tally.callbacks[number];
        if (number % 5 == 0) {
            auto* followUp = new StressMessage(SubjectInfoPool::getPointer()->getRegisterID(),
                                               kFollowUpBase + number, tally);
            followUp->addObserveID(1);
            tally.address[kFollowUpBase + number] = followUp;
            subject.addSubjectInfo(followUp);
        }
    }

private:
    Tally& tally;
    Subject& subject;
};

TEST(KernelStressTest, EveryMessageAndCallbackIsAccountedForExactlyOnce)
{
    ensureRecycledKind();
    SubjectInfoPool* pool = SubjectInfoPool::getPointer();
    Tally tally;
    auto dispatcher = std::make_unique<SubjectRegistry>();
    dispatcher->attachObserve(1, new CountingObserve(tally));
    auto staying = std::make_unique<StressRequester>(tally, *dispatcher);

    std::atomic<int> postersDone{0};
    std::atomic<bool> running{true};
    std::vector<std::thread> threads;
    for (int p = 0; p < kPosters; ++p) {
        threads.emplace_back([&, p] {
            std::mt19937 random(1234u + static_cast<unsigned>(p));
            // Two requesters of this thread's own, removed part of the way through.
            StressRequester* leaving[2] = {new StressRequester(tally, *dispatcher),
                                           new StressRequester(tally, *dispatcher)};
            std::vector<SubjectInfo*> posted;
            for (int i = 0; i < kPerPoster; ++i) {
                const int number = p * kPerPoster + i;
                if (i == kPerPoster / 3 || i == 2 * kPerPoster / 3) {
                    StressRequester*& gone = leaving[i == kPerPoster / 3 ? 0 : 1];
                    registry()->removeRegister(gone);  // the registry deletes it; not touched again
                    gone = nullptr;
                }
                TestMessage* message;
                if (i % 4 == 3) {
                    message = messageCast<TestMessage>(pool->createRegistrySubjectInfo(kRecycledTestKind, 0));
                    message->number = number;
                } else {
                    message = new StressMessage(pool->getRegisterID(), number, tally);
                    StressRequester* target = nullptr;
                    switch (i % 4) {
                    case 0:
                        target = staying.get();
                        tally.toStayingRequester[number] = 1;
                        break;
                    case 1:
                        target = leaving[0] != nullptr ? leaving[0] : leaving[1];
                        break;
                    default:
                        break;  // no callback
                    }
                    if (target != nullptr) {
                        tally.hasCallback[number] = 1;
                        message->mainThread = (i % 8) < 4;
                        RegistryExcute::resetCallFuctor(
                            RegistryCallFunctor::createFunctor(target, target, nullptr, &StressRequester::reciverAnswer),
                            message);
                    }
                }
                message->addObserveID(1);
                message->priority = static_cast<int>(random() % 3) + 5;
                message->delayFrame = static_cast<int>(random() % 3);
                tally.address[number] = message;
                dispatcher->addSubjectInfo(message);
                posted.push_back(message);

                if (random() % 3 == 0) {
                    // Cancel one of this thread's recent messages, which may already be gone.
                    SubjectInfo* victim = posted[posted.size() - 1 - random() % std::min<std::size_t>(posted.size(), 8)];
                    {
                        std::lock_guard<std::mutex> guard(tally.cancelledMutex);
                        tally.cancelled.insert(victim);
                    }
                    dispatcher->removeSubjectInfo(victim);
                }
                std::this_thread::yield();
            }
            for (StressRequester* requester : leaving) {
                if (requester != nullptr) {
                    registry()->removeRegister(requester);
                }
            }
            ++postersDone;
        });
    }
    threads.emplace_back([&] {
        while (running.load()) {
            registry()->nudgeThreads();
            std::this_thread::yield();
        }
    });

    // Once the posters are done and no callback is due or running, nothing can post any more.
    auto quiet = [&] {
        return postersDone.load() == kPosters && registry()->isIdleRegistry() && !dispatcher->isExistSubjectInfo();
    };
    const bool settled = stepFramesUntil(quiet, [&] { dispatcher->processSubjectInfo(1.0f / 60.0f); },
                                         std::chrono::seconds(30));
    running = false;
    for (std::thread& thread : threads) {
        thread.join();
    }
    ASSERT_TRUE(settled) << "the game never came to rest";
    staying.reset();
    dispatcher.reset();
    settleRegistry();

    int deliveredCount = 0;
    int cancelledCount = 0;
    for (int number = 0; number < kMessages; ++number) {
        SCOPED_TRACE(number);
        ASSERT_LE(tally.delivered[number], 1) << "delivered twice";
        const bool recycled = number % kPerPoster % 4 == 3;
        if (!recycled) {
            ASSERT_EQ(tally.destroyed[number].load(), 1) << "not deleted exactly once";
        }
        if (tally.delivered[number] == 0) {
            ++cancelledCount;
            ASSERT_EQ(tally.cancelled.count(tally.address[number]), 1u) << "dropped without a cancel";
            ASSERT_EQ(tally.callbacks[number].load(), 0) << "a callback for an undelivered message";
            continue;
        }
        ++deliveredCount;
        ASSERT_LE(tally.callbacks[number].load(), 1) << "callback ran twice or before delivery";
        if (tally.hasCallback[number] && tally.toStayingRequester[number]) {
            ASSERT_EQ(tally.callbacks[number].load(), 1) << "the callback of a staying requester was lost";
        }
        if (!tally.hasCallback[number]) {
            ASSERT_EQ(tally.callbacks[number].load(), 0);
        }
        const int followUp = kFollowUpBase + number;
        if (tally.callbacks[number].load() == 1 && number % 5 == 0) {
            ASSERT_EQ(tally.destroyed[followUp].load(), 1) << "follow-up posted from a callback";
            ASSERT_TRUE(tally.delivered[followUp] == 1 || tally.cancelled.count(tally.address[followUp]) == 1)
                << "follow-up dropped without a cancel";
        } else {
            ASSERT_EQ(tally.destroyed[followUp].load(), 0);
        }
    }
    EXPECT_GT(deliveredCount, 0);
    EXPECT_GT(cancelledCount, 0) << "the run cancelled nothing, so it tested nothing";
}

} // namespace
} // namespace qv::test
