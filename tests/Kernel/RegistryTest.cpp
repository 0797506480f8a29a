/*
 * Exercises how the registry schedules callbacks and ends entries. A test gives an entry a
 * callback, makes it due with registryTruckExcute and then runs passes by hand, so it can tell
 * exactly in which pass something happens. Between scheduling and the pass, the lifetime tests
 * delete or hand over owners, requesters and entries, and watch through flags and counters that
 * live outside those objects. The fixture settles the registry after each test, so work left by
 * one test does not reach the next.
 */
#include "KernelTestSupport.h"

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/RegisterPerform.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/RegistryExcuteContain.h"
#include "Kernel/RegistryGfxCallFunctor.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace qv::test {
namespace {

using Log = std::vector<std::string>;

// The untyped arguments arrive in the order logWhenRun gives them: first the Log, then a C string.
// Swapping them would still compile and fail only at run time.
void appendTag(void* log, void* tag)
{
    static_cast<Log*>(log)->push_back(static_cast<const char*>(tag));
}

// Gives `entry` a callback that appends `tag` to `log`.
void logWhenRun(Registry& entry, Log& log, const char* tag)
{
    // The callback interface takes untyped, non-const pointers, hence the const_cast; appendTag
    // only reads the tag. Both the log and the tag must outlive the pass that runs the callback.
    entry.setFunctor(RegistryCallFunctor::createFunctor(&log, const_cast<char*>(tag), &appendTag));
}

class TestRegister : public Register {};

class TestPerform : public RegisterPerform {
public:
    using RegisterPerform::RegisterPerform;
};

// A performer that reports its deletion and checks that nothing is in flight for it then.
class WatchedPerform : public RegisterPerform {
public:
    WatchedPerform(int owner, bool& deleted) : RegisterPerform(owner), deleted(deleted) {}
    ~WatchedPerform() override
    {
        EXPECT_FALSE(registry()->isProcessRegistry(this)) << "deleted while due or running";
        deleted = true;
    }

private:
    // Refers to a variable of the test, so the result can still be read once this object is gone.
    bool& deleted;
};

class RegistryTest : public ::testing::Test {
protected:
    // The locals of the test body are already destroyed here, so this mainly waits for heap
    // entries that were handed over for deletion.
    void TearDown() override { settleRegistry(); }

