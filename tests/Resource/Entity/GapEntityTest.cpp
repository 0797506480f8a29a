/*
 * Checks how an entity made of several animations advances them, measures its draw area and
 * answers touches. Small animations of picture-less places are built in code, and their frame
 * indexes are read after steps of 0.06 s. With no choice made the animations run together; a
 * chosen index restricts both playing and the draw area.
 */
#include "EntityTestSupport.h"

#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Gap/GapEntity.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// An animation of `frames` empty frames of 0.05 s, its one place at (x, 0).
AnimationEntity* animationOf(int frames, float x)
{
    AnimationEntity* animation = AnimationEntity::create();
    for (int i = 0; i < frames; ++i) {
        auto* frame = new TimeLine();
        frame->duration = 0.05f;
        NormalEntity* place = NormalEntity::create();
        place->setLocalPosition(x, 0);
        frame->addEntity(place);
        animation->addTimeLine(frame);
    }
    return animation;
}

GapEntity* twoAnimations()
{
    GapEntity* gap = GapEntity::create();
    gap->addAnimation(animationOf(3, -10));
    gap->addAnimation(animationOf(2, 30));
    return gap;
}

TEST(GapEntityTest, EveryAnimationPlaysUnlessOneIsChosen)
{
    GapEntity* gap = twoAnimations();
    // 0.06 s passes one frame of 0.05 s, so both go from frame 0 to 1.
    gap->update(0.06f);
    EXPECT_EQ(gap->getAnimation(0)->getFrameIndex(), 1);
    EXPECT_EQ(gap->getAnimation(1)->getFrameIndex(), 1);
    EXPECT_EQ(gap->getDrawArea().x1, -10);
    EXPECT_EQ(gap->getDrawArea().x2, 30) << "the union of both animations";

    gap->setCurrentAnimation(1);
    // Choosing does not rewind: animation 1 was at the last of its two frames and wraps to 0.
    gap->update(0.06f);
    EXPECT_EQ(gap->getAnimation(0)->getFrameIndex(), 1) << "not the chosen one";
    EXPECT_EQ(gap->getAnimation(1)->getFrameIndex(), 0);
    EXPECT_EQ(gap->getDrawArea().x1, 30);

    gap->setCurrentAnimation(7);
    gap->update(0.06f);
    EXPECT_EQ(gap->getAnimation(1)->getFrameIndex(), 0) << "an index with no animation plays none";

    // Rewinds animation 0 too, though the chosen index matches none.
    gap->frameInit();
    EXPECT_EQ(gap->getAnimation(0)->getFrameIndex(), 0);
}

TEST(GapEntityTest, ItTakesEveryTouchAndPassesColourAndOpacityOn)
{
    GapEntity* gap = twoAnimations();
    EXPECT_TRUE(gap->beginTouch(nullptr));
    EXPECT_TRUE(gap->moveTouch(nullptr));
    EXPECT_TRUE(gap->endTouch(nullptr));
    EXPECT_TRUE(gap->beginMultiTouch(nullptr));
    EXPECT_TRUE(gap->moveMultiTouch(nullptr));
    EXPECT_TRUE(gap->endMultiTouch(nullptr));

    gap->setOpacity(90);
    gap->setColor({10, 20, 30});
    // Added after the colour and opacity were set, so it has to take them over on joining.
    gap->addAnimation(animationOf(1, 0));
    for (int i = 0; i < gap->getAnimationCount(); ++i) {
        EXPECT_EQ(gap->getAnimation(i)->getOpacity(), 90) << "animation " << i;
        EXPECT_EQ(gap->getAnimation(i)->getColor().g, 20) << "animation " << i;
    }
}

} // namespace
} // namespace qv::test
