/*
 * Drives the director frame by frame and checks what can be observed: log entries, recorded draws,
 * cached textures and converted coordinates. A scene change is a request that the next frame
 * carries out, so a test that wants a scene in place steps one frame first and clears the log
 * before the change it studies. Scenes, delegates and actions write to one log, which makes their
 * order comparable. Time comes only from the step given to each frame, so 30 frames of 1/60 s are
 * always half a second.
 */
#include "Engine/Director/Director.h"

#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Base/Updatable.h"
#include "Engine/Director/KeypadDelegate.h"
#include "Engine/Director/KeypadDispatcher.h"
#include "Engine/Director/Services.h"
#include "Engine/Director/TouchDelegate.h"
#include "Engine/Director/TouchDispatcher.h"
#include "Engine/Director/TransitionFade.h"
#include "Engine/Director/TransitionFlip.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Resources/Image.h"
#include "EngineTest.h"
#include "RecordingRenderer.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace gfx {
namespace {

using test::EngineTest;

// A scene that writes its life cycle into a shared log and reports its deletion.
class LoggingScene : public Scene {
public:
    // The scene is autoreleased, so the caller owns nothing: unless the director or a transition
    // keeps it, a pool drain frees it. A non-null deleted must outlive the scene, since the
    // destructor writes through it.
    static LoggingScene* create(std::string name, std::vector<std::string>* log, bool* deleted = nullptr)
    {
        auto* scene = new LoggingScene(std::move(name), log, deleted);
        scene->autorelease();
        return scene;
    }

    void onEnter() override
    {
        mLog->push_back(mName + " enter");
        Scene::onEnter();
    }
    void onExit() override
    {
        Scene::onExit();
        mLog->push_back(mName + " exit");
    }
    void onTransitionFinished() override { mLog->push_back(mName + " finished"); }

private:
    LoggingScene(std::string name, std::vector<std::string>* log, bool* deleted)
        : mName(std::move(name)), mLog(log), mDeleted(deleted)
    {
    }
    ~LoggingScene() override
    {
        if (mDeleted != nullptr) {
            *mDeleted = true;
        }
    }

    std::string mName;
    std::vector<std::string>* mLog;
    bool* mDeleted;
};

class DirectorTest : public EngineTest {
protected:
    // The scenes still running exit into the log, so the director goes before it.
    ~DirectorTest() override { Director::destroyInstance(); }

    std::vector<std::string> log;
};

TEST_F(DirectorTest, AFrameStepsActionsThenUpdatesThenDrainsThePoolThenDraws)
{
    // Writes to the log when the pool frees it.
    class Autoreleased : public Ref {
    public:
        explicit Autoreleased(std::vector<std::string>* log) : mLog(log) {}
        ~Autoreleased() override { mLog->push_back("pool drained"); }
        std::vector<std::string>* mLog;
    };
    class Pool : public Updatable {
    public:
        explicit Pool(std::vector<std::string>* log) : mLog(log) {}
        void update(float) override
        {
            // The object made next is owned by the pool alone, so its destructor marks the moment
            // of the drain.
            mLog->push_back("update");
            (new Autoreleased(mLog))->autorelease();
        }
        std::vector<std::string>* mLog;
    };
    class DrawLogger : public test::RecordingRenderer {
    public:
        explicit DrawLogger(std::vector<std::string>* log) : mLog(log) {}
        void beginFrame(Color4B clear) override
        {
            mLog->push_back("draw");
            RecordingRenderer::beginFrame(clear);
        }
        std::vector<std::string>* mLog;
    };

    Pool pool(&log);
    DrawLogger renderer(&log);
    director->setRenderer(&renderer);
    director->getScheduler()->scheduleUpdate(&pool);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    stepFrames(1);
    log.clear();
    scene->runAction(CallFunc::create([this] { log.push_back("action"); }));
    // Queued after the action was added, yet it runs first: the queue is emptied before actions
    // are stepped.
    director->runOnMainThread([this] { log.push_back("queued"); });
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"queued", "action", "update", "pool drained", "draw"}));
    // The renderer is a local and is gone before the fixture destroys the director, which must not
    // be left holding its address.
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, TheFirstSceneEntersAndHearsItsTransitionFinishedAtOnce)
{
    director->runWithScene(LoggingScene::create("logo", &log));
    EXPECT_EQ(director->getRunningScene(), nullptr) << "it takes effect with the frame";
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"logo enter", "logo finished"}));
    EXPECT_TRUE(director->getRunningScene()->isRunning());
}

