// The hint on the whole board, headless: after five idle seconds of a round the two blocks of a
// swap that really matches pulse, a touch takes them back to rest and starts the wait again, and
// the player's switch turns it off.
#include "BoardActionTestSupport.h"

#include "Data/Messages/SI_SoundInfo.h"
#include "Data/Tables/SoundInfo.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Board/BoardPlayer.h"
#include "Scene/Stage/Board/CP_SlotHintControl.h"

#include <algorithm>

namespace qv::test {
namespace {

class SlotHintControlTest : public BoardActionTest {
protected:
    // The quiet board with one way to line up three A along the bottom row, among others.
    inline static const std::vector<std::string> kOneSwapAway = {"AMGSAM", "GSAMGS", "AMGSAM",
                                                                 "GSAMGS", "AMGSAM", "AAMAGS"};

    void startRound(bool hintsOn = true)
    {
        setGuageMaxima({50, 50, 50, 50});
        SI_SoundInfo setting(0);
        setting.write = true;
        setting.musicOn = true;
        setting.effectsOn = true;
        setting.hintsOn = hintsOn;
        InternalDataPool::getPointer()->getGameData(eInternalData_SoundInfo)->processObserve(&setting);
        startBoard();
        hint = findProcess<CP_SlotHintControl>();
        ASSERT_NE(hint, nullptr);
        setLayout(kOneSwapAway);
        roundStart();
        ASSERT_TRUE(runUntilReady());
    }

    // Steps `seconds` of frames; the largest scale any block of `swap` reached meanwhile.
    float stepWatching(float seconds, const SwapMove& swap)
    {
        float largest = 0.0f;
        for (int frame = 0; frame < static_cast<int>(seconds * kFramesPerSecond); ++frame) {
            game->stepFrame();
            for (CP_SlotControl* s : {slot(swap.column, swap.row), slot(swap.toColumn, swap.toRow)}) {
                if (Entity* block = s->getSlotEntity()) {
                    largest = std::max(largest, block->getScaleX());
                }
            }
        }
        return largest;
    }

    CP_SlotHintControl* hint = nullptr;   // owned by the command pool
};

TEST_F(SlotHintControlTest, AfterFiveIdleSecondsTheBlocksOfAMatchingSwapPulseUntilTheBoardIsTouched)
{
    startRound();
    ASSERT_TRUE(game->runUntil([&] { return hint->getShownSwap().has_value(); }, 10 * kFramesPerSecond));
    const SwapMove swap = *hint->getShownSwap();
    EXPECT_GT(BoardPlayer::evaluate(BoardKinds::read(*table), swap).removed, 0) << "the hinted swap matches";
    EXPECT_GT(stepWatching(1.0f, swap), 1.05f) << "the two blocks pulse";

    touchDown(cellCentre(5, 5));
    EXPECT_FALSE(hint->getShownSwap().has_value());
    EXPECT_EQ(slot(swap.column, swap.row)->getSlotEntity()->getScaleX(), 1.0f);
    EXPECT_EQ(slot(swap.toColumn, swap.toRow)->getSlotEntity()->getScaleX(), 1.0f);
    touchUp(cellCentre(5, 5));

    // The wait starts again from the touch.
    EXPECT_FLOAT_EQ(stepWatching(4.5f, swap), 1.0f) << "no hint before five seconds";
    EXPECT_TRUE(game->runUntil([&] { return hint->getShownSwap().has_value(); }, kFramesPerSecond));
}

TEST_F(SlotHintControlTest, TheWaitCountsOnlyWhileTheRoundRuns)
{
    startRound();
    roundFinish();
    game->stepFrames(8 * kFramesPerSecond);
    EXPECT_FALSE(hint->getShownSwap().has_value()) << "no hint once the round's time is up";
}

TEST_F(SlotHintControlTest, SwitchedOffShowsNothing)
{
    startRound(false);
    game->stepFrames(8 * kFramesPerSecond);
    EXPECT_FALSE(hint->getShownSwap().has_value());
}

} // namespace
} // namespace qv::test
