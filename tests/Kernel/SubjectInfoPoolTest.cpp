/*
 * Tests how the message pool makes, recycles and takes back messages. Each message is followed
 * from createRegistrySubjectInfo to returnSubjectInfo or to its deletion by the test. Where it
 * ended up is read from the free count of its recycled store, or from whether the registry still
 * lists it. The pool and the registry are reached through static access and outlive a single test,
 * so messages must be given back or deleted before a test ends.
 */
#include "KernelTestSupport.h"

#include "Kernel/SI_CommandProcess.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_SceneMessage.h"
#include "Kernel/SubjectInfoPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qv::test {
namespace {

class SubjectInfoPoolTest : public ::testing::Test {
protected:
    void TearDown() override { settleRegistry(); }
    SubjectInfoPool* pool() { return SubjectInfoPool::getPointer(); }
};

TEST_F(SubjectInfoPoolTest, MakesTheKindsItKnowsForTheirOwner)
{
    Register sender;
    struct Case {
        int kind;
        int owner;
        bool made;
        int expectedOwner;  // 0: the pool itself
    };
    const Case cases[] = {
        {SI_Message::kKind, sender.getRegisterID(), true, sender.getRegisterID()},
        {SI_Message::kKind, 0, true, 0},
        {SI_SceneMessage::kKind, 0, true, 0},
        {SI_CommandProcess::kKind, 0, false, 0},  // constructed by its senders
        {12345, 0, false, 0},
        {0, 0, false, 0},
    };
    for (const Case& c : cases) {
        // The unique_ptr deletes the message itself, since nothing here returns it to the pool.
        std::unique_ptr<SubjectInfoRegistry> message(pool()->createRegistrySubjectInfo(c.kind, c.owner));
        ASSERT_EQ(message != nullptr, c.made) << c.kind;
        if (message) {
            EXPECT_EQ(message->kind, c.kind);
            // An owner of 0 stands for the pool, so the second case passes 0 and must read back
            // the pool's own identifier.
            EXPECT_EQ(message->getOwnerRegisterID(), c.expectedOwner != 0 ? c.expectedOwner : pool()->getRegisterID());
            EXPECT_TRUE(registry()->isRegisterPerform(message.get()));
        }
    }
    // The same kind that the plain call can make gives null through the command call.
    EXPECT_EQ(pool()->createRegistrySubjectInfoCommand(SI_Message::kKind, 0), nullptr);
}

TEST_F(SubjectInfoPoolTest, MessagesStartWithTheirDefaults)
{
    std::unique_ptr<SubjectInfoRegistry> made(pool()->createRegistrySubjectInfo(SI_SceneMessage::kKind, 0));
    auto* scene = messageCast<SI_SceneMessage>(made.get());
    EXPECT_EQ(scene->code, -1);
    EXPECT_EQ(scene->sceneType, -1);
    EXPECT_EQ(scene->priority, 6);
    EXPECT_TRUE(scene->autoReturn);
    EXPECT_FALSE(scene->handled || scene->resident || scene->write);
    EXPECT_TRUE(scene->observeIDs.empty());

    SI_CommandProcess command(0x40018, pool()->getRegisterID());
    EXPECT_EQ(command.kind, 16);
    EXPECT_EQ(command.commandKind, 1) << "every command process";
    EXPECT_EQ(command.code, 0x40018);
}

TEST_F(SubjectInfoPoolTest, ARecycledStoreStartsWithAHundredAndRefillsByTwenty)
{
    // A kind of its own keeps the exact counts below free of messages that other tests take from
    // the shared test kind.
    constexpr int kKind = kRecycledTestKind + 1;
    pool()->addRecycledQueue(kKind, new TestRecycledQueue(pool()->getRegisterID(), kKind));
    pool()->createRegistry();
    EXPECT_EQ(pool()->getRecycledFreeCount(kKind), 100);

    std::vector<SubjectInfoRegistry*> taken;
    for (int i = 0; i < 80; ++i) {
        taken.push_back(pool()->createRegistrySubjectInfo(kKind, 0));
    }
    EXPECT_EQ(pool()->getRecycledFreeCount(kKind), 20);
    taken.push_back(pool()->createRegistrySubjectInfo(kKind, 0));
    EXPECT_EQ(pool()->getRecycledFreeCount(kKind), 39) << "the 81st leaves 19, so 20 more are made";

    for (SubjectInfoRegistry* message : taken) {
        pool()->returnSubjectInfo(message);
    }
    // The 39 still free plus the 81 returned make 120, which is the first 100 and the one refill
    // of 20.
    EXPECT_EQ(pool()->getRecycledFreeCount(kKind), 120);
}

TEST_F(SubjectInfoPoolTest, ARecycledMessageComesBackReset)
{
    ensureRecycledKind();
    SubjectInfoRegistry* message = pool()->createRegistrySubjectInfo(kRecycledTestKind, 0);
    message->priority = 9;
    message->handled = true;
    message->addObserveID(4);
    pool()->returnSubjectInfo(message);

    // The store is first in, first out: take everything until the same object comes back.
    std::vector<SubjectInfoRegistry*> taken;
    SubjectInfoRegistry* again = nullptr;
    // The bound of 1000 ends the loop with a failed assertion if the object never comes back.
    while (again != message && taken.size() < 1000) {
        again = pool()->createRegistrySubjectInfo(kRecycledTestKind, 0);
        taken.push_back(again);
    }
    ASSERT_EQ(again, message);
    EXPECT_EQ(again->priority, 6);
    EXPECT_FALSE(again->handled);
    EXPECT_TRUE(again->observeIDs.empty());
    EXPECT_EQ(again->getOwnerRegisterID(), pool()->getRegisterID()) << "recycled messages belong to the pool";
    // The list includes the message under test, so this loop is also its one and only return.
    for (SubjectInfoRegistry* each : taken) {
        pool()->returnSubjectInfo(each);
    }
}

TEST_F(SubjectInfoPoolTest, OtherMessagesGoToTheRegistryUnlessTheirSenderKeepsThem)
{
    SubjectInfoRegistry* returned = pool()->createRegistrySubjectInfo(SI_Message::kKind, 0);
    pool()->returnSubjectInfo(returned);
    EXPECT_FALSE(registry()->isRegisterPerform(returned)) << "handed over for deferred deletion";
    // This must come before the registry is settled, because the pointer is valid only until the
    // deferred deletion.
    pool()->returnSubjectInfo(returned);  // a second return is harmless before the deletion

    // With autoReturn off the return leaves the message alone, so the unique_ptr stays its only
    // owner and deletes it once.
    std::unique_ptr<SubjectInfoRegistry> kept(pool()->createRegistrySubjectInfo(SI_Message::kKind, 0));
    kept->autoReturn = false;
    pool()->returnSubjectInfo(kept.get());
    EXPECT_TRUE(registry()->isRegisterPerform(kept.get())) << "its sender keeps it";
}

} // namespace
} // namespace qv::test
