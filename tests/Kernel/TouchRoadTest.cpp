/*
 * Follows touches from the engine's director, or from direct calls to the touch process, to the
 * command processes in order of importance and on to the scene when none of them takes the touch.
 * A TouchProbe plays the part of a process and records what it is offered. Touches travel as
 * messages, so a test must step frames before it reads the probes or the scene's events. The
 * number of touches down carries over from one event to the next, and some tests cancel touches at
 * the end to bring it back to zero.
 */
#include "FrameTestSupport.h"

#include "Engine/Director/Director.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_ScreenInfo.h"
#include "Kernel/TouchDispacher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace qv::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What a process was offered: the phase, the event's identifier and the points (identifier,
// layout position, world position and the touches down when each was recorded).
struct SeenPoint {
    int touchID;
    float x, y, worldX, worldY;
    int touchCount;
};
struct SeenTouch {
    int phase;
    int touchID;
    int touchCount;
    std::vector<SeenPoint> points;
};

// One finger at a design point, as the engine hands it over.
gfx::Touch at(int id, gfx::Point location)
{
    // All three locations hold the same point, so it makes no difference which of them the touch
    // process reads.
    return gfx::Touch{id, location, location, location};
}

// Records each touch under a phase number: 15, 16 and 17 for one finger that begins, moves and
// ends, and 18, 19 and 20 for the same steps with several fingers. The result of each handler is
// the takes flag, so a probe can look at a touch and still let it pass on.
class TouchProbe : public GameCommandProcess {
public:
    explicit TouchProbe(int important = 6, int flags = kFlagNone, bool takes = true)
        : GameCommandProcess(0x7F000200, flags, important), takes(takes)
    {
    }

    int updateCommandSource(float) override { return 0; }
    bool beginTouch(GfxSingleTouchInfo* touch) override { return single(15, touch); }
    bool moveTouch(GfxSingleTouchInfo* touch) override { return single(16, touch); }
    bool endTouch(GfxSingleTouchInfo* touch) override { return single(17, touch); }
    bool beginMultiTouch(GfxMultiTouchInfo* touch) override { return multi(18, touch); }
    bool moveMultiTouch(GfxMultiTouchInfo* touch) override { return multi(19, touch); }
    bool endMultiTouch(GfxMultiTouchInfo* touch) override { return multi(20, touch); }

    // Holds copies of the values, because the touch data belongs to a message that is recycled
    // after delivery.
    std::vector<SeenTouch> seen;

private:
    static SeenPoint point(const GfxSingleTouchInfo* p)
    {
        return {p->touchID, p->x, p->y, p->worldX, p->worldY, p->touchCount};
    }
    bool single(int phase, GfxSingleTouchInfo* touch)
    {
        // With a single finger the event and its only point share one identifier.
        seen.push_back({phase, touch->touchID, touch->touchCount, {point(touch)}});
        return takes;
    }
    bool multi(int phase, GfxMultiTouchInfo* touch)
    {
        // The event's own identifier and count are kept apart from those of its points, which are
        // added in the order of the container.
        SeenTouch event{phase, touch->touchID, touch->touchCount, {}};
        for (const auto& entry : *touch) {
            event.points.push_back(point(entry.second));
        }
        seen.push_back(event);
        return takes;
    }

    bool takes;
};

class TouchRoadTest : public FrameTest {
protected:
    void SetUp() override { useScreen(320, 568); }

    // The design area the game chose at launch; the frame shows it one to one.
    void useScreen(int width, int height)
    {
        gScreenWidth = width;
        gScreenHeight = height;
        gfx::Director* director = gfx::Director::getInstance();
        // The frame gets the same size as the design area, so converting between the two does not
        // scale a point.
        director->setFrameSize({float(width), float(height)});
        director->setDesignResolutionSize({float(width), float(height)}, gfx::ResolutionPolicy::NoBorder);
    }

    TouchProbe* addProbe(int important = 6, int flags = GameCommandProcess::kFlagNone, bool takes = true)
    {
        auto* probe = new TouchProbe(important, flags, takes);
        SI_GameCommandProcess::addGameCommand(probe);
        // Steps a frame so that the probe is in place before the test sends its first touch.
        step();
        return probe;
    }

