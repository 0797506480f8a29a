// The ends of a battle and the revival offer drawn headless and offscreen in each language, each
// kept as a PNG picture beside the test for a person to look at: the win banner with its flash
// and petals over the fighting stage (battle_win_<lang>.png), the loser in the spotlight
// (battle_lose_<lang>.png) and the revival box under its countdown (battle_revival_<lang>.png).
// The tests check what a player would see.
#include "BattleTestSupport.h"
#include "Support/FramePictures.h"

#include "Engine/Director/Director.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Resources/Image.h"
#include "Kernel/Globals.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Scene/GameScene.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Stage/Battle/CP_RevivalControl.h"
#include "Scene/Stage/Battle/CP_SceneLose.h"
#include "Scene/Stage/Battle/CP_SceneWin.h"

#include <memory>
#include <string>

namespace qv::test {
namespace {

class ResultPictureTest : public BattleTest, public ::testing::WithParamInterface<gfx::Language> {
protected:
    ResultPictureTest()
    {
        offscreen = true;
        language = GetParam();
    }

    static std::string pictureName(const std::string& what)
    {
        return what + "_" + gfx::languageCode(GetParam()) + ".png";
    }

    // The battle on the stage, slid in, as at the end of a fight.
    void fightOver()
    {
        gfx::Director::getInstance()->getRunningScene()->reorderChild(screen.get(), 1000);
        startBattle(battleOf("IronWarrior", "StarMagician"));
        sendCode(CP_BattleControl::kCodeBattleReady, CP_BattleControl::kKind);
        ASSERT_TRUE(game->runUntil([&] { return centre->codes->size() == 2; }, 2 * kFramesPerSecond))
            << "the stage never came in";
    }

    static unsigned red(unsigned pixel) { return pixel >> 24 & 0xFF; }
    static unsigned green(unsigned pixel) { return pixel >> 16 & 0xFF; }
    static unsigned blue(unsigned pixel) { return pixel >> 8 & 0xFF; }

    // Where `node` is drawn, in design points.
    static gfx::Point onScreen(const gfx::Node* node)
    {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
};

TEST_P(ResultPictureTest, TheWinBannerBurstsOverTheStage)
{
    fightOver();
    const std::unique_ptr<gfx::Image> before = game->captureFrame();
    auto* win = new CP_SceneWin(battle->getMyAvata(), battle->getOtherAvata(), 170);
    SI_GameCommandProcess::addGameCommand(win);
    ASSERT_TRUE(game->runUntil([&] { return win->getFlash() != nullptr && win->getFlash()->getParent() != nullptr; },
                               6 * kFramesPerSecond));
    game->stepFrames(kFramesPerSecond * 3 / 10);
    const gfx::Point banner = onScreen(win->getBanner());
    const std::unique_ptr<gfx::Image> burst = game->captureFrame();
    ASSERT_NE(burst, nullptr);
    keepPicture(*burst, pictureName("battle_win"));
    EXPECT_NE(pixelAt(*burst, banner), pixelAt(*before, banner)) << "the banner covers the stage";
}

TEST_P(ResultPictureTest, TheLoserStandsInTheSpotlight)
{
    fightOver();
    auto* lose = new CP_SceneLose(battle->getMyAvata(), battle->getOtherAvata());
    SI_GameCommandProcess::addGameCommand(lose);
    ASSERT_TRUE(game->runUntil([&] { return lose->isFinished(); }, 10 * kFramesPerSecond));
    game->stepFrames(kFramesPerSecond / 2);
    const std::unique_ptr<gfx::Image> frame = game->captureFrame();
    ASSERT_NE(frame, nullptr);
    keepPicture(*frame, pictureName("battle_lose"));
    // The background has faded to the screen behind it; the spotlight still shines over the loser.
    const gfx::Point light = onScreen(lose->getSpotlight());
    const unsigned lit = pixelAt(*frame, gfx::Point(light.x, light.y + 110));
    const unsigned dark = pixelAt(*frame, gfx::Point(light.x - 110, light.y + 110));
    EXPECT_GT(red(lit) + green(lit) + blue(lit), red(dark) + green(dark) + blue(dark) + 60) << "the spotlight shines";
}

TEST_P(ResultPictureTest, TheRevivalBoxShowsItsCountdown)
{
    fightOver();
    // Here the battle's nodes stand over every layer of the scene; in the game the battle screen is
    // in the UI layer, under the boxes of the exclusive one.
    gfx::Director::getInstance()->getRunningScene()->reorderChild(
        game->getCurrentScene()->getLayer(kLayerExclusiveUI), 1001);
    auto* revival = new CP_RevivalControl(50, 30, 0.5f);
    SI_GameCommandProcess::addGameCommand(revival);
    ASSERT_TRUE(game->runUntilScreen(MessageBoxAlter::kScreenID, kFramesPerSecond));
    game->stepFrames(kFramesPerSecond * 3 / 4);
    const std::unique_ptr<gfx::Image> frame = game->captureFrame();
    ASSERT_NE(frame, nullptr);
    keepPicture(*frame, pictureName("battle_revival"));
    ASSERT_NE(revival->getDigit(9), nullptr);
    const unsigned digit = pixelAt(*frame, gfx::Point(gScreenWidth * 0.5f, gScreenHeight - CP_RevivalControl::kDigitDrop));
    EXPECT_GT(red(digit), green(digit) + 60) << "the countdown digit is red";
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultPictureTest,
                         ::testing::Values(gfx::Language::English, gfx::Language::Korean, gfx::Language::Japanese),
                         [](const ::testing::TestParamInfo<gfx::Language>& info) {
                             return std::string(gfx::languageCode(info.param));
                         });

} // namespace
} // namespace qv::test