TEST_F(DirectorTest, WithoutATransitionTheNewSceneEntersBeforeTheOldOneExits)
{
    bool oldDeleted = false;
    director->runWithScene(LoggingScene::create("logo", &log, &oldDeleted));
    stepFrames(1);
    log.clear();
    // One frame is enough for the whole change, the deletion included: the pool let go of logo in
    // an earlier frame, so nothing holds it once it has exited.
    director->replaceScene(LoggingScene::create("menu", &log));
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"menu enter", "logo exit", "menu finished"}));
    EXPECT_TRUE(oldDeleted);
}

// One kind of transition: wrap gets the scene to be entered and returns the transition scene
// around it, which is what replaceScene receives.
struct TransitionCase {
    const char* name;
    std::function<Scene*(Scene*)> wrap;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const TransitionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DirectorTransitionTest : public DirectorTest, public ::testing::WithParamInterface<TransitionCase> {};

// The first frame makes the switch and counts no time, so a 0.5 s transition takes 1 + 30 frames
// at 1/60 s. After 1 + 29 it stands at 0.483 s and both scenes still run; one more frame brings
// the old scene's exit and the finish.
TEST_P(DirectorTransitionTest, TheNewSceneIsCurrentWhileTheOldOneStillRunsForHalfASecond)
{
    director->runWithScene(LoggingScene::create("menu", &log));
    stepFrames(1);
    log.clear();
    Scene* next = LoggingScene::create("stage", &log);
    director->replaceScene(GetParam().wrap(next));
    stepFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{"stage enter"});
    EXPECT_TRUE(director->isInTransition());
    EXPECT_TRUE(next->isRunning());

    stepFrames(29);
    EXPECT_EQ(log, std::vector<std::string>{"stage enter"});
    stepFrames(1); // 0.5 s after the transition began
    EXPECT_EQ(log, (std::vector<std::string>{"stage enter", "menu exit", "stage finished"}));
    EXPECT_EQ(director->getRunningScene(), next);
    EXPECT_FALSE(director->isInTransition());
}

// The last argument turns a case's name into the test's suffix, so names must be unique and
// consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DirectorTransitionTest,
    ::testing::Values(
        TransitionCase{"Fade", [](Scene* s) { return TransitionFade::create(0.5f, s); }},
        TransitionCase{"FlipY", [](Scene* s) { return TransitionFlip::create(0.5f, s, TransitionFlip::Axis::Vertical); }},
        TransitionCase{"FlipX", [](Scene* s) { return TransitionFlip::create(0.5f, s, TransitionFlip::Axis::Horizontal); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, OfTwoReplacementsInOneFrameTheSecondWinsAndTheFirstNeverEnters)
{
    director->runWithScene(LoggingScene::create("logo", &log));
    stepFrames(1);
    log.clear();
    bool firstDeleted = false;
    // The fade and the scene inside it are still pending when the second request replaces them.
    // The inner scene never enters, and letting go of the fade frees it within the same frame.
    director->replaceScene(TransitionFade::create(0.5f, LoggingScene::create("first", &log, &firstDeleted)));
    director->replaceScene(LoggingScene::create("second", &log));
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"second enter", "logo exit", "second finished"}));
    EXPECT_TRUE(firstDeleted);
}

