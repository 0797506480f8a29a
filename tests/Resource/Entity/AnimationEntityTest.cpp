/*
 * Checks how an animation entity steps through its time lines and when it calls its frame and loop
 * callbacks. The tests build two-frame animations with equal durations and call update with fixed
 * times, so frame changes can be counted exactly. The callbacks are functors made from plain
 * functions that receive their counter or state as a void pointer.
 */
#include "EntityTestSupport.h"

#include "Kernel/RegistryCallFunctor.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/NormalEntity.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

void count(void* counter, void*)
{
    ++*static_cast<int*>(counter);
}

// The functor gets the counter's address, so the int has to outlive any update that may call it.
RegistryCallFunctor* counting(int& counter)
{
    return RegistryCallFunctor::createFunctor(&counter, nullptr, &count);
}

AnimationEntity* twoFrames(float duration)
{
    AnimationEntity* animation = AnimationEntity::create();
    for (int i = 0; i < 2; ++i) {
        auto* frame = new TimeLine();
        frame->duration = duration;
        frame->addEntity(NormalEntity::create());
        animation->addTimeLine(frame);
    }
    return animation;
}

TEST(AnimationEntityTest, FramesAdvanceWithTheRemainderDroppedAndStopOnTheLastOnce)
{
    AnimationEntity* animation = twoFrames(0.1f);
    animation->setOnce(true);
    int frameChanges = 0;
    int loopEnds = 0;
    animation->setFrameCallback(counting(frameChanges));
    animation->setLoopCallback(counting(loopEnds));

    std::vector<int> frames;
    std::vector<bool> finished;
    // Four updates of 0.03 reach 0.12, past the 0.1 of a frame, and the extra 0.02 is dropped, so
    // the second frame needs four more and ends on the 8th. Carried over, it would end on the 7th,
    // at 0.02 + 3 * 0.03 = 0.11.
    for (int update = 1; update <= 10; ++update) {
        animation->update(0.03f);
        frames.push_back(animation->getFrameIndex());
        finished.push_back(animation->isFinished());
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 1, 1, 1})) << "frame 1 from the 4th update";
    EXPECT_EQ(finished, (std::vector<bool>{false, false, false, false, false, false, false, true, true, true}))
        << "finished on the 8th update";
    // The index changes once, yet the callback runs twice: the end of the last frame counts too.
    EXPECT_EQ(frameChanges, 2);
    EXPECT_EQ(loopEnds, 1);
    EXPECT_EQ(animation->getLoopCount(), 1);

    animation->frameInit();
    EXPECT_EQ(animation->getFrameIndex(), 0);
    EXPECT_FALSE(animation->isFinished());
    EXPECT_FALSE(animation->isOnce());
}

TEST(AnimationEntityTest, WithoutOnceItLoopsAndAnEmptyAnimationDoesNothing)
{
    AnimationEntity* animation = twoFrames(0.05f);
    int loopEnds = 0;
    animation->setLoopCallback(counting(loopEnds));
    // Each 0.06 exceeds the 0.05 of a frame, so nine updates end nine frames: four loops of two
    // and one frame over.
    for (int update = 0; update < 9; ++update) {
        animation->update(0.06f);
    }
    EXPECT_EQ(loopEnds, 4);
    EXPECT_FALSE(animation->isFinished());

    AnimationEntity* empty = AnimationEntity::create();
    empty->update(1.0f);
    EXPECT_EQ(empty->getFrameIndex(), 0);
    EXPECT_EQ(empty->getCurrentTimeLine(), nullptr);
}

// A frame callback that replaces itself, as a character switching animations from its callback
// does: the running callback must survive its own replacement.
struct Replacer {
    AnimationEntity* animation;
    int calls = 0;
    int replacementCalls = 0;
};

void countReplacement(void* self, void*)
{
    ++static_cast<Replacer*>(self)->replacementCalls;
}

void replaceItself(void* self, void*)
{
    auto* replacer = static_cast<Replacer*>(self);
    ++replacer->calls;
    replacer->animation->setFrameCallback(RegistryCallFunctor::createFunctor(replacer, nullptr, &countReplacement));
}

TEST(AnimationEntityTest, AFrameCallbackMayReplaceItself)
{
    AnimationEntity* animation = twoFrames(0.01f);
    Replacer replacer{animation};
    animation->setFrameCallback(RegistryCallFunctor::createFunctor(&replacer, nullptr, &replaceItself));
    // Each update ends one frame, although 0.02 would cover two of 0.01. The first therefore runs
    // the original callback and the second its replacement.
    animation->update(0.02f);
    animation->update(0.02f);
    EXPECT_EQ(replacer.calls, 1);
    EXPECT_EQ(replacer.replacementCalls, 1);
}

TEST(AnimationEntityTest, ColourAndOpacityReachEveryPictureOfEveryFrame)
{
    AnimationEntity* animation = twoFrames(0.1f);
    animation->setOpacity(40);
    animation->setColor(gfx::Color3B(10, 20, 30));
    // Both frames are checked, so a setter that changed only the current one would fail.
    for (int i = 0; i < animation->getTimeLineCount(); ++i) {
        Entity* picture = animation->getTimeLine(i)->getData(0);
        EXPECT_EQ(picture->getOpacity(), 40);
        EXPECT_EQ(picture->getColor(), gfx::Color3B(10, 20, 30));
    }
}

} // namespace
} // namespace qv::test
