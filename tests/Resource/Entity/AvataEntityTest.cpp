/*
 * Drives a character entity through loading, idle breathing and animation switches, one stepped
 * frame at a time. The fixture writes small pictures to disk, describes the animations by file
 * name and hands the entity to a UI layer through a sender message. A test then calls
 * requestAnimation and steps until isLoaded before it looks at the animations, because they arrive
 * over later frames. Timing checks count steps of 1/60 s, while the count callback tallies how
 * often a functor fires.
 */
#include "LoadingTestSupport.h"

#include "Data/Records/AvataDataInfoCopy.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Layers/LayerUI.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace qv::test {
namespace {

// Fits the functor's two-pointer form: the first pointer given to createFunctor comes back here
// and must point to an int that outlives the functor's last call.
void count(void* counter, void*)
{
    ++*static_cast<int*>(counter);
}

// A character with a one-frame idle and a two-frame attack, shown in a UI layer of the scene.
class AvataEntityTest : public ::testing::Test {
protected:
    AvataEntityTest()
    {
        AvataDataInfo character;
        character.name = "Tester";
        addAnimation(character, "idle", {"tester-idle.png"});
        addAnimation(character, "attack", {"tester-attack-1.png", "tester-attack-2.png"});
        // The entity is built from a raw pointer to this copy, so the fixture owns the copy;
        // members are destroyed after the destructor body, by which time the layers have been
        // cleared.
        data = std::make_unique<AvataDataInfoCopy>(character);
        avatar = AvataEntity::create(data.get());
        layer = LayerUI::create();
        scene()->addLayer(layer);
        auto* sender = new SI_EntitySender(requester.getRegisterID());
        sender->addEntity(avatar);
        sender->addObserveID(kLayerUI);
        scene()->addSubjectInfo(sender);
    }
    ~AvataEntityTest() override
    {
        scene()->clearLayers();
        stepFrame();
        settle();
    }

    static TestScenePool* scene() { return EntityEnvironment::scenePool(); }

    static void addAnimation(AvataDataInfo& character, const std::string& name, const std::vector<std::string>& pictures)
    {
        auto* animation = new AnimationInfo();
        animation->name = name;
        for (const std::string& picture : pictures) {
            TestFolders::get().writePicture("iphonehd/" + picture, 10, 20);
            // 0.1 s a frame is six steps at 60 a second, which the three-frame idle test counts
            // on.
            animation->frames.insertData(new FrameDataInfo(picture, 0.1f));
        }
        character.animations.insertData(name, animation);
    }

