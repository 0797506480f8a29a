#pragma once

#include "Engine/Director/Director.h"
#include "Job/Job.h"
#include "Job/JobPool.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/RegistryPool.h"
#include "Kernel/Register.h"
#include "Kernel/SubjectInfoPool.h"
#include "Support/BoundedWait.h"
#include "Support/FrameStepping.h"
#include "Support/TestSignal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

namespace qv::test {

// The pools a job needs, in the game's start-up order (registry, messages, jobs), driven by the
// director's frames; torn down in the game's order after the last test.
class JobPoolEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        gfx::Director::getInstance();
        RegistryPool::getPointer();
        SubjectInfoPool::getPointer()->createRegistry();
        JobPool::getPointer();
    }
    void TearDown() override
    {
        JobPool::destroyPointer();
        SubjectInfoPool::destroyPointer();
        RegistryPool::destroyPointer();
        gfx::Director::destroyInstance();
    }
};

// What the jobs of a test did, readable from any thread.
struct JobRecord {
    explicit JobRecord(int jobs) : started(jobs), ran(jobs), callbacks(jobs), deleted(jobs) {}

    std::vector<std::atomic<int>> started;
    std::vector<std::atomic<int>> ran;
    std::vector<std::atomic<int>> callbacks;
    std::vector<std::atomic<int>> deleted;
    std::mutex orderMutex;
    std::vector<int> startOrder;                    // guarded by orderMutex
    std::atomic<int> ranOnMainThread{0};
    std::atomic<int> callbacksOffMainThread{0};
    std::thread::id mainThread = std::this_thread::get_id();
};

// A job that notes when it starts and ends, and may wait at a gate in between.
class RecordingJob : public Job {
public:
    RecordingJob(int owner, int number, JobRecord& record, TestSignal* gate = nullptr)
        : Job(owner), number(number), record(record), gate(gate)
    {
    }
    ~RecordingJob() override { ++record.deleted[number]; }

    void excute() override
    {
        ++record.started[number];
        {
            std::lock_guard<std::mutex> guard(record.orderMutex);
            record.startOrder.push_back(number);
        }
        if (std::this_thread::get_id() == record.mainThread) {
            ++record.ranOnMainThread;
        }
        if (gate != nullptr) {
            gate->waitFor(1);
        }
        ++record.ran[number];
    }

    const int number;

private:
    JobRecord& record;
    TestSignal* gate;
};

// The creator of the test jobs: a register whose receiver counts each job's callback.
class JobRequester : public Register, public RegistryCallFunctoion {
public:
    explicit JobRequester(JobRecord& record) : record(record) {}

    // A job for this requester with its completion callback attached.
    RecordingJob* makeJob(int number, TestSignal* gate = nullptr)
    {
        auto* job = new RecordingJob(getRegisterID(), number, record, gate);
        job->setFunctor(RegistryCallFunctor::createFunctor(this, this, job, &JobRequester::reciverJob));
        return job;
    }

    void reciverJob(void*, void* job)
    {
        auto* done = static_cast<RecordingJob*>(job);
        ++record.callbacks[done->number];
        if (std::this_thread::get_id() != record.mainThread) {
            ++record.callbacksOffMainThread;
        }
    }

private:
    JobRecord& record;
};

inline JobPool* jobPool()
{
    return JobPool::getPointer();
}

// Waits, with a bound, until every worker has started and parked, so that a job pushed now is
// handed out at the next frame's dispatch however slowly the system starts threads.
inline bool waitUntilWorkersParked(std::chrono::milliseconds bound = std::chrono::seconds(10))
{
    return repeatUntil([] { return jobPool()->getParkedThreadCount() >= jobPool()->getThreadCount(); }, [] {}, bound);
}

} // namespace qv::test
