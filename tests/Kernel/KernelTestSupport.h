#pragma once

#include "Kernel/MessageCast.h"
#include "Kernel/Register.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Kernel/SubjectInfoRegistryQueue.h"
#include "Support/BoundedWait.h"
#include "Support/ListeningObserve.h"
#include "Support/TestSignal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

namespace qv::test {

// Kinds of the test messages, in an area no game message uses.
inline constexpr int kTestKind = 0x7F000001;
inline constexpr int kRecycledTestKind = 0x7F000002;

// A message that carries a number, so a test can follow it through the pool.
class TestMessage : public SubjectInfoRegistry {
public:
    explicit TestMessage(int owner, int number = 0, int kind = kTestKind)
        : SubjectInfoRegistry(kind, owner), number(number)
    {
    }
    void fromClone(SubjectInfo* other) override { number = messageCast<TestMessage>(other)->number; }

    int number;
};

// The recycled store of the recycled test kind.
class TestRecycledQueue : public SubjectInfoRegistryQueue {
public:
    TestRecycledQueue(int owner, int kind) : SubjectInfoRegistryQueue(owner), kind(kind) {}

protected:
    SubjectInfoRegistry* createEntity() override { return new TestMessage(getOwnerRegisterID(), 0, kind); }

private:
    int kind;
};

// Makes `kind` a recycled kind of the message pool (once), with its first 100 messages.
inline void ensureRecycledKind(int kind = kRecycledTestKind)
{
    SubjectInfoPool* pool = SubjectInfoPool::getPointer();
    if (!pool->isRecycledKind(kind)) {
        auto* queue = new TestRecycledQueue(pool->getRegisterID(), kind);
        queue->createQueue();
        pool->addRecycledQueue(kind, queue);
    }
}

// An observer that records the numbers of the test messages it receives, and may mark them
// handled.
class RecordingObserve : public ListeningObserve {
public:
    RecordingObserve(int observeID, std::vector<int>& log, bool handles = false)
        : ListeningObserve(observeID, [observeID, &log, handles](SubjectInfo* info) {
              log.push_back(observeID * 1000 + messageCast<TestMessage>(info)->number);
              if (handles) {
                  info->successMsg();
              }
          })
    {
    }
};

// A requester: a register whose receiver counts its calls.
class Requester : public Register, public RegistryCallFunctoion {
public:
    void reciverAnswer(void* requester, void* message)
    {
        ++calls;
        lastRequester = requester;
        lastMessage = message;
    }

    int calls = 0;
    void* lastRequester = nullptr;
    void* lastMessage = nullptr;
};

inline RegistryPool* registry()
{
    return RegistryPool::getPointer();
}

// Runs registry passes (and `alsoEachFrame`) until `done` holds or the bound runs out; returns
// whether `done` held. Frames are stepped, nothing sleeps.
inline bool stepFramesUntil(const std::function<bool()>& done,
                            const std::function<void()>& alsoEachFrame = {},
                            std::chrono::milliseconds bound = std::chrono::seconds(5))
{
    return repeatUntil(done, [&] {
        if (alsoEachFrame) {
            alsoEachFrame();
        }
        registry()->update(1.0f / 60.0f);
    }, bound);
}

// Steps registry passes until nothing is due, running or waiting for deletion.
inline void settleRegistry()
{
    ASSERT_TRUE(stepFramesUntil([] { return registry()->isIdleRegistry(); })) << "the registry never settled";
}

} // namespace qv::test