    LoadRequester requester;
    std::unique_ptr<AvataDataInfoCopy> data;
    std::unique_ptr<AvataDataInfoCopy> breathingData;   // for a second character a test adds
    AvataEntity* avatar;
    LayerUI* layer;
};

TEST_F(AvataEntityTest, ItLoadsEveryAnimationShowsIdleAndRunsItsReadyCallbackOnce)
{
    int ready = 0;
    avatar->setReadyCallback(RegistryCallFunctor::createFunctor(&ready, nullptr, &count));
    avatar->requestAnimation();
    ASSERT_TRUE(stepFramesUntil([&] { return avatar->isLoaded(); }));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(avatar->getAnimationCount(), 2);
    ASSERT_EQ(avatar->getCurrentAnimation(), avatar->getAnimation("idle"));
    EXPECT_TRUE(avatar->getCurrentAnimation()->isVisible());
    EXPECT_FALSE(avatar->getAnimation("attack")->isVisible());
    auto* picture = static_cast<NormalEntity*>(avatar->getAnimation("attack")->getTimeLine(1)->getData(0));
    EXPECT_TRUE(picture->hasPicture());
    EXPECT_EQ(picture->getAnchorPoint(), gfx::Point(0.5f, 0)) << "standing on its bottom centre";
}

TEST_F(AvataEntityTest, AOneFrameAnimationBreathesEverySecondAfterAShortDelay)
{
    avatar->requestAnimation();
    ASSERT_TRUE(stepFramesUntil([&] { return avatar->isLoaded(); }));
    AnimationEntity* idle = avatar->getCurrentAnimation();
    ASSERT_NE(idle, nullptr);
    int firstShrink = -1;
    int lowest = -1;
    float lowestScale = 1;
    int backAtFull = -1;
    // 90 steps are 1.5 s: room for a start delay under 12 steps and one whole breath of 60.
    for (int frame = 1; frame <= 90; ++frame) {
        stepFrame();
        const float scale = idle->getScaleY();
        if (firstShrink < 0 && scale < 1) {
            firstShrink = frame;
        }
        if (scale < lowestScale) {
            lowestScale = scale;
            lowest = frame;
        }
        // Full scale counts as the way back only after a low point was seen; otherwise the still
        // frames of the start delay would match.
        if (lowest > 0 && backAtFull < 0 && scale == 1) {
            backAtFull = frame;
        }
        EXPECT_EQ(idle->getScaleX(), 1);
    }
    EXPECT_GE(firstShrink, 1);
    EXPECT_LE(firstShrink, 14) << "the start delay is below 0.2 s";
    EXPECT_NEAR(lowestScale, 0.95f, 1e-4);
    ASSERT_GT(backAtFull, lowest);
    // firstShrink is the first step already below full height, so the span can come out a step
    // short: shrinking seen at 11 and full again at 70 give 59 / 60 = 0.983, within the 2.5 steps
    // allowed.
    EXPECT_NEAR((backAtFull - firstShrink) / 60.0, 1.0, 2.5 / 60) << "one breath a second";
}

TEST_F(AvataEntityTest, SwitchingAnimationsPlaysTheNewOneOnceAndStopsTheOld)
{
    avatar->requestAnimation();
    ASSERT_TRUE(stepFramesUntil([&] { return avatar->isLoaded(); }));
    AnimationEntity* idle = avatar->getCurrentAnimation();
    // 20 steps pass the start delay, so idle is caught in mid-breath and the reset of its scale
    // has something to undo.
    stepFrames(20);
    int frames = 0;
    avatar->setCurrentAnimation("attack", RegistryCallFunctor::createFunctor(&frames, nullptr, &count));
    AnimationEntity* attack = avatar->getCurrentAnimation();
    ASSERT_EQ(attack, avatar->getAnimation("attack"));
    EXPECT_FALSE(idle->isVisible());
    EXPECT_EQ(idle->getScaleY(), 1) << "the old animation is reset";
    EXPECT_EQ(idle->getNumberOfRunningActions(), 0u);
    ASSERT_TRUE(stepFramesUntil([&] { return attack->isFinished(); }));
    EXPECT_EQ(attack->getFrameIndex(), 1) << "stops on its last frame";
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(attack->getNumberOfRunningActions(), 0u) << "animations of several frames do not breathe";

    // An unknown name is not ignored: it hides the running animation and leaves none current, so
    // callers must expect a null here.
    avatar->setCurrentAnimation("no-such-animation", nullptr);
    EXPECT_EQ(avatar->getCurrentAnimation(), nullptr);
    EXPECT_FALSE(attack->isVisible());
}

TEST_F(AvataEntityTest, AnIdleOfSeveralFramesRepeatsItsBreathWithoutSquashing)
{
    // The character's idle is drawn as a breath: in, held, out, rest.
    AvataDataInfo breathing;
    breathing.name = "Breather";
    addAnimation(breathing, "idle", {"breather-idle-1.png", "breather-idle-2.png", "breather-idle-3.png"});
    addAnimation(breathing, "attack", {"breather-attack-1.png", "breather-attack-2.png"});
    breathingData = std::make_unique<AvataDataInfoCopy>(breathing);
    AvataEntity* breather = AvataEntity::create(breathingData.get());
    auto* sender = new SI_EntitySender(requester.getRegisterID());
    sender->addEntity(breather);
    sender->addObserveID(kLayerUI);
    scene()->addSubjectInfo(sender);
    breather->requestAnimation();
    ASSERT_TRUE(stepFramesUntil([&] { return breather->isLoaded(); }));
    AnimationEntity* idle = breather->getCurrentAnimation();
    ASSERT_EQ(idle, breather->getAnimation("idle"));

    // Notes a frame index when it differs from the last one noted, so the six steps spent on one
    // frame make one entry and 60 steps make about ten.
    std::vector<int> shown;
    for (int frame = 0; frame < 60; ++frame) {   // 1 s: more than two rounds of 0.3 s
        stepFrame();
        if (shown.empty() || shown.back() != idle->getFrameIndex()) {
            shown.push_back(idle->getFrameIndex());
        }
        EXPECT_EQ(idle->getScaleY(), 1) << "a drawn breath is not squashed as well";
    }
    EXPECT_FALSE(idle->isFinished());
    EXPECT_GE(idle->getLoopCount(), 2);
    // It may start a moment into the breath, then goes round the frames in order.
    ASSERT_GE(shown.size(), 7u);
    // A frame lasts 0.1 s, so a start under 0.2 s in falls on frame 0 or 1.
    EXPECT_LE(shown.front(), 1) << "the start is less than 0.2 s into the breath";
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i], (shown[i - 1] + 1) % 3) << "frame change " << i;
    }
    EXPECT_EQ(idle->getNumberOfRunningActions(), 0u);

    // Any other animation still plays once, and idle repeats again when it comes back.
    breather->setCurrentAnimation("attack", nullptr);
    AnimationEntity* attack = breather->getCurrentAnimation();
    ASSERT_TRUE(stepFramesUntil([&] { return attack->isFinished(); }));
    breather->setCurrentAnimation("idle", nullptr);
    // 40 steps are 0.67 s, more than two rounds of 0.3 s, so an idle that played once would have
    // finished by now.
    stepFrames(40);
    EXPECT_FALSE(idle->isFinished());
    EXPECT_GE(idle->getLoopCount(), 1);
}

} // namespace
} // namespace qv::test
