/*
 * Drives the command pool frame by frame and compares the events its processes log, such as
 * "p:update" or "p:exit". Requests and messages are queued and take effect in a message pass after
 * the frame's updates, and a removed process is deleted by the registry's pass of a later frame.
 * The tests therefore step once to let additions settle, empty the log with takeEvents, act, step
 * again and compare. The last test checks the queue of pending commands by itself, without the
 * pool.
 */
#include "FrameTestSupport.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/CommandRevicver.h"
#include "Kernel/GfxProcess.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandKindProcess.h"
#include "Kernel/SI_SceneMessage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class CommandPoolTest : public FrameTest {};

TEST_F(CommandPoolTest, UpdatesRunMostImportantFirstAndStopAtExclusiveOrNonZero)
{
    struct Case {
        const char* name;
        std::vector<ProcessSetup> processes;  // in the order they are added
        std::vector<std::string> updates;     // one frame's updates
    };
    // A frame walks the processes from the highest importance down. With six exclusive, nine at 9
    // and three at 3, nine is updated and passes on, six is updated and ends the walk, and three
    // gets nothing. The fifth value of a setup is what its update returns: nine's 1 ends the walk
    // before six.
    const Case cases[] = {
        {"more important first", {{"six", 6}, {"nine", 9}}, {"nine:update", "six:update"}},
        {"non-zero stops the rest", {{"six", 6}, {"nine", 9, 1, 0x7F000100, 1}}, {"nine:update"}},
        {"exclusive stops the rest", {{"six", 6}, {"nine", 9, GameCommandProcess::kFlagExclusive}}, {"nine:update"}},
        {"exclusive below changes nothing above",
         {{"six", 6, GameCommandProcess::kFlagExclusive}, {"nine", 9}, {"three", 3}},
         {"nine:update", "six:update"}},
        {"equal importance keeps arrival", {{"A", 6}, {"B", 6}, {"C", 6}}, {"A:update", "B:update", "C:update"}},
        {"stable among mixed importances",
         {{"A", 6}, {"B", 9}, {"C", 6}, {"D", 9}, {"E", 6}},
         {"B:update", "D:update", "A:update", "C:update", "E:update"}},
    };
    // Enough processes that an unstable sort would reorder equals: every third one more important.
    Case many{"stable with many processes", {}, {}};
    // The expected order is built as two lists, each in the order of adding: p0, p3 and so on to
    // p39 (14 processes of importance 9), then the other 26 of importance 6.
    std::vector<std::string> moreImportant;
    std::vector<std::string> lessImportant;
    for (int i = 0; i < 40; ++i) {
        const std::string name = "p" + std::to_string(i);
        many.processes.push_back({name, i % 3 == 0 ? 9 : 6});
        (i % 3 == 0 ? moreImportant : lessImportant).push_back(name + ":update");
    }
    many.updates = moreImportant;
    many.updates.insert(many.updates.end(), lessImportant.begin(), lessImportant.end());

    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back(many);
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        for (const ProcessSetup& setup : c.processes) {
            add(setup);
        }
        step();  // added (the message pass runs after the updates)
        takeEvents();
        // Several frames are checked because the order must also hold after the first walk.
        for (int frame = 0; frame < 3; ++frame) {
            step();
            EXPECT_THAT(only(takeEvents(), ":update"), ElementsAreArray(c.updates)) << "frame " << frame;
        }
        // Run by hand, so that the next case starts with an empty pool; the framework calls it
        // once more after the test, so it has to bear repeated calls. The takeEvents after it
        // drops what the clearing logged.
        TearDown();
        takeEvents();
    }
}

