#pragma once

#include "EntityTestSupport.h"

#include "Job/Job.h"
#include "Job/JobPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/Register.h"
#include "Resource/Entity/Entities/EntityList.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Messages/SI_EntityLoader.h"
#include "Resource/Entity/Messages/SI_EntityLoaderContain.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoader.h"
#include "Resource/Entity/Loading/TextureLoader.h"
#include "Support/LogCapture.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv::test {

using gfx::test::LogCapture;

inline TextureLoader* textures()
{
    return ResourcePool::getPointer()->getTextureLoader();
}

// The count of the loaded texture of that name, or -1 when none is loaded.
inline int textureCount(const std::string& name)
{
    const TextureInfo* record = textures()->getData(name);
    return record != nullptr ? record->getCount() : -1;
}

// A requester of entities: it posts loader messages to the resource pool and keeps what its
// callbacks bring, noting how many came and on which thread.
class LoadRequester : public Register, public RegistryCallFunctoion {
public:
    // Posts a sprite request for `picture` with this requester's callback.
    SI_NormalEntityLoader* requestSprite(const std::string& picture)
    {
        auto* request = new SI_NormalEntityLoader(getRegisterID());
        request->setResource(picture);
        request->addObserveID(ResourcePool::kNomalEntityObserve);
        post(request);
        return request;
    }

    // Attaches the callback to `message` and posts it.
    void post(SubjectInfoRegistry* message)
    {
        RegistryExcute::resetCallFuctor(RegistryCallFunctor::createFunctor(this, this, nullptr, &LoadRequester::reciverEntity), message);
        ResourcePool::sendSubjectInfo(message);
    }

    void reciverEntity(void*, void* message)
    {
        ++calls;
        offMainThread += std::this_thread::get_id() != mainThread ? 1 : 0;
        auto* info = static_cast<SubjectInfoRegistry*>(message);
        if (info->kind == SI_EntityLoader::kKind) {
            auto* request = messageCast<SI_EntityLoader>(info);
            failures += request->failed ? 1 : 0;
            entities.addEntity(request->takeEntity());
        } else if (info->kind == SI_EntityLoaderContain::kKind) {
            auto* batch = messageCast<SI_EntityLoaderContain>(info);
            failures += batch->failedCount;
            batchPercent = batch->getPercent();
            for (int key = 0; key < batch->getSourceCount(); ++key) {
                entities.addEntity(batch->takeResult(key));
            }
        }
        lastMessage = info;
    }

    NormalEntity* sprite(std::size_t index) const { return static_cast<NormalEntity*>(entities.at(index)); }

    int calls = 0;
    int offMainThread = 0;
    int failures = 0;
    float batchPercent = -1;
    const void* lastMessage = nullptr;
    EntityList entities;   // what the callbacks brought, kept
    std::thread::id mainThread = std::this_thread::get_id();
};

// A loading test: its requester outlives the body, so that callbacks and deletions still due find
// it; the tear-down lets the pools settle first, then lets the requester's entities go.
class LoadingTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        settle();
        requester.entities.clear();
        stepFrame();
        settle();
    }

    LoadRequester requester;
};

// A job that holds its worker until the test lets it go, to leave fewer workers for the others.
class HoldingJob : public Job {
public:
    struct Hold {
        std::mutex mutex;
        std::condition_variable condition;
        bool released = false;
        int holding = 0;
        int finished = 0;   // jobs that no longer touch the hold
    };

    HoldingJob(int owner, Hold& hold) : Job(owner), hold(hold) {}
    void excute() override
    {
        std::unique_lock<std::mutex> lock(hold.mutex);
        ++hold.holding;
        hold.condition.notify_all();
        hold.condition.wait_for(lock, std::chrono::seconds(20), [&] { return hold.released; });
        ++hold.finished;
        hold.condition.notify_all();
    }

    // Lets the held jobs go and waits until none of them touches the hold any more, so the hold
    // may end with the test.
    static bool release(Hold& hold, int jobs)
    {
        std::unique_lock<std::mutex> lock(hold.mutex);
        hold.released = true;
        hold.condition.notify_all();
        return hold.condition.wait_for(lock, std::chrono::seconds(20), [&] { return hold.finished == jobs; });
    }

private:
    Hold& hold;
};

} // namespace qv::test
