/*
 * Checks the store bridge from sendPayment to the delegate's result, with a fake store answering.
 * A payment becomes pending when sent, the store's answer is matched to it, and a later director
 * frame delivers the result. Answers are queued in advance or given by hand, which leaves room to
 * change delegates while a payment is open. Tests that set a local delegate take it out before
 * they end, because the bridge is purged only later, in TearDown.
 */
#include "BridgeTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Outcome = FakeStoreHost::Outcome;

class StoreBridgeTest : public BridgeTest {
protected:
    // Fetched anew on each call, because TearDown purges the shared bridge between tests.
    static Tz_Store* bridge() { return Tz_Store::shared(); }
};

TEST_F(StoreBridgeTest, EachPurchaseGivesExactlyOneResultOnTheNextFrameAndCanBeRepeated)
{
    struct Case {
        Outcome outcome;
        const char* text;
        const char* result;
    };
    // A cancel has no callback of its own: it is expected through resultFailed with the text
    // "cancelled".
    const Case cases[] = {
        {Outcome::Bought, "tx-1", "ok app shop.gold1 note tx-1"},
        {Outcome::Failed, "declined", "failed app shop.gold1 note declined"},
        {Outcome::Cancelled, "", "failed app shop.gold1 note cancelled"},
        {Outcome::Bought, "tx-2", "ok app shop.gold1 note tx-2"},  // the same offer again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        store.queueAnswer({c.outcome, c.text});
        ASSERT_TRUE(bridge()->sendPayment("app", "shop.gold1", "note", "extra"));
        EXPECT_THAT(takeResults(), IsEmpty()) << "results wait for the frame";
        step();
        EXPECT_THAT(takeResults(), ElementsAre(c.result));
        EXPECT_FALSE(bridge()->isPaymentPending());
        // Three further frames would expose a result delivered twice.
        step(3);
        EXPECT_THAT(takeResults(), IsEmpty());
    }
    ASSERT_EQ(store.payments().size(), 4u);
    const FakeStoreHost::Payment sent = store.payments().front();
    EXPECT_EQ(sent.type, 1);
    EXPECT_EQ(sent.aid, "app");
    EXPECT_EQ(sent.pid, "shop.gold1");
    EXPECT_EQ(sent.c, "note");
    EXPECT_EQ(sent.d, "extra");
}

// No answer is queued here, so the first payment stays pending until the test answers it by hand.
TEST_F(StoreBridgeTest, ASecondPaymentIsRefusedWhileOneIsPending)
{
    ASSERT_TRUE(bridge()->sendPayment("app", "shop.gold1", "", ""));
    EXPECT_FALSE(bridge()->sendPayment("app", "shop.cube4", "", ""));
    ASSERT_EQ(store.payments().size(), 1u) << "the host never heard of the second";

    FakeStoreHost::answer(store.payments()[0], {Outcome::Bought, "tx-9"});
    step();
    EXPECT_THAT(takeResults(), ElementsAre("ok app shop.gold1  tx-9"));
    EXPECT_TRUE(bridge()->sendPayment("app", "shop.cube4", "", "")) << "settled: the next may start";
}

