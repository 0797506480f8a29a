/*
 * Tests how touch events are shared out between claimers, which can take a touch for themselves,
 * and standard delegates, which get the touches left over. Listeners of both kinds write to one
 * log, so a single comparison checks who was called, with which touches and in which order. Events
 * are fed by hand to the dispatcher, and a finger keeps its id from its beginning to its end or
 * cancellation. Several tests change the listeners or the dispatch switch in the middle of a
 * touch, where what was decided at its beginning matters.
 */
#include "Engine/Director/TouchDispatcher.h"

#include "Engine/Director/TouchClaimer.h"
#include "Engine/Director/TouchDelegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gfx {
namespace {

// A standard delegate writing "<name> <phase> <ids>" for every event it gets.
class DelegateLog : public TouchDelegate {
public:
    DelegateLog(std::string name, std::vector<std::string>* log) : mName(std::move(name)), mLog(log) {}

    void touchesBegan(const TouchSet& touches) override { record("began", touches); }
    void touchesMoved(const TouchSet& touches) override { record("moved", touches); }
    void touchesEnded(const TouchSet& touches) override { record("ended", touches); }
    void touchesCancelled(const TouchSet& touches) override { record("cancelled", touches); }

    // Optional action run inside the callback, which lets a test change the dispatcher while an
    // event is still being delivered.
    std::function<void()> onEvent;
    // A copy of the newest event's touches, kept so that a test can look at their locations after
    // the dispatcher has returned.
    TouchSet last;

private:
    // One line is written per call, not per touch: touches 1 and 2 beginning together give "game
    // began 1 2". Two separate calls would give two lines, so the log also shows how touches were
    // grouped.
    void record(const char* phase, const TouchSet& touches)
    {
        std::string line = mName + " " + phase;
        for (const Touch& touch : touches) {
            line += " " + std::to_string(touch.id);
        }
        mLog->push_back(line);
        // Log and copy are both up to date before the action runs, so the action may change the
        // listeners without affecting what is recorded here.
        last = touches;
        if (onEvent) {
            onEvent();
        }
    }

    std::string mName;
    std::vector<std::string>* mLog;
};

// A claimer that takes touches beginning left of `edge`.
class ClaimerLog : public TouchClaimer {
public:
    ClaimerLog(std::string name, float edge, std::vector<std::string>* log) : mName(std::move(name)), mEdge(edge), mLog(log) {}