    void pass() { registry()->update(1.0f / 60.0f); }
};

TEST_F(RegistryTest, PerformersRunBeforeOwnersEachInCreationOrder)
{
    Log log;
    TestRegister firstOwner;
    TestRegister secondOwner;
    TestPerform firstPerform(firstOwner.getRegisterID());
    TestPerform secondPerform(firstOwner.getRegisterID());
    logWhenRun(firstOwner, log, "owner 1");
    logWhenRun(secondOwner, log, "owner 2");
    logWhenRun(firstPerform, log, "perform 1");
    logWhenRun(secondPerform, log, "perform 2");

    // Scheduled in the opposite order.
    secondOwner.registryTruckExcute();
    firstOwner.registryTruckExcute();
    secondPerform.registryTruckExcute();
    firstPerform.registryTruckExcute();
    pass();

    // Scheduling order was owner 2, owner 1, perform 2, perform 1. The result shows that it counts
    // for nothing: performers go first, and creation order decides within each group.
    EXPECT_EQ(log, (Log{"perform 1", "perform 2", "owner 1", "owner 2"}));
}

TEST_F(RegistryTest, AnEntryMadeDueTwiceBeforeAPassRunsOnce)
{
    Log log;
    TestRegister owner;
    logWhenRun(owner, log, "run");
    owner.registryTruckExcute();
    owner.registryTruckExcute();
    pass();
    // A second pass would expose a duplicate that was merely put off instead of merged.
    pass();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(RegistryTest, ACallbackThatMakesItsEntryDueAgainRunsOncePerPass)
{
    struct Again : TestRegister {
        int runs = 0;
    } entry;
    // A lambda without captures converts to a plain function pointer, so the entry has to travel
    // as the first argument. It makes itself due while it is running, and that request must wait
    // for the next pass: after pass 2 the count is 2, not more.
    entry.setFunctor(RegistryCallFunctor::createFunctor(&entry, nullptr, [](void* self, void*) {
        auto* again = static_cast<Again*>(self);
        ++again->runs;
        again->registryTruckExcute();
    }));
    entry.registryTruckExcute();
    for (int frame = 1; frame <= 3; ++frame) {
        pass();
        EXPECT_EQ(entry.runs, frame);
    }
    // Leave nothing due behind.
    entry.setFunctor(nullptr);
    // The third run made the entry due once more. With its callback cleared, this pass has nothing
    // that could schedule it again.
    pass();
}

// The ways a requester can go away after it has asked for an answer.
enum class Departure { None, Destroyed, Removed };

// The result also becomes part of the parameterized test's name, where googletest accepts only
// letters, digits and underscores.
const char* departureName(Departure departure)
{
    switch (departure) {
    case Departure::None:
        return "Stays";
    case Departure::Destroyed:
        return "Destroyed";
    case Departure::Removed:
        return "Removed";
    }
    return "";
}

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of the
// enum.
void PrintTo(Departure departure, std::ostream* out)
{
    *out << departureName(departure);
}

class RequesterLivenessTest : public RegistryTest, public ::testing::WithParamInterface<Departure> {};

TEST_P(RequesterLivenessTest, TheReceiverIsCalledOnlyWhileTheRequesterIsRegistered)
{
    // The message belongs to this register, which stays alive throughout, so only the requester's
    // departure varies between the cases.
    TestRegister sender;
    auto* requester = new Requester;
    auto* message = new TestMessage(sender.getRegisterID(), 7);
    RegistryExcute::resetCallFuctor(
        RegistryCallFunctor::createFunctor(requester, requester, nullptr, &Requester::reciverAnswer), message);
    message->registryTruckExcute();

    switch (GetParam()) {
    case Departure::None:
        break;
    case Departure::Destroyed:
        delete requester;  // the guard must not read it from here on
        requester = nullptr;
        break;
    case Departure::Removed:
        registry()->removeRegister(requester);  // alive until a later pass deletes it
        requester = nullptr;
        break;
    }
    pass();

    // In the other two cases the requester and its counter are gone, so they check only that the
    // pass gets through without them.
    if (GetParam() == Departure::None) {
        EXPECT_EQ(requester->calls, 1);
        EXPECT_EQ(requester->lastRequester, requester);
        EXPECT_EQ(requester->lastMessage, static_cast<void*>(message)) << "the message as its own class";
        delete requester;
    }
    // Handed over only after the pass and the checks, because the message carries the callback and
    // its address is compared above.
    registry()->removeRegisterPerform(message);
}

INSTANTIATE_TEST_SUITE_P(Departures, RequesterLivenessTest,
                         ::testing::Values(Departure::None, Departure::Destroyed, Departure::Removed),
                         [](const ::testing::TestParamInfo<Departure>& info) { return departureName(info.param); });

TEST_F(RegistryTest, ARemovedEntryWhoseCallbackIsDueRunsAndIsDeletedAfterwards)
{
    Log log;
    TestRegister owner;
    bool deleted = false;
    // Allocated with new because the registry deletes it after the handover.
    auto* perform = new WatchedPerform(owner.getRegisterID(), deleted);
    logWhenRun(*perform, log, "run");
    perform->registryTruckExcute();
    registry()->removeRegisterPerform(perform);

    pass();
    EXPECT_EQ(log.size(), 1u) << "the callback still runs";
    EXPECT_FALSE(deleted) << "it finished in this pass";
    pass();
    EXPECT_TRUE(deleted) << "deleted on the next pass";
}

TEST_F(RegistryTest, DeletionKeepsUpUnderSteadyCallbackTraffic)
{
    // One entry is due on every frame, so the registry is never idle as a whole; the entries
    // handed over for deletion must still go within a few frames of their callbacks.
    TestRegister owner;
    TestRegister busy;
    // The callback does nothing; what matters is that the entry is due in every frame.
    busy.setFunctor(RegistryCallFunctor::createFunctor(nullptr, nullptr, [](void*, void*) {}));

    struct Record {
        // With -1 for "not yet", an entry that never ran or was never deleted fails the checks at
        // the end.
        int ranAt = -1;
        int deletedAt = -1;
    };
    constexpr int kFrames = 1000;
    // Sized once up front: entries and callbacks keep references and pointers into it, which a
    // reallocation would break.
    std::vector<Record> records(kFrames);
    int frame = 0;

    struct Tracked : RegisterPerform {
        Tracked(int owner, Record& record, int& frame) : RegisterPerform(owner), record(record), frame(frame) {}
        ~Tracked() override
        {
            EXPECT_FALSE(registry()->isProcessRegistry(this)) << "deleted while due or running";
            // The frame is held by reference, so this stores the frame of the deletion, not the
            // one in which the entry was made.
            record.deletedAt = frame;
        }
        Record& record;
        int& frame;
    };
    auto markRan = [](void* record, void* frameCounter) {
        static_cast<Record*>(record)->ranAt = *static_cast<int*>(frameCounter);
    };

    // The five extra frames leave room for the last deletions. Entry 999 runs in frame 999 and may
    // be deleted as late as 1001, while the loop goes on to 1004.
    for (frame = 0; frame < kFrames + 5; ++frame) {
        if (frame < kFrames) {
            auto* entry = new Tracked(owner.getRegisterID(), records[frame], frame);
            entry->setFunctor(RegistryCallFunctor::createFunctor(&records[frame], &frame, markRan));
            entry->registryTruckExcute();
            registry()->removeRegisterPerform(entry);
        }
        busy.registryTruckExcute();
        pass();
    }
    for (int i = 0; i < kFrames; ++i) {
        ASSERT_EQ(records[i].ranAt, i) << i;
        ASSERT_GT(records[i].deletedAt, records[i].ranAt) << i;
        // Entry 10 must run in frame 10 and be deleted in frame 11 or 12. Deletion in frame 10
        // fails the check above, and frame 13 fails this one.
        ASSERT_LE(records[i].deletedAt - records[i].ranAt, 2) << i;
    }
}

TEST_F(RegistryTest, AnOrphanedPerformerCannotBecomeDue)
{
    Log log;
    auto* owner = new TestRegister;
    TestPerform perform(owner->getRegisterID());
    // No register has this ID, so the performer lacks an owner from the start, whereas the one
    // above loses its owner later.
    TestPerform withoutOwner(-42);
    logWhenRun(perform, log, "orphan");
    logWhenRun(withoutOwner, log, "never owned");

    EXPECT_TRUE(registry()->isRegisterPerform(&perform));
    delete owner;
    // Deleting the owner ends the performer's registration, but the object itself still lives on
    // the stack, so scheduling it below is a valid call that must have no effect.
    EXPECT_FALSE(registry()->isRegisterPerform(&perform));
    perform.registryTruckExcute();
    withoutOwner.registryTruckExcute();
    pass();
    EXPECT_TRUE(log.empty());
}

TEST_F(RegistryTest, AChainRunsOneCallbackEachTimeTheEntryIsDue)
{
    Log log;
    TestRegister owner;
    auto* chain = new RegistryExcuteContain;
    chain->insertData(RegistryCallFunctor::createFunctor(&log, const_cast<char*>("first"), &appendTag));
    chain->insertData(RegistryCallFunctor::createFunctor(&log, const_cast<char*>("second"), &appendTag));
    owner.setFunctor(chain);
    // Three rounds for two callbacks: the first logs "first", the second logs "second", and the
    // third finds the chain used up and adds nothing.
    for (int i = 0; i < 3; ++i) {
        owner.registryTruckExcute();
        pass();
    }
    EXPECT_EQ(log, (Log{"first", "second"}));
}

// An engine object that receives callbacks and reports when it is freed; with `Register` among
// `Bases` it is also a registry entry, like a screen.
template <typename... Bases>
class EngineObject : public gfx::Ref, public Bases... {
public:
    explicit EngineObject(bool& freed) : freed(freed) {}
    // Sets a flag outside the object, since its own members cannot be read after it is freed.
    ~EngineObject() override { freed = true; }
    void reciverAnswer(void*, void*) { ++calls; }
    int calls = 0;

private:
    bool& freed;
};

using EngineTarget = EngineObject<>;
using EngineRegister = EngineObject<Register>;

TEST_F(RegistryTest, AnEngineTargetIsHeldByItsCallbackUntilTheCallbackIsDeleted)
{
    bool freed = false;
    auto* target = new EngineTarget(freed);  // the creator's reference
    TestRegister owner;
    auto* perform = new TestPerform(owner.getRegisterID());
    RegistryExcute::resetCallFuctor(
        RegistryGfxCallFunctor::createFunctor(target, target, nullptr, &EngineTarget::reciverAnswer), perform);
    // One reference is the creator's and the other was taken by the callback.
    EXPECT_EQ(target->getReferenceCount(), 2);

    target->dropReference();  // the last outside reference goes before the callback runs
    ASSERT_FALSE(freed);
    perform->registryTruckExcute();
    pass();
    // Reading the target is still valid here because the callback holds the last reference, even
    // after it has run.
    EXPECT_EQ(target->calls, 1);
    EXPECT_FALSE(freed);

    // Ending the performer also ends its callback, which drops the last reference to the target.
    registry()->removeRegisterPerform(perform);
    settleRegistry();
    EXPECT_TRUE(freed) << "freed with the callback";
}

TEST_F(RegistryTest, AnEngineTargetThatIsARegisterIsCheckedNotHeld)
{
    bool freed = false;
    auto* target = new EngineRegister(freed);
    TestRegister owner;
    TestPerform perform(owner.getRegisterID());
    RegistryExcute::resetCallFuctor(
        RegistryGfxCallFunctor::createFunctor(target, target, nullptr, &EngineRegister::reciverAnswer), &perform);
    // Had the callback taken a reference, the count would be 2 and the drop below would not free
    // the target.
    EXPECT_EQ(target->getReferenceCount(), 1) << "a register is not retained";

    target->dropReference();
    ASSERT_TRUE(freed);
    // The callback still carries the address of the freed target, so only the registration check
    // keeps the receiver from being called on it.
    perform.registryTruckExcute();
    pass();  // the guard must skip it without reading it
}

TEST_F(RegistryTest, AnEngineEntryHandedOverIsReleasedNotDeleted)
{
    bool freed = false;
    auto* entry = new EngineRegister(freed);
    // Takes a second reference beside the creator's. The registry gives up one of the two when it
    // ends the entry, which leaves the count at 1.
    gfx::RefPtr<EngineRegister> action(entry);  // an action still holds it
    registry()->removeRegister(entry);
    settleRegistry();
    EXPECT_FALSE(freed);
    EXPECT_EQ(entry->getReferenceCount(), 1);
    // The registration has ended although the object is still alive.
    EXPECT_FALSE(registry()->isRegister(entry));

    action.reset();
    EXPECT_TRUE(freed);
}

} // namespace
} // namespace qv::test