TEST_F(DirectorTest, AReplacementDuringATransitionCutsItShort)
{
    director->runWithScene(LoggingScene::create("a", &log));
    stepFrames(1);
    director->replaceScene(TransitionFade::create(0.5f, LoggingScene::create("b", &log)));
    // The first of these frames makes the switch, so the fade is at 9/60 = 0.15 s of its 0.5 s and
    // a is still running.
    stepFrames(10);
    log.clear();
    // The fade is ended first, which makes a exit; after that b and c follow the usual order of a
    // change without a transition.
    director->replaceScene(LoggingScene::create("c", &log));
    stepFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a exit", "c enter", "b exit", "c finished"}))
        << "b was cut short: it never hears that its transition finished";
    EXPECT_EQ(director->getRunningScene()->isRunning(), true);
}

// A texture stays as long as something besides the cache holds it, here a sprite or a RefPtr. The
// others are dropped when a scene exits, not at every frame.
TEST_F(DirectorTest, TexturesOnlyTheCacheHoldsGoOnceASceneHasExited)
{
    test::TempFolder root;
    director->setServices(Services::create(root.path(), root.path("writable")));
    TextureCache& textures = *director->getServices()->textureCache;
    // Ignores the returned texture, so the cache is its one holder.
    auto cacheOnly = [&](const std::string& key) { textures.addImage(Image::filled(2, 2, 0), key); };

    Scene* menu = Scene::create();
    menu->addChild(Sprite::createWithTexture(textures.addImage(Image::filled(2, 2, 0), "menu-picture")));
    director->runWithScene(menu);
    cacheOnly("loaded-for-later");
    stepFrames(3);
    EXPECT_NE(textures.getTextureForKey("loaded-for-later"), nullptr) << "no scene has exited yet";

    // The menu's picture stays while the menu is drawn under the transition, and goes with it.
    Scene* battle = Scene::create();
    const RefPtr<Texture> held(textures.addImage(Image::filled(2, 2, 0), "held-by-the-game"));
    director->replaceScene(TransitionFade::create(0.5f, battle));
    stepFrames(10);
    EXPECT_NE(textures.getTextureForKey("menu-picture"), nullptr);
    // Rounds to 30 frames, 40 in all with the ten before, which is past the 31 that the fade
    // needs.
    stepSeconds(0.5);
    ASSERT_EQ(director->getRunningScene(), battle);
    EXPECT_EQ(textures.getTextureForKey("menu-picture"), nullptr);
    EXPECT_EQ(textures.getTextureForKey("loaded-for-later"), nullptr);
    EXPECT_EQ(textures.getTextureForKey("held-by-the-game"), held.get());

    // A change without a transition lets the old scene's pictures go in the same frame.
    battle->addChild(Sprite::createWithTexture(textures.addImage(Image::filled(2, 2, 0), "battle-picture")));
    director->replaceScene(Scene::create());
    stepFrames(1);
    EXPECT_EQ(textures.getTextureForKey("battle-picture"), nullptr);
    EXPECT_EQ(textures.size(), 1u);
}

TEST_F(DirectorTest, TexturesOnlyTheCacheHoldsGoAtTheEndOfTheFrameTheyAreAskedToGoIn)
{
    test::TempFolder root;
    director->setServices(Services::create(root.path(), root.path("writable")));
    TextureCache& textures = *director->getServices()->textureCache;
    director->runWithScene(Scene::create());
    textures.addImage(Image::filled(2, 2, 0), "left-by-a-screen");
    const RefPtr<Texture> held(textures.addImage(Image::filled(2, 2, 0), "still-shown"));
    stepFrames(2);
    // Entering a first scene and running two frames drop nothing, so the loss checked below comes
    // from the request alone.
    ASSERT_EQ(textures.size(), 2u);

    // Leaves a request that the next frame carries out, with no scene change needed.
    Director::releaseUnusedTexturesAfterFrame();
    stepFrames(1);
    EXPECT_EQ(textures.getTextureForKey("left-by-a-screen"), nullptr);
    EXPECT_EQ(textures.getTextureForKey("still-shown"), held.get());

    // Asked once, done once: what is added later stays until the next request.
    textures.addImage(Image::filled(2, 2, 0), "loaded-later");
    stepFrames(2);
    EXPECT_NE(textures.getTextureForKey("loaded-later"), nullptr);
}