    bool touchBegan(const Touch& touch) override
    {
        // With an edge of 100, a touch at x = 50 is claimed and one at x = 150 is refused. The
        // edge itself is refused too. A refusal writes nothing, so it can't be seen in the log.
        const bool claimed = touch.location.x < mEdge;
        if (claimed) {
            mLog->push_back(mName + " began " + std::to_string(touch.id));
        }
        return claimed;
    }
    void touchMoved(const Touch& touch) override { mLog->push_back(mName + " moved " + std::to_string(touch.id)); }
    void touchEnded(const Touch& touch) override { mLog->push_back(mName + " ended " + std::to_string(touch.id)); }
    void touchCancelled(const Touch& touch) override
    {
        mLog->push_back(mName + " cancelled " + std::to_string(touch.id));
    }

private:
    std::string mName;
    float mEdge;
    std::vector<std::string>* mLog;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    // Belongs to the fixture and so outlives the listeners, which are locals of the test bodies
    // and are destroyed while it still exists.
    TouchDispatcher dispatcher;
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, StandardDelegatesGetEachEventInPriorityOrder)
{
    DelegateLog game("game", &log), late("late", &log), first("first", &log), tie("tie", &log);
    // Lower numbers are called first, giving -10, 0, 0, 5. "game" and "tie" have equal priority
    // and keep the order they were added in.
    dispatcher.addStandardDelegate(&game, 0);
    dispatcher.addStandardDelegate(&late, 5);
    dispatcher.addStandardDelegate(&first, -10);
    dispatcher.addStandardDelegate(&tie, 0);

    dispatcher.touchesBegan({{1, Point(10, 10)}, {2, Point(20, 20)}});
    EXPECT_EQ(log, (std::vector<std::string>{"first began 1 2", "game began 1 2", "tie began 1 2", "late began 1 2"}));
}

TEST_F(TouchDispatcherTest, TouchesKeepTheirStartAndPreviousLocations)
{
    DelegateLog game("game", &log);
    dispatcher.addStandardDelegate(&game, 0);
    dispatcher.touchesBegan({{7, Point(10, 10)}});
    dispatcher.touchesMoved({{7, Point(30, 15)}});
    // A second move is needed to tell the two older locations apart: after the first one, the
    // previous location and the start would both be (10, 10).
    dispatcher.touchesMoved({{7, Point(40, 20)}});
    ASSERT_EQ(game.last.size(), 1u);
    EXPECT_EQ(game.last[0].location, Point(40, 20));
    EXPECT_EQ(game.last[0].previousLocation, Point(30, 15));
    EXPECT_EQ(game.last[0].startLocation, Point(10, 10));
    // The finger counts as down until its end has been dispatched, however often it has moved.
    EXPECT_EQ(dispatcher.getTouchCount(), 1u);
    dispatcher.touchesEnded({{7, Point(40, 20)}});
    EXPECT_EQ(dispatcher.getTouchCount(), 0u);
}

TEST_F(TouchDispatcherTest, AClaimedTouchGoesOnlyToItsClaimer)
{
    DelegateLog game("game", &log);
    ClaimerLog menu("menu", 100, &log);
    dispatcher.addStandardDelegate(&game, 0);
    dispatcher.addClaimer(&menu);

    // Finger 1 on the menu, finger 2 elsewhere, in one event.
    dispatcher.touchesBegan({{1, Point(50, 0)}, {2, Point(150, 0)}});
    // One event is split by owner: finger 1 goes to the menu and finger 2 to the game. The log has
    // the claimer's part ahead of the delegate's.
    dispatcher.touchesMoved({{1, Point(60, 0)}, {2, Point(160, 0)}});
    dispatcher.touchesEnded({{1, Point(60, 0)}});
    // The fingers finish in separate events and in different ways, which shows that both endings
    // follow the owner chosen at the beginning.
    dispatcher.touchesCancelled({{2, Point(160, 0)}});
    EXPECT_EQ(log, (std::vector<std::string>{"menu began 1", "game began 2", "menu moved 1", "game moved 2",
                                             "menu ended 1", "game cancelled 2"}));
}

TEST_F(TouchDispatcherTest, TheLatestClaimerIsAskedFirst)
{
    ClaimerLog screen("screen", 100, &log);
    ClaimerLog popup("popup", 100, &log);
    dispatcher.addClaimer(&screen);
    dispatcher.addClaimer(&popup);
    // At x = 50 either claimer would take the touch, so only the order of asking decides. Once
    // "popup" claims it, "screen" gets neither the beginning nor the end.
    dispatcher.touchesBegan({{1, Point(50, 0)}});
    dispatcher.touchesEnded({{1, Point(50, 0)}});
    EXPECT_EQ(log, (std::vector<std::string>{"popup began 1", "popup ended 1"}));
}

TEST_F(TouchDispatcherTest, ATouchWhoseClaimerLeftReachesNobody)
{
    DelegateLog game("game", &log);
    auto menu = std::make_unique<ClaimerLog>("menu", 100, &log);
    dispatcher.addStandardDelegate(&game, 0);
    dispatcher.addClaimer(menu.get());
    dispatcher.touchesBegan({{1, Point(50, 0)}});
    menu.reset(); // destroyed while holding the touch: it leaves the dispatcher by itself
    // The game never saw this touch begin, so it must not be handed the end when the claimer has
    // gone.
    dispatcher.touchesEnded({{1, Point(50, 0)}});
    EXPECT_EQ(log, std::vector<std::string>{"menu began 1"});
}

TEST_F(TouchDispatcherTest, TouchesBegunWhileDispatchingIsOffAreIgnoredToTheirEnd)
{
    DelegateLog game("game", &log);
    dispatcher.addStandardDelegate(&game, 0);
    dispatcher.touchesBegan({{1, Point(0, 0)}});
    dispatcher.setDispatchEvents(false);
    // Begins while dispatching is off, which marks touch 2 as ignored for its whole life. Its end
    // comes after dispatching is on again and is still dropped, so the game never gets an end
    // without a beginning.
    dispatcher.touchesBegan({{2, Point(0, 0)}});
    // Touch 1 began before the switch was turned off, so its end is still delivered and the game
    // isn't left with a finger that seems to stay down.
    dispatcher.touchesEnded({{1, Point(0, 0)}});
    dispatcher.setDispatchEvents(true);
    dispatcher.touchesEnded({{2, Point(0, 0)}});
    EXPECT_EQ(log, (std::vector<std::string>{"game began 1", "game ended 1"}));
}

TEST_F(TouchDispatcherTest, ADelegateRemovedDuringAnEventIsNotCalledAfterwards)
{
    DelegateLog first("first", &log);
    auto second = std::make_unique<DelegateLog>("second", &log);
    DelegateLog added("added", &log);
    // Runs inside the first delegate's callback, when "second" at priority 1 has yet to be called
    // for the same event. "added" gets priority 0, the same as "first", and so belongs after it.
    first.onEvent = [&] {
        second.reset();
        dispatcher.addStandardDelegate(&added, 0);
    };
    dispatcher.addStandardDelegate(&first, 0);
    dispatcher.addStandardDelegate(second.get(), 1);
    dispatcher.touchesBegan({{1, Point(0, 0)}});
    // Without this the end event would run the action again and add "added" a second time.
    first.onEvent = nullptr;
    dispatcher.touchesEnded({{1, Point(0, 0)}});
    // "second" is missing from the event that was under way when it was destroyed, and "added"
    // first appears in the event after it.
    EXPECT_EQ(log, (std::vector<std::string>{"first began 1", "first ended 1", "added ended 1"}));
}

} // namespace
} // namespace gfx