TEST_F(CommandPoolTest, ANewcomerReplacesTheMembersOfItsKindThatRefuseToOverlap)
{
    // Of these three only "old" must go: "kept" is of the newcomer's kind but allows overlap, and
    // "other kind" refuses overlap but belongs to another kind.
    add({"kept", 6, 1, 0x40001, 0, true});
    add({"old", 6, 1, 0x40001, 0, false});
    add({"other kind", 6, 1, 0x40002, 0, false});
    step();
    takeEvents();

    add({"new", 6, 1, 0x40001});
    step();
    // The replaced process leaves before the new one enters, both in the same message pass.
    EXPECT_THAT(withoutUpdates(takeEvents()), ElementsAre("old:exit", "new:enter"));
    step();  // the registry's pass of the next frame deletes what was removed
    EXPECT_THAT(only(takeEvents(), ":deleted"), ElementsAre("old:deleted"));

    const CommandSourceList* group = commandPool()->getCommandProcess()->getKindGroup(0x40001);
    ASSERT_NE(group, nullptr);
    std::vector<int> members;
    for (GameCommandProcess* p : *group) {
        members.push_back(p->commandID);
    }
    ASSERT_EQ(members.size(), 2u) << "the member that allows overlap stays, before the newcomer";
    // Arrival order is read from the ids: "kept", made earlier, is expected to have the lower one.
    EXPECT_LT(members[0], members[1]);
    // The three are "kept", "other kind" and "new".
    EXPECT_EQ(processes().size(), 3u);
}

TEST_F(CommandPoolTest, APausedPoolUpdatesNothingButDeliversMessages)
{
    add({"player", 6, 1, 0x40003});
    step();
    // The code is delivered after this frame's updates, so the pausing frame may still update the
    // player; its events are thrown away before the check.
    sendPoolCode(GameCommandPool::kPauseCode);
    step();
    ASSERT_TRUE(commandPool()->isPaused());
    takeEvents();

    step(3);
    EXPECT_THAT(only(takeEvents(), ":update"), IsEmpty());

    // The message names no kind and no ids, so it goes to every process; a process logs this sort
    // of message as message16.
    auto* message = new SI_CommandProcess(0x40099, SubjectInfoPool::getPointer()->getRegisterID());
    commandPool()->addSubjectInfo(message);
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("player:message16"));

    sendPoolCode(GameCommandPool::kResumeCode);
    step();  // resumed by this frame's message pass
    // Two steps give just one update: the first frame's updates had been skipped before its
    // message pass resumed the pool.
    step();
    EXPECT_FALSE(commandPool()->isPaused());
    EXPECT_THAT(only(takeEvents(), ":update"), ElementsAre("player:update"));
}

TEST_F(CommandPoolTest, PauseNoticesReachNoObserverAndAPauseThenResumeInOneFrameEndsResumed)
{
    add({"player", 6});
    step();
    takeEvents();
    // All three notices wait for the same message pass and are handled in the order sent, so the
    // resume, coming after the pause, decides the state.
    sendPoolCode(GameCommandPool::kPauseCode);
    sendPoolCode(GameCommandPool::kResumeCode);
    sendPoolCode(0x40020);  // any other notice of the kind ends there too
    step();
    EXPECT_FALSE(commandPool()->isPaused());
    EXPECT_THAT(only(takeEvents(), ":message19"), IsEmpty());
}

TEST_F(CommandPoolTest, CancelAllKeepsTheSurvivorsWhichEnterAgain)
{
    // The survivor flag decides who stays: "box" has it combined with another flag constant and
    // must survive as well, while "player" lacks it.
    add({"survivor", 9, GameCommandProcess::kFlagSurvivor, 0x40005});
    add({"player", 6, 1, 0x40003});
    add({"box", 6, GameCommandProcess::kFlagSurvivor | GameCommandProcess::kFlagNone, 0x40006});
    step();
    takeEvents();

    // The request is only queued here; the clearing happens in the message pass of the next step.
    SI_GameCommandProcess::allClearGameCommand();
    step();
    EXPECT_THAT(withoutUpdates(takeEvents()), ElementsAre("player:cancel", "survivor:enter", "box:enter"))
        << "the cancelled process gets no exit; survivors enter again, most important first";
    step();
    // takeEvents empties the log, so the events are kept in a variable for the two checks.
    const std::vector<std::string> events = takeEvents();
    EXPECT_THAT(only(events, ":deleted"), ElementsAre("player:deleted"));
    EXPECT_THAT(only(events, ":update"), ElementsAre("survivor:update", "box:update"));

    CommandProcess* pool = commandPool()->getCommandProcess();
    // A kind whose last member has gone has no group at all: the answer is null, not an empty
    // list.
    EXPECT_EQ(pool->getKindGroup(0x40003), nullptr);
    ASSERT_NE(pool->getKindGroup(0x40005), nullptr);
    // Entering again must not list the survivor a second time in its group.
    EXPECT_EQ(pool->getKindGroup(0x40005)->size(), 1u);
}