TEST_F(DirectorTest, PauseHoldsActionsAndUpdatesButKeepsDrawingAndResumesWithAZeroStep)
{
    test::RecordingRenderer renderer;
    director->setRenderer(&renderer);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    stepFrames(1);
    Node* mover = Node::create();
    scene->addChild(mover);
    mover->runAction(MoveBy::create(1, Point(60, 0)));

    director->pause();
    const int drawn = renderer.frames;
    stepFrames(30);
    EXPECT_EQ(mover->getPosition().x, 0);
    EXPECT_EQ(renderer.frames, drawn + 30);

    director->resume();
    // The first frame after resume counts as zero whatever step it is given. With the 100 s taken
    // at face value the one-second move would jump to its end at 60.
    stepFrames(1, 100.0f); // the time spent in the background
    EXPECT_EQ(mover->getPosition().x, 0);
    // These are 0.5 s of the one-second move, so the node covers half of its 60 points.
    stepFrames(30);
    EXPECT_NEAR(mover->getPosition().x, 30, 1e-3);
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, EndIsObservableAndStopsTheFrames)
{
    Node* node = Node::create();
    // No scene holds this node, so the test enters it by hand, and exits and cleans it up by hand
    // at the end.
    node->onEnter();
    node->runAction(MoveBy::create(1, Point(60, 0)));
    director->end();
    EXPECT_TRUE(director->isEnded());
    // With frames still going on, the node would stand at 30 after these; once ended, the director
    // no longer steps the action.
    stepFrames(30);
    EXPECT_EQ(node->getPosition().x, 0);
    node->onExit();
    node->cleanup();
}

TEST_F(DirectorTest, DestroyingTheDirectorExitsTheRunningScene)
{
    bool deleted = false;
    director->runWithScene(LoggingScene::create("menu", &log, &deleted));
    stepFrames(1);
    // The fixture's pointer is stale from here until getInstance sets it to a new director, which
    // the fixture's destructors then destroy.
    Director::destroyInstance();
    EXPECT_EQ(log, (std::vector<std::string>{"menu enter", "menu finished", "menu exit"}));
    EXPECT_TRUE(deleted);
    director = Director::getInstance();
}

// framePixel and designPoint are the same spot in two systems: pixels count down from the frame's
// top left, design points count up from the bottom left. In SameSize the pixel (10, 20) of a frame
// 480 high is the point (10, 480 - 20) = (10, 460).
struct ViewCase {
    const char* name;
    Size frame;
    Size design;
    Point framePixel;
    Point designPoint;
};

void PrintTo(const ViewCase& c, std::ostream* os)
{
    *os << c.name;
}

class DirectorViewTest : public DirectorTest, public ::testing::WithParamInterface<ViewCase> {};

// Both directions are checked with the same pair, so each conversion must undo the other. The
// window size stays the full design size even where part of it is cut off.
TEST_P(DirectorViewTest, FramePixelsMapToDesignPointsAndBack)
{
    const ViewCase& c = GetParam();
    director->setFrameSize(c.frame);
    director->setDesignResolutionSize(c.design, ResolutionPolicy::NoBorder);
    const Point design = director->convertFrameToDesign(c.framePixel);
    EXPECT_NEAR(design.x, c.designPoint.x, 1e-2);
    EXPECT_NEAR(design.y, c.designPoint.y, 1e-2);
    const Point frame = director->convertDesignToFrame(c.designPoint);
    EXPECT_NEAR(frame.x, c.framePixel.x, 1e-2);
    EXPECT_NEAR(frame.y, c.framePixel.y, 1e-2);
    EXPECT_EQ(director->getWinSize(), c.design);
}

