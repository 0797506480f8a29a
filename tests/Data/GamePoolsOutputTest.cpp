#include "DataPoolFixture.h"

#include "Data/Messages/SI_SoundInfo.h"
#include "Data/Pool/GamePoolsOutput.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/MessageCast.h"
#include "Kernel/Observe.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv::test {
namespace {

// Keeps the sound messages it is handed, as a copy of their switches and their address.
class SoundObserve : public Observe {
public:
    explicit SoundObserve(std::vector<std::pair<const SubjectInfo*, bool>>& seen) : Observe(99), seen(seen) {}
    void processObserve(SubjectInfo* info) override
    {
        if (auto* sound = messageAs<SI_SoundInfo>(info)) {
            seen.emplace_back(info, sound->musicOn);
        }
    }
    int updateObserve(float) override { return 0; }

private:
    std::vector<std::pair<const SubjectInfo*, bool>>& seen;
};

// A stand-in for the scene pool: a per-frame message pool the command pool names as its scene pool.
class SceneStandIn : public GfxSubjectProcess {};

class GamePoolsOutputTest : public DataPoolTest {
protected:
    GamePoolsOutputTest()
    {
        scenes = gfx::RefPtr<SceneStandIn>::adopt(new SceneStandIn);
        GameCommandPool::setScenePool(scenes.get());
        GameCommandPool::getPointer()->attachObserve(99, new SoundObserve(seenByCommands));
        scenes->attachObserve(99, new SoundObserve(seenByScenes));
    }
    ~GamePoolsOutputTest() override
    {
        GameCommandPool::getPointer()->removeObserve(99);
        GameCommandPool::setScenePool(nullptr);
    }
    void passBoth()
    {
        scenes->processSubjectInfo(0);
        GameCommandPool::getPointer()->processSubjectInfo(0);
    }

    gfx::RefPtr<SceneStandIn> scenes;
    std::vector<std::pair<const SubjectInfo*, bool>> seenByCommands;
    std::vector<std::pair<const SubjectInfo*, bool>> seenByScenes;
};

// The answer to a forwarded message reaches both pools, each in a copy it owns; the message
// itself stays with the data pool.
TEST_F(GamePoolsOutputTest, ForwardedAnswerReachesBothPoolsAsCopies)
{
    startPool({eInternalData_SoundInfo});
    SI_SoundInfo question(pool->getRegisterID());
    question.forward = true;
    question.addObserveID(eInternalData_SoundInfo);
    deliver(question);
    EXPECT_TRUE(question.musicOn);
    ASSERT_EQ(output->forwarded, (std::vector<const SubjectInfoRegistry*>{&question}));

    GamePoolsOutput gamePools;
    gamePools.postForwarded(question);
    passBoth();
    ASSERT_EQ(seenByScenes.size(), 1u);
    ASSERT_EQ(seenByCommands.size(), 1u);
    EXPECT_NE(seenByScenes[0].first, &question);
    EXPECT_NE(seenByCommands[0].first, &question);
    EXPECT_TRUE(seenByScenes[0].second);
    EXPECT_TRUE(seenByCommands[0].second);
}

TEST_F(GamePoolsOutputTest, BroadcastsGoToTheirPoolAndAreGivenBackWithoutOne)
{
    GamePoolsOutput gamePools;
    gamePools.postToScenePool(new SI_SoundInfo(0));
    gamePools.postToCommandPool(new SI_SoundInfo(0));
    passBoth();
    EXPECT_EQ(seenByScenes.size(), 1u);
    EXPECT_EQ(seenByCommands.size(), 1u);

    GameCommandPool::setScenePool(nullptr);
    gamePools.postToScenePool(new SI_SoundInfo(0));  // nobody to hear it: given back, not leaked
    passBoth();
    EXPECT_EQ(seenByScenes.size(), 1u);
}

} // namespace
} // namespace qv::test
