/*
 * Tests the dispatcher that queues messages and delivers them to observers. A test posts with
 * addSubjectInfo, runs passes with processSubjectInfo and reads the outcome from a shared log,
 * where a RecordingObserve writes its identifier times 1000 plus the message number: 2005 is
 * observer 2 receiving message 5. What became of a message is read from the free count of the
 * recycled store or from the registry. Observers hold a reference to the log, and the dispatcher
 * is destroyed before the registry is settled.
 */
#include "KernelTestSupport.h"

#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SubjectInfoPool.h"
#include "Kernel/SubjectRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace qv::test {
namespace {

// A test message that counts its after-delivery calls.
class CountingMessage : public TestMessage {
public:
    using TestMessage::TestMessage;
    void processMsg() override
    {
        // The base version still has to run, as the counter only adds to it.
        TestMessage::processMsg();
        ++processed;
    }
    void noneProcessMsg() override { ++unprocessed; }
    int processed = 0;
    int unprocessed = 0;
};

// A message for one target that a newer message for the same target supersedes.
class TargetMessage : public TestMessage {
public:
    TargetMessage(int owner, int number, int target) : TestMessage(owner, number), target(target) {}
    bool overlapSubjectPermission(SubjectInfo* newcomer) override
    {
        // Returning false makes the dispatcher drop this queued message in favour of the newcomer.
        // With target 7 queued, a newcomer for 7 gives false and one for 8 gives true. A message
        // of another type fails the cast and gives true, so both stay.
        auto* other = dynamic_cast<TargetMessage*>(newcomer);
        return other == nullptr || other->target != target;
    }
    int target;
};

class SubjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dispatcher = std::make_unique<SubjectRegistry>();
        dispatcher->attachObserve(1, new RecordingObserve(1, log));
        dispatcher->attachObserve(2, new RecordingObserve(2, log));
    }
    void TearDown() override
    {
        // The dispatcher goes first because it returns the messages it still holds, and some of
        // those are handed to the registry that is settled next.
        dispatcher.reset();
        settleRegistry();
    }

    int owner() { return SubjectInfoPool::getPointer()->getRegisterID(); }

    // Posts a test message for observer 1 only.
    TestMessage* post(int number, int priority = 6)
    {
        auto* message = new TestMessage(owner(), number);
        message->priority = priority;
        // A message that lists no observer is broadcast, so without this line observer 2 would log
        // it as well.
        message->addObserveID(1);
        EXPECT_TRUE(dispatcher->addSubjectInfo(message));
        return message;
    }
    TestMessage* postRecycled(int number)
    {
        ensureRecycledKind();
        // The object comes from a store and goes back there after delivery instead of being
        // deleted, so tests may keep using the pointer afterwards.
        auto* message =
            messageCast<TestMessage>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(kRecycledTestKind, 0));
        message->number = number;
        message->addObserveID(1);
        EXPECT_TRUE(dispatcher->addSubjectInfo(message));
        return message;
    }
    void pass(float dt = 1.0f / 60.0f) { dispatcher->processSubjectInfo(dt); }
    int freeRecycled() { return SubjectInfoPool::getPointer()->getRecycledFreeCount(kRecycledTestKind); }

    // Declared before the dispatcher so that it is destroyed after the observers that refer to it.
    std::vector<int> log;
    std::unique_ptr<SubjectRegistry> dispatcher;
};

TEST_F(SubjectTest, HigherPriorityFirstAndPostingOrderWithinAPriority)
{
    std::vector<int> expected9;
    std::vector<int> expected6;
    for (int i = 0; i < 50; ++i) {
        // Even numbers get priority 6 and odd ones 9, so the expected log is 1001, 1003 up to
        // 1049, followed by 1000, 1002 up to 1048.
        const int priority = i % 2 == 0 ? 6 : 9;
        post(i, priority);
        (priority == 9 ? expected9 : expected6).push_back(1000 + i);
    }
    pass();

    std::vector<int> expected = expected9;
    expected.insert(expected.end(), expected6.begin(), expected6.end());
    EXPECT_EQ(log, expected);
}