TEST_F(StoreBridgeTest, AnswersThatMatchNoPendingPaymentAreIgnored)
{
    const FakeStoreHost::Payment stray{1, "app", "shop.gold1", "", ""};
    FakeStoreHost::answer(stray, {Outcome::Bought, "tx-stray"});
    step();
    EXPECT_THAT(takeResults(), IsEmpty()) << "nothing was pending";

    ASSERT_TRUE(bridge()->sendPayment("app", "shop.gold2", "", ""));
    // Each answer differs from the pending app and shop.gold2 in one field, first the product and
    // then the application, so both have to match.
    FakeStoreHost::answer({1, "app", "shop.gold1", "", ""}, {Outcome::Bought, "tx-other"});
    FakeStoreHost::answer({1, "other", "shop.gold2", "", ""}, {Outcome::Bought, "tx-other-app"});
    step();
    EXPECT_THAT(takeResults(), IsEmpty()) << "another product or application";
    EXPECT_TRUE(bridge()->isPaymentPending());

    const FakeStoreHost::Payment sent = store.payments().back();
    // All three answers arrive before the frame. The first settles the payment, so the repeat and
    // the contradicting failure find nothing to match, and two frames bring one line.
    FakeStoreHost::answer(sent, {Outcome::Bought, "tx-3"});
    FakeStoreHost::answer(sent, {Outcome::Bought, "tx-3"});    // the store repeats itself
    FakeStoreHost::answer(sent, {Outcome::Failed, "late"});
    step(2);
    EXPECT_THAT(takeResults(), ElementsAre("ok app shop.gold2  tx-3"));
}

TEST_F(StoreBridgeTest, PaymentsWithoutAProductOrAStoreAreRefused)
{
    EXPECT_FALSE(bridge()->sendPayment("", "shop.gold1", "", ""));
    EXPECT_FALSE(bridge()->sendPayment("app", "", "", ""));
    // Up to here a host was set, so the two refusals above came from the arguments; the next one
    // comes from the absent host.
    bridge()->setHost(nullptr);
    EXPECT_FALSE(bridge()->sendPayment("app", "shop.gold1", "", ""));
    EXPECT_FALSE(bridge()->isPaymentPending());
    EXPECT_TRUE(store.payments().empty());
}

TEST_F(StoreBridgeTest, ADelegateThatLeftIsNeverCalledAndTheResultWaitsForTheNext)
{
    store.queueAnswer({Outcome::Bought, "tx-4"});
    ASSERT_TRUE(bridge()->sendPayment("app", "shop.cube1", "", ""));
    bridge()->resignDelegate(&storeDelegate);  // the shop closed before the frame
    step(3);
    EXPECT_THAT(takeResults(), IsEmpty());
    EXPECT_TRUE(bridge()->isPaymentPending()) << "the purchase is not dropped";
    // An undelivered result still counts as pending, so it blocks the next payment.
    EXPECT_FALSE(bridge()->sendPayment("app", "shop.cube2", "", ""));

    ResultLog reopenedLog;
    RecordingStoreDelegate reopened(reopenedLog);
    bridge()->setDelegate(&reopened);
    EXPECT_TRUE(reopenedLog.results.empty()) << "not from inside setDelegate";
    step();
    EXPECT_THAT(reopenedLog.results, ElementsAre("ok app shop.cube1  tx-4"));
    EXPECT_FALSE(bridge()->isPaymentPending());
    bridge()->resignDelegate(&reopened);
}

// Resigning names the delegate that leaves, so one that is not set cannot displace the one that
// is.
TEST_F(StoreBridgeTest, OnlyTheCurrentDelegateCanResign)
{
    ResultLog otherLog;
    RecordingStoreDelegate other(otherLog);
    bridge()->resignDelegate(&other);
    EXPECT_EQ(bridge()->getDelegate(), &storeDelegate);
}

// The nested sendPayment succeeds only if the bridge has stopped counting the first payment as
// pending before it calls resultOk.
TEST_F(StoreBridgeTest, ADelegateMayStartTheNextPaymentFromItsResult)
{
    class Chaining : public Tz_StoreDelegate {
    public:
        void resultOk(const std::string&, const std::string&, const std::string&, const std::string&) override
        {
            startedNext = Tz_Store::shared()->sendPayment("app", "shop.gold2", "", "");
        }
        void resultFailed(const std::string&, const std::string&, const std::string&, const std::string&) override {}
        bool startedNext = false;
    } chaining;
    bridge()->setDelegate(&chaining);
    // Just one answer is queued, so shop.gold2 stays unanswered and resultOk does not start
    // another payment in turn.
    store.queueAnswer({Outcome::Bought, "tx-5"});
    ASSERT_TRUE(bridge()->sendPayment("app", "shop.gold1", "", ""));
    step();
    EXPECT_TRUE(chaining.startedNext);
    bridge()->setDelegate(nullptr);
}