    // Fingers given to the director as a backend would: frame pixels of design points.
    static std::vector<gfx::TouchPoint> fingers(std::initializer_list<std::pair<int, gfx::Point>> designPoints)
    {
        std::vector<gfx::TouchPoint> points;
        for (const auto& [id, design] : designPoints) {
            // Goes through the director's own conversion, so the tests can state design points
            // while the director receives frame pixels.
            points.push_back({id, gfx::Director::getInstance()->convertDesignToFrame(design)});
        }
        return points;
    }

    static TouchProcess* touchProcess() { return commandPool()->getTouchProcess(); }

    void useScene(RecordingScene& scene) { scenePool()->enterScene(&scene); }
    std::vector<std::string> sceneEvents()
    {
        std::vector<std::string> events = takeEvents();
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("scene:"); });
        return events;
    }
};

TEST_F(TouchRoadTest, OneFingerThroughTheEngineGivesBeganMovedEndedEachWithAFreshIdentifier)
{
    TouchProbe* probe = addProbe();
    gfx::Director* director = gfx::Director::getInstance();
    director->handleTouchesBegan(fingers({{7, {10, 20}}}));
    step();
    director->handleTouchesMoved(fingers({{7, {15, 25}}}));
    step();
    director->handleTouchesEnded(fingers({{7, {15, 25}}}));
    step();

    ASSERT_EQ(probe->seen.size(), 3u);
    // The finger keeps the engine identifier 7 throughout, but each event takes a new one: first,
    // first + 1 and first + 2.
    const int first = probe->seen[0].touchID;
    const int phases[] = {15, 16, 17};
    const float xs[] = {42, 47, 47};  // + 32: the 384-point canvas centred on 320 points
    // The canvas is 568 points high, the same as the design area, so y is not shifted.
    const float ys[] = {20, 25, 25};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(probe->seen[i].phase, phases[i]);
        EXPECT_EQ(probe->seen[i].touchID, first + int(i));
        EXPECT_EQ(probe->seen[i].touchCount, 1);
        EXPECT_FLOAT_EQ(probe->seen[i].points[0].x, xs[i]);
        EXPECT_FLOAT_EQ(probe->seen[i].points[0].y, ys[i]);
        EXPECT_FLOAT_EQ(probe->seen[i].points[0].worldX, xs[i]) << "layers at (0, 0), scale 1";
    }
    EXPECT_EQ(touchProcess()->getTouchesDown(), 0);
}

TEST_F(TouchRoadTest, ASecondFingerGivesMultiTouchPhasesWithTheFingersOfTheEvent)
{
    TouchProbe* probe = addProbe();
    gfx::Director* director = gfx::Director::getInstance();
    // All five events are sent before the single step, so they wait together and must still arrive
    // in the order they were sent.
    director->handleTouchesBegan(fingers({{1, {100, 100}}}));
    director->handleTouchesBegan(fingers({{2, {200, 300}}}));
    director->handleTouchesMoved(fingers({{1, {110, 100}}, {2, {210, 300}}}));
    director->handleTouchesEnded(fingers({{2, {210, 300}}}));
    director->handleTouchesEnded(fingers({{1, {110, 100}}}));
    step();

    ASSERT_EQ(probe->seen.size(), 5u);
    EXPECT_EQ(probe->seen[0].phase, 15);

    const SeenTouch& second = probe->seen[1];
    EXPECT_EQ(second.phase, 18);
    EXPECT_EQ(second.touchCount, 2);
    ASSERT_EQ(second.points.size(), 1u) << "only the finger that began";
    // The layout adds 32 to x, so a finger at 200 arrives at 232.
    EXPECT_FLOAT_EQ(second.points[0].x, 232);
    EXPECT_FLOAT_EQ(second.points[0].y, 300);
    EXPECT_EQ(second.points[0].touchCount, 2);
    EXPECT_NE(second.touchID, second.points[0].touchID) << "the event has an identifier of its own";

    EXPECT_EQ(probe->seen[2].phase, 19);
    EXPECT_EQ(probe->seen[2].points.size(), 2u);
    // The phase of an ending touch follows the count before the finger is taken off: with two down
    // it is 20, and with the last one it is 17.
    EXPECT_EQ(probe->seen[3].phase, 20) << "two down while the first finger lifts";
    EXPECT_EQ(probe->seen[4].phase, 17) << "one down for the last";

    std::vector<int> identifiers;
    for (const SeenTouch& touch : probe->seen) {
        for (const SeenPoint& point : touch.points) {
            identifiers.push_back(point.touchID);
        }
    }
    // Sorting puts equal identifiers side by side, where adjacent_find would see them. The five
    // events carry six points, since the move has two.
    std::sort(identifiers.begin(), identifiers.end());
    EXPECT_EQ(std::adjacent_find(identifiers.begin(), identifiers.end()), identifiers.end()) << "never reused";
}