// A life-cycle request taken back before delivery: it deletes its process only when it owned it
// (delete and add); a remove, succeed or cancel of a pooled process leaves it alone.
TEST_F(CommandPoolTest, ADroppedRequestDeletesOnlyAProcessItOwns)
{
    struct Case {
        int code;
        bool pooled;
        bool deleted;
    };
    const Case cases[] = {
        {SI_GameCommandProcess::kDelete, true, true},
        {SI_GameCommandProcess::kAdd, false, true},
        {SI_GameCommandProcess::kRemove, true, false},
        {SI_GameCommandProcess::kSuccess, true, false},
        {SI_GameCommandProcess::kCancel, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RecordingProcess* p = nullptr;
        if (c.pooled) {
            p = add({"p"});
            step();
        } else {
            // An add request is the one that carries a process not yet in the pool, so this one is
            // made directly.
            p = new RecordingProcess({"p"}, log);
        }
        takeEvents();

        auto* request = messageCast<SI_GameCommandProcess>(
            SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_GameCommandProcess::kKind, 0));
        request->setGameCommand(c.code, p);
        commandPool()->addSubjectInfo(request);
        // The request is taken back before any step, so no message pass gets to carry it out.
        commandPool()->removeSubjectInfo(request);
        step(3);

        const std::vector<std::string> events = takeEvents();
        EXPECT_EQ(!only(events, ":deleted").empty(), c.deleted);
        EXPECT_THAT(only(events, ":enter"), IsEmpty());
        EXPECT_THAT(only(events, ":exit"), IsEmpty());
        // A live process is updated in each of the three frames. One deleted with its request gets
        // not even the first update, so it must leave the pool when the request is dropped, not at
        // the next message pass.
        EXPECT_EQ(only(events, ":update").size(), c.deleted ? 0u : 3u) << "a live process keeps its updates";
        EXPECT_EQ(processes().size(), c.deleted ? 0u : 1u);
        TearDown();
        takeEvents();
    }
}

TEST_F(CommandPoolTest, DeletingAPooledProcessTakesItOutFirst)
{
    RecordingProcess* p = add({"p"});
    add({"q"});
    step();
    takeEvents();

    auto* request = messageCast<SI_GameCommandProcess>(
        SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_GameCommandProcess::kKind, 0));
    request->setGameCommand(SI_GameCommandProcess::kDelete, p);
    commandPool()->addSubjectInfo(request);
    step(3);
    // Frame one updates both and then delivers the request, which takes p out. Frame two deletes p
    // in the registry's pass before q is updated. Frame three updates q alone.
    EXPECT_THAT(takeEvents(), ElementsAre("p:update", "q:update", "p:deleted", "q:update", "q:update"))
        << "no exit, never updated again, deleted by the next registry pass";
    // Setups that name no kind share this one, so after p has gone the group holds just q.
    EXPECT_EQ(commandPool()->getCommandProcess()->getKindGroup(0x7F000100)->size(), 1u);
}

TEST_F(CommandPoolTest, RequestsForAProcessOutsideThePoolAreIgnored)
{
    // It is never added, so the pool does not take it over and the test has to end it itself
    // below.
    RecordingProcess* outside = new RecordingProcess({"outside"}, log);
    add({"inside"});
    step();
    takeEvents();
    SI_GameCommandProcess::removeGameCommand(outside);
    SI_GameCommandProcess::successGameCommand(outside);
    SI_GameCommandProcess::cancelGameCommand(outside);
    // No process has this kind, so the request finds no group to act on.
    SI_GameCommandKindProcess::removeGameCommand(0x7F0000FF);
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("inside:update"));
    outside->deleteCommandSource();
}