TEST_F(StoreBridgeTest, TheResidentDelegateHearsWhatComesWhileNoOtherDelegateIsSet)
{
    ResultLog residentLog;
    RecordingStoreDelegate resident(residentLog);
    bridge()->setResidentDelegate(&resident);

    store.queueAnswer({Outcome::Bought, "tx-shop"});
    ASSERT_TRUE(bridge()->sendPayment("app", "shop.cube1", "", ""));
    step();
    EXPECT_THAT(takeResults(), ElementsAre("ok app shop.cube1  tx-shop")) << "the shop is the delegate";
    EXPECT_TRUE(residentLog.results.empty());

    // No answer is queued this time, so the payment is still open when its delegate resigns. The
    // resident then takes the result without a new setDelegate.
    ASSERT_TRUE(bridge()->sendPayment("app", "shop.cube2", "", ""));
    bridge()->resignDelegate(&storeDelegate);   // the shop goes before the store answers
    FakeStoreHost::answer(store.payments().back(), {Outcome::Bought, "tx-late"});
    step();
    EXPECT_THAT(residentLog.results, ElementsAre("ok app shop.cube2  tx-late"));

    // The same call also clears the resident role; resident is a local and must not stay
    // registered.
    bridge()->resignDelegate(&resident);
    EXPECT_EQ(bridge()->getResidentDelegate(), nullptr);
}

// resumePayment makes a payment pending without sending it to the host, so a later answer for the
// same application and product has something to match.
TEST_F(StoreBridgeTest, APaymentTakenUpFromAnEarlierRunIsDeliveredWhenTheStoreReportsItAgain)
{
    ASSERT_TRUE(bridge()->resumePayment("app", "shop.gold3"));
    EXPECT_TRUE(store.payments().empty()) << "nothing is charged again";
    FakeStoreHost::answer({1, "app", "shop.gold3", "", ""}, {Outcome::Bought, "tx-old"});
    step();
    EXPECT_THAT(takeResults(), ElementsAre("ok app shop.gold3  tx-old"));

    // A payment of this run replaces one taken up that the store never reports.
    ASSERT_TRUE(bridge()->resumePayment("app", "shop.gold3"));
    ASSERT_TRUE(bridge()->sendPayment("app", "shop.gold1", "", ""));
    EXPECT_FALSE(bridge()->resumePayment("app", "shop.gold3")) << "nor the other way round";
    // shop.gold1 is now the pending one, so the report for shop.gold3 matches nothing.
    FakeStoreHost::answer({1, "app", "shop.gold3", "", ""}, {Outcome::Bought, "tx-old"});
    step();
    EXPECT_THAT(takeResults(), IsEmpty());
}

// Delivering the result does not finish the transaction: tx-7 stays in unfinished until
// finishTransaction is called with its id.
TEST_F(StoreBridgeTest, FinishingATransactionTellsTheStore)
{
    store.queueAnswer({Outcome::Bought, "tx-7"});
    ASSERT_TRUE(bridge()->sendPayment("app", "shop.cube1", "", ""));
    step();
    ASSERT_EQ(store.unfinished().size(), 1u) << "bought, not finished yet";
    bridge()->finishTransaction("tx-7");
    EXPECT_THAT(store.finishes(), ElementsAre("tx-7"));
    EXPECT_TRUE(store.unfinished().empty());
}

// A count of 1 also shows that installing the host in SetUp opens no session.
TEST_F(StoreBridgeTest, ConnectingOpensTheStoreSession)
{
    bridge()->connect();
    EXPECT_EQ(store.connections(), 1);
}

} // namespace
} // namespace qv::test