TEST_F(SubjectTest, DelaysCountDownInPassesAndSeconds)
{
    struct Case {
        const char* name;
        int delayFrame;
        float delayTime;
        float dt;
        int deliveredOnPass;
    };
    // A frame delay costs whole passes: two frames use up passes 1 and 2, and delivery comes on
    // pass 3. A time delay ends within the pass that brings it to zero or below: 0.5 in steps of
    // 0.2 is used up on pass 3, after 0.6 seconds.
    const Case cases[] = {
        {"no delay", 0, 0.0f, 0.1f, 1},
        {"two frames", 2, 0.0f, 0.1f, 3},
        {"half a second in eighths", 0, 0.5f, 0.125f, 4},
        {"half a second in quarters", 0, 0.5f, 0.25f, 2},
        {"half a second in fifths", 0, 0.5f, 0.2f, 3},
        {"a frame, then a quarter", 1, 0.25f, 0.25f, 2},
    };
    for (const Case& c : cases) {
        log.clear();
        TestMessage* message = post(1);
        // The delays can still be set after posting, because nothing looks at the message until
        // the next pass.
        message->delayFrame = c.delayFrame;
        message->delayTime = c.delayTime;
        int deliveredOn = 0;
        // The limit of ten passes leaves deliveredOn at 0 for a message that never arrives, which
        // fails the check instead of looping forever.
        for (int passNumber = 1; passNumber <= 10 && deliveredOn == 0; ++passNumber) {
            pass(c.dt);
            if (!log.empty()) {
                deliveredOn = passNumber;
            }
        }
        EXPECT_EQ(deliveredOn, c.deliveredOnPass) << c.name;
    }
}

TEST_F(SubjectTest, AMessageHandledBeforePostingIsDeliveredAtOnceToNobody)
{
    auto* message = new CountingMessage(owner(), 1);
    // Both delays are far longer than the single pass below, so being processed in that pass shows
    // that they were skipped.
    message->delayFrame = 5;
    message->delayTime = 3.0f;
    message->resident = true;  // kept, so the test can look at it afterwards
    message->successMsg();
    dispatcher->addSubjectInfo(message);
    pass();

    EXPECT_TRUE(log.empty()) << "no observer sees it";
    EXPECT_EQ(message->processed, 1);
    EXPECT_EQ(message->unprocessed, 0);
}