TEST_F(TouchRoadTest, LayoutCoordinatesCentreTheCanvasOnTheDesignArea)
{
    struct Case {
        int width, height;
        gfx::Point design;
        gfx::Point layout;
    };
    // Each axis is shifted by half the difference between the 384 by 568 canvas and the design
    // area. For 320 by 480 that is 32 and 44, so (10, 10) becomes (42, 54). For 384 by 512 it is 0
    // and 28, so 511 becomes 539.
    const Case cases[] = {
        {320, 568, {0, 0}, {32, 0}},
        {384, 568, {0, 0}, {0, 0}},
        {360, 568, {5.5f, 7.25f}, {17.5f, 7.25f}},
        {320, 480, {10, 10}, {42, 54}},
        {240, 320, {0, 0}, {72, 124}},
        {384, 512, {383, 511}, {383, 539}},
        {321, 567, {0, 0}, {31, 0}},  // half of an odd difference: its integer part
    };
    TouchProbe* probe = addProbe();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Setting the globals is enough here, because the touches go straight to the touch process
        // and bypass the director.
        gScreenWidth = c.width;
        gScreenHeight = c.height;
        touchProcess()->touchesBegan({at(1, c.design)});
        // Ending the touch brings the count back to zero, so the next case begins with a single
        // finger again.
        touchProcess()->touchesEnded({at(1, c.design)});
        step();
        ASSERT_EQ(probe->seen.size(), 2u);
        for (const SeenTouch& touch : probe->seen) {
            EXPECT_FLOAT_EQ(touch.points[0].x, c.layout.x);
            EXPECT_FLOAT_EQ(touch.points[0].y, c.layout.y);
        }
        // One probe serves all the cases, so its record is emptied to keep the expected size at
        // two.
        probe->seen.clear();
    }
}

TEST_F(TouchRoadTest, TheCountOfTouchesDownIsClampedOnBeganAndEndedButNotOnCancel)
{
    struct Step {
        enum { Began, Ended, Cancelled } event;
        int touches;
        int downAfter;
    };
    // The cancels take the count from 1 to 0 and then to -1. The next began would give 0 but is
    // raised to 1, and ending three touches with one down stops at 0 instead of -2.
    const Step steps[] = {
        {Step::Began, 1, 1}, {Step::Began, 1, 2}, {Step::Ended, 1, 1},     {Step::Cancelled, 1, 0},
        {Step::Cancelled, 1, -1}, {Step::Began, 1, 1}, {Step::Ended, 3, 0}, {Step::Ended, 1, 0},
        {Step::Began, 2, 2},
    };
    TouchProbe* probe = addProbe();
    int messages = 0;
    for (const Step& s : steps) {
        gfx::TouchSet set;
        for (int i = 0; i < s.touches; ++i) {
            set.push_back(at(i, {1, 1}));
        }
        switch (s.event) {
        case Step::Began:
            touchProcess()->touchesBegan(set);
            ++messages;
            break;
        case Step::Ended:
            touchProcess()->touchesEnded(set);
            ++messages;
            break;
        case Step::Cancelled:
            touchProcess()->touchesCancelled(set);
            break;
        }
        EXPECT_EQ(touchProcess()->getTouchesDown(), s.downAfter);
    }
    step();
    // Four began and three ended events make seven messages, and the two cancels add none.
    EXPECT_EQ(int(probe->seen.size()), messages) << "a cancel sends nothing";
    // The last step left two touches down, and cancelling both returns the count to zero.
    touchProcess()->touchesCancelled({at(0, {}), at(1, {})});
}