// NoBorder takes the larger of the two ratios. For 1080 x 1920 and 360 x 568 these are 3 and 3.38;
// at 3.38 half the frame's width, 540 pixels, covers 159.75 points, so the left edge shows x = 180
// - 159.75 = 20.25 and what lies left of it is off screen.
INSTANTIATE_TEST_SUITE_P(
    Frames, DirectorViewTest,
    ::testing::Values(
        // Scale 2 exactly: the top left pixel is the canvas's top left corner.
        ViewCase{"DoubleTopLeft", {768, 1136}, {384, 568}, {0, 0}, {0, 568}},
        ViewCase{"DoubleBottomRight", {768, 1136}, {384, 568}, {768, 1136}, {384, 0}},
        ViewCase{"SameSize", {320, 480}, {320, 480}, {10, 20}, {10, 460}},
        // 1080 x 1920 with a 360 x 568 canvas: scale 1920/568 fills the height, the sides are cut.
        ViewCase{"FillsWithoutBordersCentre", {1080, 1920}, {360, 568}, {540, 960}, {180, 284}},
        ViewCase{"FillsWithoutBordersCutSide", {1080, 1920}, {360, 568}, {0, 1920},
                 {180 - 540 * 568.0f / 1920, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DirectorTest, WindowSizeIsTheDesignSizeAndPixelsFollowTheContentScale)
{
    director->setFrameSize(Size(768, 1136));
    EXPECT_EQ(director->getWinSize(), Size(768, 1136)) << "one point per pixel until a design size is set";
    director->setDesignResolutionSize(Size(384, 568), ResolutionPolicy::NoBorder);
    // Changes only the size in pixels, to 384 x 2 by 568 x 2. The size in points and the frame
    // size stay as they were.
    director->setContentScaleFactor(2);
    EXPECT_EQ(director->getWinSize(), Size(384, 568));
    EXPECT_EQ(director->getWinSizeInPixels(), Size(768, 1136));
    EXPECT_EQ(director->getFrameSize(), Size(768, 1136));
    EXPECT_EQ(Scene::create()->getContentSize(), Size(384, 568));
}

// A standard delegate that records the design points of the touches it gets.
class TouchLog : public TouchDelegate {
public:
    void touchesBegan(const TouchSet& touches) override { record("began", touches); }
    void touchesMoved(const TouchSet& touches) override { record("moved", touches); }
    void touchesEnded(const TouchSet& touches) override { record("ended", touches); }
    void touchesCancelled(const TouchSet& touches) override { record("cancelled", touches); }

    // events and locations grow together, one entry per touch, so equal indexes belong to the same
    // touch.
    std::vector<std::string> events;
    std::vector<Point> locations;

private:
    void record(const char* phase, const TouchSet& touches)
    {
        for (const Touch& touch : touches) {
            events.push_back(std::string(phase) + " " + std::to_string(touch.id));
            locations.push_back(touch.location);
        }
    }
};

TEST_F(DirectorTest, TouchesArriveInDesignPointsAndThoseBegunDuringATransitionAreIgnored)
{
    director->setFrameSize(Size(768, 1136));
    director->setDesignResolutionSize(Size(384, 568), ResolutionPolicy::NoBorder);
    TouchLog touches;
    director->getTouchDispatcher()->addStandardDelegate(&touches, 0);

    director->handleTouchesBegan({{1, Point(100, 1136)}});
    director->handleTouchesEnded({{1, Point(100, 1136)}});
    EXPECT_EQ(touches.events, (std::vector<std::string>{"began 1", "ended 1"}));
    // The scale is 2 and y is turned over: (100, 1136) becomes (100 / 2, 568 - 1136 / 2) = (50,
    // 0).
    EXPECT_EQ(touches.locations.front(), Point(50, 0));

    director->runWithScene(TransitionFade::create(0.5f, Scene::create()));
    stepFrames(1);
    director->handleTouchesBegan({{2, Point(10, 10)}});
    // The fade is over after these frames, yet touch 2 stays ignored: what counts is whether a
    // transition was running when the touch began.
    stepFrames(30);
    director->handleTouchesEnded({{2, Point(10, 10)}});
    EXPECT_EQ(touches.events.size(), 2u) << "the touch begun during the fade reached nobody, end included";
}

TEST_F(DirectorTest, KeysReachEveryKeypadDelegateInRegistrationOrder)
{
    class KeyLog : public KeypadDelegate {
    public:
        KeyLog(std::string name, std::vector<std::string>* log) : mName(std::move(name)), mLog(log) {}
        void onBackKey() override { mLog->push_back(mName + " back"); }
        std::string mName;
        std::vector<std::string>* mLog;
    };
    KeyLog scene("scene", &log);
    KeyLog screen("screen", &log);
    {
        // Registered and destroyed before a key arrives: the dispatcher must not call it, and the
        // log must hold no entry from it.
        KeyLog gone("gone", &log);
        director->getKeypadDispatcher()->addDelegate(&gone);
    }
    director->getKeypadDispatcher()->addDelegate(&scene);
    director->getKeypadDispatcher()->addDelegate(&screen);
    director->handleBackKey();
    director->handleMenuKey(); // nobody listens: nothing happens
    director->getKeypadDispatcher()->removeDelegate(&scene);
    director->handleBackKey();
    EXPECT_EQ(log, (std::vector<std::string>{"scene back", "screen back", "screen back"}));
}

TEST_F(DirectorTest, TheFadeDarkensToBlackAtItsMiddle)
{
    test::RecordingRenderer renderer;
    director->setRenderer(&renderer);
    Scene* first = Scene::create();
    first->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    director->runWithScene(first);
    stepFrames(1);
    director->replaceScene(TransitionFade::create(0.5f, Scene::create()));
    stepFrames(1);  // switched: nothing has passed yet
    // The black rises for half of the 0.5 s, which is 15 frames. After 8 of them its alpha is 255
    // x 8 / 15 = 136, and after 15 it is 255.
    stepFrames(8);  // about a quarter through
    ASSERT_EQ(renderer.draws.size(), 2u);
    EXPECT_EQ(renderer.draws[0].quad.bottomLeft.color, (Color4B{255, 0, 0, 255})) << "the old scene, below";
    EXPECT_NEAR(renderer.draws[1].quad.bottomLeft.color.a, 255 * 8 / 15.0, 2) << "black, half way up";
    stepFrames(7); // the middle: all black over the old scene
    EXPECT_EQ(renderer.draws.back().quad.bottomLeft.color, (Color4B{0, 0, 0, 255}));
    director->setRenderer(nullptr);
}

TEST_F(DirectorTest, TheFlipNarrowsTheOldSceneAndWidensTheNewOne)
{
    test::RecordingRenderer renderer;
    director->setFrameSize(Size(384, 568));
    director->setDesignResolutionSize(Size(384, 568), ResolutionPolicy::NoBorder);
    director->setRenderer(&renderer);
    Scene* first = Scene::create();
    first->addChild(LayerColor::create(Color4B(255, 0, 0, 255)));
    director->runWithScene(first);
    stepFrames(1);
    Scene* second = Scene::create();
    second->addChild(LayerColor::create(Color4B(0, 0, 255, 255)));
    director->replaceScene(TransitionFlip::create(0.5f, second, TransitionFlip::Axis::Vertical));
    stepFrames(1);
    // Each card has half the time: the old one turns from 0 to 90 degrees in 15 frames, so after
    // 10 it is at 60, and cos 60 = 0.5. The width is then 384 x 0.5 = 192 and the left edge (384 -
    // 192) / 2 = 96.
    stepFrames(10); // a third of the way: the old card turned by 60 degrees shows half its width
    ASSERT_EQ(renderer.draws.size(), 1u);
    const Quad& quad = renderer.draws[0].quad;
    EXPECT_EQ(quad.bottomLeft.color.r, 255);
    EXPECT_NEAR(quad.bottomRight.position.x - quad.bottomLeft.position.x, 384 * 0.5, 1);
    EXPECT_NEAR(quad.bottomLeft.position.x, 96, 1) << "narrowed about the centre";
    EXPECT_NEAR(quad.topLeft.position.y - quad.bottomLeft.position.y, 568, 1e-3);
    // Five frames into the second half, the new card has turned from 90 back to 60 degrees.
    stepFrames(10); // two thirds: the new card, half wide
    EXPECT_EQ(renderer.draws[0].quad.bottomLeft.color.b, 255);
    director->setRenderer(nullptr);
}

} // namespace
} // namespace gfx