TEST_F(SubjectTest, AReceiverThatHandlesAMessageStopsItsDelivery)
{
    // Attaching under identifier 2 takes the place of the observer from SetUp. The extra argument
    // makes this one handle what it receives.
    dispatcher->attachObserve(2, new RecordingObserve(2, log, true));
    dispatcher->attachObserve(3, new RecordingObserve(3, log));
    struct Case {
        std::vector<int> observeIDs;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {{}, {1005, 2005}},              // broadcast in identifier order stops after 2
        {{3, 2, 1}, {3005, 2005}},       // listed order stops after 2
        {{1, 3}, {1005, 3005}},          // nobody handles it
        {{9, 1}, {1005}},                // an unknown observer is skipped
    };
    for (const Case& c : cases) {
        log.clear();
        auto* message = new TestMessage(owner(), 5);
        // An empty list means a broadcast. Otherwise the order of the list is the order of
        // delivery, which the second case shows by naming 3 before 2.
        message->observeIDs = c.observeIDs;
        dispatcher->addSubjectInfo(message);
        pass();
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(SubjectTest, CancellingAQueuedMessageRecyclesItAtOnce)
{
    TestMessage* message = postRecycled(1);
    // Counted after posting, so neither taking the message nor a refill of the store disturbs the
    // comparison.
    const int before = freeRecycled();
    dispatcher->removeSubjectInfo(message);
    EXPECT_EQ(freeRecycled(), before + 1) << "back in its store before any pass";
    pass();
    EXPECT_TRUE(log.empty());
}

// An observer that cancels another message while it receives one.
class CancellingObserve : public Observe {
public:
    CancellingObserve(Subject& subject, std::vector<int>& log) : Observe(1), subject(subject), log(log) {}
    void processObserve(SubjectInfo* info) override
    {
        // Logs the bare number without the observer's thousands, so message 1 appears here as 1
        // and not as 1001.
        log.push_back(messageCast<TestMessage>(info)->number);
        if (target != nullptr) {
            subject.removeSubjectInfo(target);
            // Cleared so that later deliveries to this observer do not cancel the same message
            // again.
            target = nullptr;
        }
    }
    int updateObserve(float) override { return 0; }
    SubjectInfo* target = nullptr;

private:
    Subject& subject;
    std::vector<int>& log;
};

TEST_F(SubjectTest, CancellingAMessageTakenByThePassRemovesItAtDelivery)
{
    auto* canceller = new CancellingObserve(*dispatcher, log);
    dispatcher->attachObserve(1, canceller);

    // Cancelled while the pass delivers the message ahead of it.
    post(1, 9);
    // It has the default priority 6 and the message before it has 9, so the pass has already taken
    // both when the first delivery cancels this one.
    TestMessage* second = postRecycled(2);
    canceller->target = second;
    const int before = freeRecycled();
    pass();
    EXPECT_EQ(log, (std::vector<int>{1}));
    EXPECT_EQ(freeRecycled(), before + 1) << "returned once, when it reached delivery";

    // A resident message kept between passes is removed on the next one.
    log.clear();
    TestMessage* resident = postRecycled(3);
    resident->resident = true;
    // A resident message stays with the dispatcher after delivery, so two passes log it twice.
    pass();
    pass();
    EXPECT_EQ(log, (std::vector<int>{3, 3}));
    // Unlike a message that is still waiting in the queue, this one is dropped by the next pass.
    // The log must therefore stay at two entries through both passes below.
    dispatcher->removeSubjectInfo(resident);
    pass();
    pass();
    EXPECT_EQ(log, (std::vector<int>{3, 3}));
    EXPECT_FALSE(dispatcher->isExistSubjectInfo());
}

TEST_F(SubjectTest, ALateCancelOfARecycledMessageDropsNothingLater)
{
    // Once delivered, the object lies free in its store but still exists, which is why it can be
    // passed to removeSubjectInfo below.
    TestMessage* delivered = postRecycled(0);
    pass();
    ASSERT_EQ(log.size(), 1u);
    dispatcher->removeSubjectInfo(delivered);  // after delivery: nothing to cancel

    log.clear();
    std::set<SubjectInfo*> posted;
    // If the late cancel had left a mark on the object or its address, the mark would hit when the
    // store hands the object out again. Posting 200 messages makes sure that it does, and the
    // check after the loop proves it.
    for (int i = 1; i <= 200; ++i) {
        posted.insert(postRecycled(i));
    }
    EXPECT_TRUE(posted.count(delivered) > 0) << "the store hands the same object out again";
    pass();
    EXPECT_EQ(log.size(), 200u) << "no message was dropped";
}

TEST_F(SubjectTest, AMessageDroppedByAFilterWhileCancelledIsReturnedOnce)
{
    ensureRecycledKind();
    auto* pool = SubjectInfoPool::getPointer();
    // A resident message for target 1, kept in the delivery queue.
    auto* kept = new TargetMessage(owner(), 1, 1);
    kept->resident = true;
    dispatcher->addSubjectInfo(kept);
    pass();
    ASSERT_EQ(log.size(), 2u);

    // Cancelled, and then superseded by a newcomer for the same target in the same pass.
    dispatcher->removeSubjectInfo(kept);
    dispatcher->addSubjectInfo(new TargetMessage(owner(), 2, 1));
    log.clear();
    pass();
    EXPECT_EQ(log, (std::vector<int>{1002, 2002}));
    EXPECT_FALSE(registry()->isRegisterPerform(kept)) << "handed to the registry once";

    // Stray second returns change nothing, and the recycled store never holds one object twice.
    TestMessage* resident = postRecycled(3);
    resident->resident = true;
    pass();
    const int before = freeRecycled();
    dispatcher->removeSubjectInfo(resident);
    pass();
    // The pass has already returned this message, so both calls must leave the free count as it
    // is.
    pool->returnSubjectInfo(resident);
    pool->returnSubjectInfo(resident);
    EXPECT_EQ(freeRecycled(), before + 1);
    std::set<SubjectInfoRegistry*> taken;
    // The store is first in, first out, so taking before + 1 messages covers everything that was
    // free at this point. An object stored twice would come out twice and make an insert fail.
    for (int i = 0; i < before + 1; ++i) {
        EXPECT_TRUE(taken.insert(pool->createRegistrySubjectInfo(kRecycledTestKind, 0)).second);
    }
    for (SubjectInfoRegistry* message : taken) {
        pool->returnSubjectInfo(message);
    }
}

TEST_F(SubjectTest, ANewcomerSupersedesQueuedMessagesThatRefuseToOverlap)
{
    dispatcher->addSubjectInfo(new TargetMessage(owner(), 1, 7));
    dispatcher->addSubjectInfo(new TargetMessage(owner(), 2, 8));
    // Shares target 7 with the first message, which is dropped. The message for target 8 stays and
    // keeps its place ahead of this one.
    dispatcher->addSubjectInfo(new TargetMessage(owner(), 3, 7));
    pass();
    EXPECT_EQ(log, (std::vector<int>{1002, 2002, 1003, 2003}));
}

TEST_F(SubjectTest, AMessageItsSenderKeepsIsDeliveredAndLeftAlone)
{
    auto message = std::make_unique<TestMessage>(owner(), 4);
    message->autoReturn = false;
    message->addObserveID(1);
    dispatcher->addSubjectInfo(message.get());
    pass();
    EXPECT_EQ(log, (std::vector<int>{1004}));
    EXPECT_TRUE(registry()->isRegisterPerform(message.get())) << "not handed to the registry";
    // Posting again works only because the pass took the message out of the queue. The second pass
    // does so once more before the unique_ptr deletes it at the end of the test.
    EXPECT_TRUE(dispatcher->addSubjectInfo(message.get())) << "the sender may post it again";
    pass();
    EXPECT_EQ(log, (std::vector<int>{1004, 1004}));
}

TEST_F(SubjectTest, AMessageIsQueuedOnceUntilItIsDelivered)
{
    TestMessage* message = post(1);
    // The message is still waiting, so the second post is refused, and so is a null pointer. Only
    // one delivery may follow.
    EXPECT_FALSE(dispatcher->addSubjectInfo(message));
    EXPECT_FALSE(dispatcher->addSubjectInfo(nullptr));
    pass();
    EXPECT_EQ(log, (std::vector<int>{1001}));
}

// An observer that detaches and deletes itself while it receives a message.
class LeavingObserve : public Observe {
public:
    LeavingObserve(Subject& subject, std::vector<int>& log) : Observe(1), subject(subject), log(log) {}
    void processObserve(SubjectInfo*) override
    {
        log.push_back(-1);
        // Kept as the last statement, because no member may be touched once the observer has been
        // removed.
        subject.removeObserve(this);
    }
    int updateObserve(float) override { return 0; }

private:
    Subject& subject;
    std::vector<int>& log;
};

TEST_F(SubjectTest, AnObserverMayLeaveWhileItReceives)
{
    dispatcher->attachObserve(1, new LeavingObserve(*dispatcher, log));
    dispatcher->addSubjectInfo(new TestMessage(owner(), 6));
    pass();
    // Observer 2 still receives the broadcast, so losing observer 1 in the middle of a delivery
    // does not end it.
    EXPECT_EQ(log, (std::vector<int>{-1, 2006}));
    EXPECT_EQ(dispatcher->getObserve(1), nullptr);
}

TEST_F(SubjectTest, TheAnswerCallbackRunsAfterDeliveryOnlyWhileTheRequesterLives)
{
    for (bool requesterLeaves : {false, true}) {
        auto* requester = new Requester;
        auto* message = new TestMessage(owner(), 8);
        // The requester is both the target of the answer callback and the object whose life
        // decides whether it may run.
        RegistryExcute::resetCallFuctor(
            RegistryCallFunctor::createFunctor(requester, requester, nullptr, &Requester::reciverAnswer), message);
        dispatcher->addSubjectInfo(message);
        if (requesterLeaves) {
            // Deleted while the message is still queued, so the callback would reach a dead object
            // if it were not tied to the requester's life.
            delete requester;
        }
        log.clear();
        pass();
        EXPECT_EQ(log, (std::vector<int>{1008, 2008})) << "delivered either way";
        EXPECT_FALSE(registry()->isRegisterPerform(message)) << "returned after delivery";
        // The answer is checked after a registry update, not straight after the delivery pass.
        registry()->update(0.0f);
        if (!requesterLeaves) {
            EXPECT_EQ(requester->calls, 1);
            EXPECT_EQ(requester->lastMessage, static_cast<void*>(message));
            delete requester;
        }
        settleRegistry();
    }
}

TEST_F(SubjectTest, DestroyingTheDispatcherReturnsWhatItHolds)
{
    TestMessage* resident = postRecycled(2);
    resident->resident = true;
    pass();
    // Posted after the pass, so the dispatcher holds one resident message and one that has never
    // been delivered when it is destroyed.
    postRecycled(3);
    const int before = freeRecycled();
    dispatcher.reset();
    EXPECT_EQ(freeRecycled(), before + 2) << "the resident and the queued message";
}

} // namespace
} // namespace qv::test