TEST_F(TouchRoadTest, ATouchNoProcessTakesReachesTheSceneOnceAndComesBack)
{
    const gfx::RefPtr<RecordingScene> scene = RecordingScene::make(log);
    useScene(*scene);
    // Neither probe takes the touch, so it passes from importance 9 to 6 and then on to the scene.
    TouchProbe* lower = addProbe(6, GameCommandProcess::kFlagNone, false);
    TouchProbe* upper = addProbe(9, GameCommandProcess::kFlagNone, false);
    const int storeBefore = SubjectInfoPool::getPointer()->getRecycledFreeCount(SI_TouchInfo::kKind);

    touchProcess()->touchesBegan({at(1, {5, 5})});
    step();
    EXPECT_EQ(upper->seen.size(), 1u);
    EXPECT_EQ(lower->seen.size(), 1u);
    EXPECT_THAT(sceneEvents(), IsEmpty()) << "the scene pool's pass of this frame came first";
    step(5);
    // The scene must receive the touch under the same identifier the processes saw, and only once
    // in the five extra frames.
    const std::string expected = "scene:touch15:" + std::to_string(lower->seen[0].touchID);
    EXPECT_THAT(sceneEvents(), ElementsAre(expected));
    EXPECT_EQ(SubjectInfoPool::getPointer()->getRecycledFreeCount(SI_TouchInfo::kKind), storeBefore)
        << "both messages are back in the store";
    // The touch was begun and never ended, so this takes the count from 1 back to 0.
    touchProcess()->touchesCancelled({at(1, {})});
}