TEST_F(CommandPoolTest, ARemovedProcessExitsAndIsDeletedByALaterRegistryPass)
{
    RecordingProcess* p = add({"p"});
    step();
    takeEvents();
    // The requests are carried out in the order sent, within one message pass: p is still in the
    // pool for success and cancel, and only the removal takes it out.
    SI_GameCommandProcess::successGameCommand(p);
    SI_GameCommandProcess::cancelGameCommand(p);
    SI_GameCommandProcess::removeGameCommand(p);
    SI_GameCommandProcess::removeGameCommand(p);  // a second removal finds nothing
    step();
    // The update comes first because the message pass follows the frame's updates. The process
    // object still exists after its exit, until the registry's pass of the next frame.
    EXPECT_THAT(takeEvents(), ElementsAre("p:update", "p:success", "p:cancel", "p:exit"));
    step();
    EXPECT_THAT(takeEvents(), ElementsAre("p:deleted"));
}

// Sends each request to a whole kind and expects its members to get it in the order they were
// added, whatever their importance.
TEST_F(CommandPoolTest, KindRequestsReachEveryProcessOfTheKindInArrivalOrder)
{
    struct Case {
        bool (*send)(int);
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {&SI_GameCommandKindProcess::successGameCommand, {"first:success", "second:success"}},
        {&SI_GameCommandKindProcess::cancelGameCommand, {"first:cancel", "second:cancel"}},
        {&SI_GameCommandKindProcess::removeGameCommand, {"first:exit", "second:exit"}},
    };
    for (const Case& c : cases) {
        add({"first", 6, 1, 0x40008});
        // "other" is of another kind and must log nothing. "second" is more important than
        // "first", so a walk by importance would show up as the reverse order.
        add({"other", 9, 1, 0x40009});
        add({"second", 9, 1, 0x40008});
        step();
        takeEvents();
        c.send(0x40008);
        step();
        EXPECT_THAT(withoutUpdates(takeEvents()), ElementsAreArray(c.events));
        TearDown();
        takeEvents();
    }
}

