/*
 * Checks the two ways of turning a base message into its concrete class: messageCast, where the
 * caller vouches for the class, and messageAs, which asks and answers null when the class differs.
 * Two messages of different classes are plain members of the fixture, and the tests view them
 * through base, const and untyped pointers and compare addresses. Builds without NDEBUG also check
 * that a wrong messageCast ends the program.
 */
#include "KernelTestSupport.h"

#include "Kernel/MessageCast.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_Message.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

class MessageCastTest : public ::testing::Test {
protected:
    void TearDown() override { settleRegistry(); }

    SI_Message notice{0};
    SI_CommandProcess command{0x40018, 0};
};

TEST_F(MessageCastTest, AMessageOfTheClassIsTheSameObjectInEveryForm)
{
    // The upcast hides the class, so the casts below have to recover it from a base pointer.
    SubjectInfo* record = &notice;
    EXPECT_EQ(messageCast<SI_Message>(record), &notice);
    EXPECT_EQ(&messageCast<SI_Message>(*record), &notice);
    const SubjectInfo* readOnly = &notice;
    EXPECT_EQ(messageCast<const SI_Message>(readOnly), &notice);
    // A request's receiver is handed the complete object; a base of it is at the same place.
    void* complete = dynamic_cast<void*>(record);
    EXPECT_EQ(messageCast<SI_Message>(complete), &notice);
    EXPECT_EQ(messageCast<SubjectInfoRegistry>(complete), static_cast<SubjectInfoRegistry*>(&notice));
    EXPECT_EQ(messageAs<SI_Message>(record), &notice);
}

TEST_F(MessageCastTest, NullStaysNull)
{
    SubjectInfo* none = nullptr;
    EXPECT_EQ(messageCast<SI_Message>(none), nullptr);
    EXPECT_EQ(messageCast<SI_Message>(static_cast<void*>(nullptr)), nullptr);
    EXPECT_EQ(messageAs<SI_Message>(none), nullptr);
}

TEST_F(MessageCastTest, TheQuestionAnswersNullForAnotherClass)
{
    SubjectInfo* other = &command;
    EXPECT_EQ(messageAs<SI_Message>(other), nullptr);
    EXPECT_EQ(messageAs<SI_CommandProcess>(other), &command);
    const SubjectInfo* readOnly = &notice;
    EXPECT_EQ(messageAs<const SI_CommandProcess>(readOnly), nullptr);
}

#ifndef NDEBUG
// Only builds that verify the cast refuse the wrong class; release builds trust the caller.
using MessageCastDeathTest = MessageCastTest;

TEST_F(MessageCastDeathTest, AMessageOfAnotherClassStopsTheProgramWithItsNames)
{
    // The threadsafe style starts the test program afresh for each death check. A plain fork would
    // copy only the calling thread, not the registry's workers.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SubjectInfo* other = &command;
    // The expected text is a regular expression, so the doubled backslashes make its parentheses
    // literal.
    EXPECT_DEATH(messageCast<SI_Message>(other), "kind 16 \\(qv::SI_CommandProcess\\) was handled as a qv::SI_Message");
    EXPECT_DEATH(messageCast<SI_Message>(*other), "handled as a qv::SI_Message");
    EXPECT_DEATH(messageCast<SI_Message>(dynamic_cast<void*>(other)), "handled as a qv::SI_Message");
}
#endif

} // namespace
} // namespace qv::test