TEST_F(TouchRoadTest, WhoGetsATouch)
{
    struct Case {
        const char* name;
        bool upperExclusive;
        bool upperTakes;
        bool lowerEnabled;
        bool lowerTakes;
        bool paused;
        std::size_t upperSees, lowerSees;
        bool sceneSees;
    };
    // The exclusive case has an upper probe that does not take the touch, and still neither the
    // lower probe nor the scene sees it. In the switched-off case the touch goes past the lower
    // probe and reaches the scene.
    const Case cases[] = {
        {"the first that takes it stops it", false, true, true, true, false, 1, 0, false},
        {"the lower one takes it", false, false, true, true, false, 1, 1, false},
        {"an exclusive process takes every touch", true, false, true, true, false, 1, 0, false},
        {"a switched-off process is passed over", false, false, false, true, false, 1, 0, true},
        {"a paused pool drops touches", false, false, true, false, true, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gfx::RefPtr<RecordingScene> scene = RecordingScene::make(log);
        useScene(*scene);
        TouchProbe* lower = addProbe(6, GameCommandProcess::kFlagNone, c.lowerTakes);
        lower->enabled = c.lowerEnabled;
        // The tutorial's place: kind 0x40014, importance 9.
        TouchProbe* upper = addProbe(9, c.upperExclusive ? GameCommandProcess::kFlagExclusive : 1, c.upperTakes);
        if (c.paused) {
            sendPoolCode(GameCommandPool::kPauseCode);
            step();
        }
        // Throws away events logged while the case was being set up, so only those caused by the
        // touches are counted.
        takeEvents();
        touchProcess()->touchesBegan({at(1, {5, 5})});
        touchProcess()->touchesEnded({at(1, {5, 5})});
        step(3);
        // Each case sends a began and an ended touch, so whoever sees the touch sees two events.
        EXPECT_EQ(upper->seen.size(), 2 * c.upperSees);
        EXPECT_EQ(lower->seen.size(), 2 * c.lowerSees);
        EXPECT_EQ(sceneEvents().size(), c.sceneSees ? 2u : 0u);
        // Clears this case's probes and scene before the next one begins, while the scene is still
        // held. The framework calls it once more after the test, so it must stand being run twice.
        TearDown();
    }
}

TEST_F(TouchRoadTest, WithoutASceneAnUnconsumedTouchGoesBackToTheStore)
{
    const int storeBefore = SubjectInfoPool::getPointer()->getRecycledFreeCount(SI_TouchInfo::kKind);
    touchProcess()->touchesBegan({at(1, {5, 5})});
    touchProcess()->touchesEnded({at(1, {5, 5})});
    // With no probe and no scene, nobody takes the two messages, yet the store must be back at its
    // earlier count.
    step(3);
    EXPECT_EQ(SubjectInfoPool::getPointer()->getRecycledFreeCount(SI_TouchInfo::kKind), storeBefore);
}

TEST(TouchInfoTest, WorldPointsUseTheReceiversOffsetAndScale)
{
    struct Case {
        float scale, xOffset, yOffset;
        float x, y;
        int worldX, worldY;
    };
    // The offset is subtracted first and the result divided by the scale: (100 - 20) / 2 gives 40,
    // and (3 + 4) / 0.5 gives 14. Fractions are dropped, so 10.7 becomes 10.
    const Case cases[] = {
        {1, 0, 0, 100, 50, 100, 50},
        {1, 0, 0, 10.7f, 3.2f, 10, 3},
        {2, 20, 10, 100, 50, 40, 20},
        {1, 10, 10, 5, 5, -5, -5},
        {0.5f, -4, 0, 3, 1, 14, 2},
    };
    for (const Case& c : cases) {
        SI_TouchInfo touch(0);
        touch.scale = c.scale;
        touch.xOffset = c.xOffset;
        touch.yOffset = c.yOffset;
        const SI_TouchInfo::WorldPoint world = touch.makeWorldPoint(c.x, c.y);
        EXPECT_EQ(world.x, c.worldX) << c.x;
        EXPECT_EQ(world.y, c.worldY) << c.y;
    }
}

TEST(TouchInfoTest, ACopyTakesThePointsOverAndConsumingOrResettingDropsThem)
{
    SI_TouchInfo first(0);
    first.phase = SI_TouchInfo::kMultiBegan;
    first.multiTouch = std::make_unique<GfxMultiTouchInfo>();
    first.multiTouch->insertData(101, new GfxSingleTouchInfo());
    SI_TouchInfo copy(0);
    // The points move from one message to the other instead of being duplicated, so the source
    // ends up with none and they keep a single owner.
    copy.fromClone(&first);
    EXPECT_EQ(copy.phase, SI_TouchInfo::kMultiBegan);
    ASSERT_NE(copy.multiTouch, nullptr);
    EXPECT_EQ(copy.multiTouch->size(), 1u);
    EXPECT_EQ(first.multiTouch, nullptr);

    // Processing marks the message as handled and lets go of its points at once.
    copy.processMsg();
    EXPECT_TRUE(copy.handled);
    EXPECT_EQ(copy.multiTouch, nullptr);

    first.singleTouch = std::make_unique<GfxSingleTouchInfo>();
    first.scale = 2;
    // The reset has to clear points, phase and scale, or a reused message would carry over the
    // values of an earlier touch.
    first.initSubjectInfo();
    EXPECT_EQ(first.singleTouch, nullptr);
    EXPECT_EQ(first.phase, SI_TouchInfo::kPhaseNone);
    EXPECT_EQ(first.scale, 1.0f);
}

TEST_F(TouchRoadTest, TheTouchObserverKeepsTheScreenOffsets)
{
    add({"p"});
    auto* screen = messageCast<SI_ScreenInfo>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_ScreenInfo::kKind, 0));
    ASSERT_NE(screen, nullptr);
    // The message already carries the size set by useScreen when the pool makes it. Only the
    // offsets are filled in here.
    EXPECT_EQ(screen->windowWidth, 320);
    EXPECT_EQ(screen->windowHeight, 568);
    screen->xOffset = -40;
    screen->yOffset = 12;
    commandPool()->addSubjectInfo(screen);
    step();
    EXPECT_EQ(touchProcess()->getScreenXOffset(), -40);
    EXPECT_EQ(touchProcess()->getScreenYOffset(), 12);
    EXPECT_THAT(only(takeEvents(), ":message11"), IsEmpty()) << "taken by the touch observer";
}

TEST_F(TouchRoadTest, TouchIdentifiersStartAt101)
{
    // A new process is needed, because the one in the pool may already have given out identifiers.
    auto* fresh = new TouchProcess();
    EXPECT_EQ(fresh->makeID(), 101);
    EXPECT_EQ(fresh->makeID(), 102);
    // The process is reference counted, so it is released by dropping the reference and not with
    // delete.
    fresh->dropReference();
}

} // namespace
} // namespace qv::test