// A command message picks its targets by kind and ids. Kind 1 means every process, by importance;
// another kind means its group, in arrival order; with ids listed, only those members, in the
// order of the list. The first two ways stop at the process that handles the message.
TEST_F(CommandPoolTest, CommandMessagesFindTheirTargets)
{
    struct Case {
        const char* name;
        int commandKind;
        std::vector<int> targets;   // indexes of the processes below
        bool handles;
        std::vector<std::string> events;
    };
    // Processes: a (kind K, 6), b (kind K, 9), c (other kind, 7), d (kind K, 6).
    const Case cases[] = {
        {"every process, most important first", 1, {}, false, {"b:message16", "c:message16", "a:message16", "d:message16"}},
        {"every process until handled", 1, {}, true, {"b:message16"}},
        {"a kind in arrival order", 0x4000A, {}, false, {"a:message16", "b:message16", "d:message16"}},
        {"a kind until handled", 0x4000A, {}, true, {"a:message16"}},
        {"listed ids in list order", 0x4000A, {3, 0}, true, {"d:message16", "a:message16"}},
        {"an id of another kind is not found", 0x4000A, {2}, false, {}},
        {"a kind nobody has", 0x4000C, {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<RecordingProcess*> made = {
            add({"a", 6, 1, 0x4000A, 0, true, false, c.handles}),
            add({"b", 9, 1, 0x4000A, 0, true, false, c.handles}),
            add({"c", 7, 1, 0x4000B, 0, true, false, c.handles}),
            add({"d", 6, 1, 0x4000A, 0, true, false, c.handles}),
        };
        step();
        takeEvents();
        auto* message = new SI_CommandProcess(0x4000D, SubjectInfoPool::getPointer()->getRegisterID());
        message->commandKind = c.commandKind;
        for (int index : c.targets) {
            // Ids exist only once the processes are made, so the table holds indexes and they are
            // turned into ids here.
            message->commandIDs.push_back(made[static_cast<std::size_t>(index)]->commandID);
        }
        commandPool()->addSubjectInfo(message);
        step();
        EXPECT_THAT(only(takeEvents(), ":message16"), ElementsAreArray(c.events));
        TearDown();
        takeEvents();
    }
}

TEST_F(CommandPoolTest, OtherMessagesGoToTheProcessesUntilOneTakesIt)
{
    // "nine" is asked first and does not take the message, so it travels on to "six", which does.
    add({"six", 6, 1, 0x7F000100, 0, true, false, true});
    add({"nine", 9});
    step();
    takeEvents();
    commandPool()->addSubjectInfo(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_SceneMessage::kKind, 0));
    step();
    EXPECT_THAT(only(takeEvents(), ":message20"), ElementsAre("nine:message20", "six:message20"));
}

// A process that is an engine object, drives itself once per frame and plays an action that
// calls it back: the registry's deletion drops the registry's reference, the action keeps the
// object alive until its callback has run, and from removal on it is never updated again.
class AnimatedProcess : public GfxProcess, public GameCommandProcess {
public:
    AnimatedProcess(EventLog log) : GameCommandProcess(0x4000E, kFlagNone, 6), log(std::move(log)) {}

    // This is the engine's own call per frame, apart from the pool's updateCommandSource, which
    // logs nothing; "frame tick" therefore shows only whether the object is still scheduled.
    void update(float) override { log->push_back("frame tick"); }
    int updateCommandSource(float) override { return 0; }
    void finished() { log->push_back("callback"); }

protected:
    // Protected, so outside code cannot delete the object directly; it goes when its last
    // reference is released, which "freed" records.
    ~AnimatedProcess() override { log->push_back("freed"); }

private:
    EventLog log;
};

TEST_F(CommandPoolTest, AnEngineObjectProcessOutlivesTheRegistryOnlyWhileAnActionHoldsIt)
{
    auto* p = new AnimatedProcess(log);
    SI_GameCommandProcess::addGameCommand(p);
    step();
    gfx::RefPtr<gfx::Node> node(gfx::Node::create());
    // The node is in no scene, so it is entered by hand for its action to run, and onExit at the
    // end matches this call.
    node->onEnter();
    // The callback holds a reference to p, which is what keeps p alive after the registry lets it
    // go.
    node->runAction(gfx::Sequence::create({gfx::DelayTime::create(0.1f), gfx::CallFunc::create(p, &AnimatedProcess::finished)}));
    takeEvents();

    SI_GameCommandProcess::removeGameCommand(p);
    step();
    // The removal is delivered after the frame's updates, so this frame still ticks once.
    EXPECT_THAT(takeEvents(), ElementsAre("frame tick"));
    step(2);  // deleted by the registry: its reference goes, the action's stays
    EXPECT_THAT(takeEvents(), IsEmpty()) << "no frame tick after the registry ended it";
    // Reading p is still valid here, because the waiting action holds its reference.
    EXPECT_FALSE(registry()->isRegister(p->getRegisterID(), p));

    // Enough frames to outlast the rest of the 0.1 s delay.
    for (int frame = 0; frame < 10; ++frame) {
        step();
    }
    // The callback runs on a live object; the end of the action then drops the last reference.
    EXPECT_THAT(takeEvents(), ElementsAre("callback", "freed"));
    node->onExit();
}

// Uses the queue alone, with the test acting as the worker: pop an invoker, run its command,
// delete the command and give the invoker back.
TEST(CommandRevicverTest, PendingCommandsKeepTheirOrderAndInvokersAreReused)
{
    struct Counted : Command {
        Counted(std::vector<int>& ran, int number) : ran(ran), number(number) {}
        void excute() override { ran.push_back(number); }
        std::vector<int>& ran;
        int number;
    };
    // The queue has 100 invokers; each pushed command takes one, so three pushes leave 97 free.
    CommandRevicver queue(100);
    queue.createQueue();
    std::vector<int> ran;
    for (int i = 1; i <= 3; ++i) {
        queue.pushCommand(new Counted(ran, i));
    }
    EXPECT_EQ(queue.getPendingCount(), 3);
    EXPECT_EQ(queue.freeCount(), 97);

    // An invoker given back as pending must go to the front: at the end of the queue it would make
    // the order 2, 3, 1.
    CommandInvoker* first = queue.popPendingInvoker();
    queue.returnPendingInvoker(first);  // no worker for it yet: it stays first
    while (CommandInvoker* invoker = queue.popPendingInvoker()) {
        invoker->excute();
        // Detaching hands the command to the caller, who deletes it; the invoker itself is not
        // deleted but goes back to the free ones.
        delete invoker->detachCommand();
        queue.returnIdleInvoker(invoker);
    }
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
    EXPECT_TRUE(queue.isPendingEmpty());
    // All invokers are free again, so none was lost on the way, not even the one popped twice.
    EXPECT_EQ(queue.freeCount(), 100);
}

} // namespace
} // namespace qv::test
