/*
 * Pushes jobs into the pool and steps frames on the test's thread, checking where, when and how
 * often each job runs. A pushed job waits as pending until a frame hands it to a parked worker;
 * its callback comes back on the main thread during a later frame, and the registry then deletes
 * it. The tests share one pool, so each starts with the workers parked and ends with nothing
 * pending and the registry idle.
 */
#include "JobTestSupport.h"

#include "Job/JobThread.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace qv::test {
namespace {

// The variable exists only to make this call before main runs the tests; the test framework owns
// the environment and deletes it.
[[maybe_unused]] ::testing::Environment* const kEnvironment = ::testing::AddGlobalTestEnvironment(new JobPoolEnvironment);

// The record and the requester of a test outlive its body: the registry deletes each job one
// pass after its callback, which the tear-down waits for.
class JobPoolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(waitUntilWorkersParked()) << "the workers never parked"; }
    void TearDown() override
    {
        // A job's destructor still counts itself in the record, so the record may be freed only
        // once the registry has deleted the finished jobs.
        ASSERT_TRUE(stepFramesUntil([] { return jobPool()->getPendingJobCount() == 0 && RegistryPool::getPointer()->isIdleRegistry(); }))
            << "the jobs never settled";
    }

    // Call it once per test, with job numbers from 0 to `jobs` - 1, since they index the record's
    // counters. The record comes first because the requester keeps a reference to it.
    JobRecord& makeRecord(int jobs)
    {
        record = std::make_unique<JobRecord>(jobs);
        requester = std::make_unique<JobRequester>(*record);
        return *record;
    }

    std::unique_ptr<JobRecord> record;
    std::unique_ptr<JobRequester> requester;
};

// Adds up the starts of all jobs, which is the number of jobs started as long as none starts
// twice.
int started(const JobRecord& record)
{
    int count = 0;
    for (const std::atomic<int>& value : record.started) {
        count += value.load();
    }
    return count;
}

TEST_F(JobPoolTest, JobsDecodeOnWorkersAndAnswerOnTheMainThreadOnce)
{
    JobRecord& record = makeRecord(6);
    for (int i = 0; i < 6; ++i) {
        jobPool()->pushJob(requester->makeJob(i));
    }
    // The wait looks at the sum only; the checks per job below tell six answers from one job
    // answered twice and another not at all.
    ASSERT_TRUE(stepFramesUntil([&] {
        int calls = 0;
        for (const std::atomic<int>& value : record.callbacks) {
            calls += value.load();
        }
        return calls == 6;
    }));
    ASSERT_TRUE(stepFramesUntil([] { return RegistryPool::getPointer()->isIdleRegistry(); }));
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(record.ran[i], 1) << "job " << i;
        EXPECT_EQ(record.callbacks[i], 1) << "job " << i;
        EXPECT_EQ(record.deleted[i], 1) << "job " << i;
    }
    EXPECT_EQ(record.ranOnMainThread, 0) << "a job ran on the main thread";
    EXPECT_EQ(record.callbacksOffMainThread, 0) << "a callback ran off the main thread";
}

TEST_F(JobPoolTest, FiveJobsAtOnceStartThreeAndThenTheRestInPushOrder)
{
    JobRecord& record = makeRecord(5);
    // Each job notes its start and then waits at its gate, so a started job keeps its worker busy
    // until the test raises the gate.
    TestSignal gates[5];
    for (int i = 0; i < 5; ++i) {
        jobPool()->pushJob(requester->makeJob(i, &gates[i]));
    }
    stepFrame();
    ASSERT_TRUE(stepFramesUntil([&] { return started(record) == 3; }));
    EXPECT_EQ(jobPool()->getPendingJobCount(), 2);
    // These frames give the pool the chance to start a fourth job; a check right after the third
    // start could pass too early.
    for (int frame = 0; frame < 5; ++frame) {
        stepFrame();
    }
    EXPECT_EQ(started(record), 3) << "a fourth job started while three ran";

    // One gate frees one worker, so exactly one of the two pending jobs can start, and it must be
    // number 3.
    gates[1].raise();
    ASSERT_TRUE(stepFramesUntil([&] { return started(record) == 4; }));
    EXPECT_EQ(record.started[3], 1) << "the fourth job pushed is the fourth to start";
    gates[0].raise();
    ASSERT_TRUE(stepFramesUntil([&] { return started(record) == 5; }));
    EXPECT_EQ(record.started[4], 1);
    for (TestSignal& gate : gates) {
        gate.raise();
    }
    // The gates are locals of this test, so it must not end while a job may still wait at one;
    // five callbacks show that all have passed.
    ASSERT_TRUE(stepFramesUntil([&] { return started(record) == 5 && record.callbacks[0] + record.callbacks[1] + record.callbacks[2] + record.callbacks[3] + record.callbacks[4] == 5; }));
    std::lock_guard<std::mutex> guard(record.orderMutex);
    // The first three start side by side on different threads and may note themselves in any
    // order, so only the last two are compared.
    const std::vector<int> lastTwo(record.startOrder.begin() + 3, record.startOrder.end());
    EXPECT_EQ(lastTwo, (std::vector<int>{3, 4}));
}

TEST_F(JobPoolTest, AJobPushedFromAWorkerThreadIsDispatchedOnTheNextFrame)
{
    JobRecord& record = makeRecord(1);
    RecordingJob* job = requester->makeJob(0);
    // Joining first makes sure the push is complete before the count is read.
    std::thread([job] { jobPool()->pushJob(job); }).join();
    EXPECT_EQ(jobPool()->getPendingJobCount(), 1);
    stepFrame();
    EXPECT_EQ(jobPool()->getPendingJobCount(), 0) << "not dispatched on the next frame";
    ASSERT_TRUE(stepFramesUntil([&] { return record.callbacks[0] == 1; }));
}

TEST_F(JobPoolTest, MessagesPostedToThePoolAreIgnored)
{
    auto* message = messageCast<SI_Message>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_Message::kKind, 0));
    message->code = 1;
    // Posting succeeds; it is the pool's pass in the next frame that drops the message.
    EXPECT_TRUE(SubjectInfoPool::postSubjectInfo(jobPool(), message));
    stepFrame();
    EXPECT_FALSE(jobPool()->isExistSubjectInfo()) << "the message was kept";
    EXPECT_EQ(jobPool()->getPendingJobCount(), 0);
}

TEST_F(JobPoolTest, AWorkerWokenWithoutAJobParksAgainAndTakesTheNextOne)
{
    JobRecord& record = makeRecord(1);
    // Every worker wakes spuriously, many times, before any job exists.
    for (int i = 0; i < 50; ++i) {
        jobPool()->nudgeThreads();
    }
    jobPool()->pushJob(requester->makeJob(0));
    ASSERT_TRUE(stepFramesUntil([&] { return record.callbacks[0] == 1; }));
    // Several workers may have been awake when the job came, yet only one may take it.
    EXPECT_EQ(record.ran[0], 1);
}

} // namespace
} // namespace qv::test
