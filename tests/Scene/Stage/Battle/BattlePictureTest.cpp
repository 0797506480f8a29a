// A fight drawn headless and offscreen: the stage slid in, two fighters facing each other, the
// player's attack and the opponent's spell on their way, and both bars holding blocks. The frame is
// kept as a PNG picture beside the test (battle_mid_action.png) for a person to look at; the test
// checks what a player would see.
#include "BattleTestSupport.h"
#include "Support/FramePictures.h"

#include "Engine/Director/Director.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Resources/Image.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Scene/Stage/Battle/CharacterSide.h"

#include <memory>
#include <string>

namespace qv::test {
namespace {

// A fighter with no skill of its own: the picture needs only an attack and a spell.
class PictureFighter : public CP_CharacterControl {
public:
    using CP_CharacterControl::CP_CharacterControl;

    void requestSkill() override {}
};

class BattlePictureTest : public BattleTest {
protected:
    BattlePictureTest() { offscreen = true; }
};

TEST_F(BattlePictureTest, MidActionTwoFightersFaceEachOtherAboveTheirBars)
{
    gfx::Director::getInstance()->getRunningScene()->reorderChild(screen.get(), 1000);
    startBattle(battleOf("IronWarrior", "StarMagician"));
    startFight([](bool left, AvataEntity* mine, AvataEntity* other, const AvataDataInfoCopy& myData,
                  const AvataDataInfoCopy& otherData) -> CP_CharacterControl* {
        if (left) {
            return new CharacterSide<PictureFighter, true>(mine, other, myData, otherData);
        }
        return new CharacterSide<PictureFighter, false>(mine, other, myData, otherData);
    });
    sendCode(CP_BattleControl::kCodeBattleReady, CP_BattleControl::kKind);
    ASSERT_TRUE(game->runUntil([&] { return centre->codes->size() == 2; }, 2 * kFramesPerSecond)) << "the stage never came in";

    const std::unique_ptr<gfx::Image> emptyBars = game->captureFrame();
    ASSERT_NE(emptyBars, nullptr);
    for (int kind : {1, 2, 3, 4, 1}) {
        sendBlocks(true, kind, 1);
    }
    for (int kind : {2, 3, 2}) {
        sendBlocks(false, kind, 1);
    }
    playTurn(CP_CharacterControl::kBlockAttack, CP_CharacterControl::kBlockMagic);
    game->stepFrames(kFramesPerSecond / 5);
    const std::unique_ptr<gfx::Image> during = game->captureFrame();
    ASSERT_NE(during, nullptr);
    keepPicture(*during, "battle_mid_action.png");

    // Both bars show their blocks where the row starts, and nothing in the middle of the bar.
    const gfx::Point barCorner = bar->getPosition();
    const gfx::Point myFirst = myBar()->getFrontBlock()->getPosition();
    const gfx::Point otherFirst = otherBar()->getFrontBlock()->getPosition();
    const gfx::Point middle(barCorner.x + bar->getContentSize().width * 0.5f, barCorner.y + myFirst.y);
    EXPECT_NE(pixelAt(*emptyBars, barCorner + myFirst), pixelAt(*during, barCorner + myFirst));
    EXPECT_NE(pixelAt(*emptyBars, barCorner + otherFirst), pixelAt(*during, barCorner + otherFirst));
    EXPECT_EQ(pixelAt(*emptyBars, middle), pixelAt(*during, middle));
    // The fighters act: their poses differ from the idle ones they stood in.
    EXPECT_NE(battle->getMyAvata()->getCurrentAnimation(), battle->getMyAvata()->getAnimation("idle"));
    EXPECT_NE(battle->getOtherAvata()->getCurrentAnimation(), battle->getOtherAvata()->getAnimation("idle"));
}

} // namespace
} // namespace qv::test
