// The campaign's whole road in the whole game, headless, as a player walks it: the main menu's
// campaign button, the map, castle 1, the character screen (equip a weapon and an armour, level up
// once and be refused the second time, sell an item), the battle of map 1 fought with those numbers
// and won by the scripted player, map 2 unlocked on the map and in the save, and everything still
// there after a restart; and the first maps won at the starting level.
#include "CampaignTestSupport.h"

#include "Data/Pool/DataTextFormat.h"
#include "Data/Records/AvataDataInfoCopy.h"
#include "Host/Headless/StagePlayer.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/Stage/Resource/StageUI.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace qv::test {
namespace {

// Seconds of game time the battle may take at most.
constexpr int kBattleBound = 6 * 60;

class CampaignPathTest : public CampaignTest {
protected:
    void equip(int invenIndex)
    {
        openItem(invenIndex);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(game->tapMember(EquipUI::kScreenID, "equip:"));
        ASSERT_TRUE(game->runUntil([&] { return popup() == nullptr; }, 2 * kFramesPerSecond));
        game->stepFrames(3);
    }

    // Fights the versus screen's battle with the scripted player until the result shows.
    void winTheBattle()
    {
        ASSERT_TRUE(game->tapMember(StageUI::kScreenID, "start:"));
        ASSERT_TRUE(game->runUntil([&] { return game->findScreen(MatchUI::kScreenID) != nullptr; }, 5 * kFramesPerSecond));
        StagePlayer player(StagePlayer::headlessFinger(*game));
        const auto resultShown = [&] {
            auto* menu = dynamic_cast<QuestUI*>(game->findScreen(QuestUI::kScreenID));
            return menu != nullptr && menu->isResult();
        };
        for (int frame = 0; frame < kBattleBound * kFramesPerSecond && !resultShown(); ++frame) {
            player.beforeFrame();
            game->stepFrame();
        }
        ASSERT_TRUE(resultShown()) << "the battle never reached its result";
        auto* battle = dynamic_cast<MatchUI*>(game->findScreen(MatchUI::kScreenID));
        ASSERT_NE(battle, nullptr);
        ASSERT_TRUE(battle->isWon()) << "the scripted player lost the battle";
    }

    std::string savedText() const
    {
        std::ifstream in(std::string(writable.path()) + "/puzzle/clientSaveData.sm");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(CampaignPathTest, FromTheMenuThroughTheCharacterScreenToAWonMapAndBackAfterARestart)
{
    SaveFixture save;
    save.items = {{kBroadsword, -1}, {kPlate, -1}, {kShortbow, -1}};
    openCampaign(save);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(visible(StageSelectUI::kScreenID, "lock1:"));
    EXPECT_TRUE(visible(StageSelectUI::kScreenID, "lock2:"));
    openCharacterScreen(1);
    ASSERT_FALSE(HasFatalFailure());

    // Weapon and armour on.
    equip(1);
    ASSERT_FALSE(HasFatalFailure());
    equip(2);
    ASSERT_FALSE(HasFatalFailure());
    const EquipInfo* worn = characters()->getEquipInfo("IronWarrior");
    ASSERT_TRUE(worn->weapon != nullptr && worn->armor != nullptr);

    // One level for 500 gold; the next (900) is refused with the coin shop offered.
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "levelup:"));
    answerBox(MessageBoxAlter::kScreenID, "yes:", formatDataText(InternalDataPool::localizedText("MSG_5"), {500}));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->runUntil([&] { return hero("IronWarrior")->level == 2 && !characters()->isLevelUpRunning(); },
                               10 * kFramesPerSecond));
    game->stepFrames(2);
    EXPECT_EQ(player()->getGold(), 500);
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "levelup:"));
    answerBox(MessageBoxAlter::kScreenID, "yes:", formatDataText(InternalDataPool::localizedText("MSG_5"), {900}));
    ASSERT_FALSE(HasFatalFailure());
    answerBox(MessageBoxConfirm::kScreenID, "confirm:", InternalDataPool::localizedText("MSG_6"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->runUntilScreen(CoinShopUI::kScreenID, kFramesPerSecond));
    game->stepFrames(kFramesPerSecond);
    ASSERT_TRUE(game->tapMember(CoinShopUI::kScreenID, "exit:"));
    ASSERT_TRUE(game->runUntil([&] { return game->findScreen(CoinShopUI::kScreenID) == nullptr; }, kFramesPerSecond));
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_EQ(hero("IronWarrior")->level, 2);

    // The bow the warrior cannot wear is sold for 100.
    openItem(3);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->tapMember(EquipUI::kScreenID, "sell:"));
    answerBox(MessageBoxAlter::kScreenID, "yes:", InternalDataPool::localizedText("MSG_8"));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->runUntil([&] { return characters()->getFreeIcons().empty(); }, kFramesPerSecond));
    EXPECT_EQ(player()->getGold(), 600);

    // The battle of map 1, with a heart, fought with the level and the items.
    const int hearts = player()->getHeartCount();
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntilScene(eGameScene_Stage, 3 * kFramesPerSecond)) << "next never led to the battle";
    EXPECT_EQ(player()->getHeartCount(), hearts - 1);
    ASSERT_TRUE(game->runUntil(
        [&] {
            auto* versus = dynamic_cast<StageUI*>(game->findScreen(StageUI::kScreenID));
            return versus != nullptr && versus->isReady();
        },
        10 * kFramesPerSecond))
        << "the battle never loaded";
    auto* versus = dynamic_cast<StageUI*>(game->findScreen(StageUI::kScreenID));
    AvataDataInfoCopy expected(*hero("IronWarrior"));
    expected.levelUp(2);
    ASSERT_NE(versus->getMyData(), nullptr);
    EXPECT_EQ(versus->getMyData()->name, "IronWarrior");
    EXPECT_EQ(versus->getMyData()->demage.physical, expected.demage.physical + 8) << "the broadsword's +8";
    EXPECT_EQ(versus->getMyData()->demage.skill, expected.demage.skill + 12) << "the plate's +12 skill damage";
    EXPECT_EQ(versus->getMyData()->hp, expected.hp);
    EXPECT_EQ(versus->getStageNumber(), 1);

    winTheBattle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(table<CampaignInfo>(eInternalData_CampaignInfo)->getCurrentMapIndex(), 2);
    EXPECT_NE(savedText().find("currentmapindex=\"2\""), std::string::npos) << "the win is not in the save";
    const int goldAfterWin = player()->getGold();
    EXPECT_GT(goldAfterWin, 600) << "the win pays";

    // The result screen takes touches, and shows its "next" button, once the finished quests
    // have been paid; its panel then settles where a finger finds the button.
    ASSERT_TRUE(game->runUntil(
        [&] {
            GfxBuilderUI* result = game->findScreen(QuestUI::kScreenID);
            gfx::Node* next = game->findMember(QuestUI::kScreenID, "next:");
            return result != nullptr && result->isTouchEnabled() && next != nullptr && next->isVisible();
        },
        5 * kFramesPerSecond));
    game->stepFrames(2 * kFramesPerSecond);
    ASSERT_TRUE(game->tapMember(QuestUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntil([&] { return map() != nullptr && map()->isVisible(); }, 5 * kFramesPerSecond))
        << "the map never came back";
    EXPECT_FALSE(visible(StageSelectUI::kScreenID, "lock2:")) << "map 2 is open";
    EXPECT_TRUE(visible(StageSelectUI::kScreenID, "lock3:"));

    // After a restart: map 2 open, the level, the items worn, the gold.
    relaunchToCampaign();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(map()->getCurrentMapIndex(), 2);
    EXPECT_FALSE(visible(StageSelectUI::kScreenID, "lock2:"));
    EXPECT_EQ(player()->getGold(), goldAfterWin);
    openCharacterScreen(2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(text(CampaignCharSelectUI::kScreenID, "level:"), "2");
    const EquipInfo* still = characters()->getEquipInfo("IronWarrior");
    ASSERT_NE(still, nullptr);
    ASSERT_NE(still->weapon, nullptr);
    ASSERT_NE(still->armor, nullptr);
    EXPECT_EQ(still->weapon->invenIndex, 1);
    EXPECT_EQ(still->armor->invenIndex, 2);
    EXPECT_TRUE(characters()->getFreeIcons().empty()) << "the sold bow came back";
    EXPECT_EQ(table<CampaignInfo>(eInternalData_CampaignInfo)->getSelectedMap()->mapIndex, 2);
}

// The first maps, each fought from its castle by a level-1 warrior with nothing worn: the opponent
// and its level are the map's, the win pays 50 gold per map number plus the campaign's reward,
// and opens the next map.
class FirstMapsTest : public CampaignPathTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstMapsTest, AreWonAtTheStartingLevelWithTheMapsOpponentAndReward)
{
    const int mapIndex = GetParam();
    SaveFixture save;
    save.currentMap = mapIndex;
    openCampaign(save);
    ASSERT_FALSE(HasFatalFailure());
    openCharacterScreen(mapIndex);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(game->tapMember(CampaignCharSelectUI::kScreenID, "next:"));
    ASSERT_TRUE(game->runUntil(
        [&] {
            auto* versus = dynamic_cast<StageUI*>(game->findScreen(StageUI::kScreenID));
            return versus != nullptr && versus->isReady();
        },
        10 * kFramesPerSecond))
        << "the battle never loaded";
    const auto* campaign = table<CampaignInfo>(eInternalData_CampaignInfo);
    const MapDataInfo* map = campaign->getMaps().getData(mapIndex);
    ASSERT_NE(map, nullptr);
    auto* versus = dynamic_cast<StageUI*>(game->findScreen(StageUI::kScreenID));
    ASSERT_NE(versus->getOtherData(), nullptr);
    EXPECT_EQ(versus->getOtherData()->index, map->unit);
    EXPECT_EQ(versus->getOtherData()->level, map->level);
    EXPECT_EQ(versus->getMyData()->level, 1);
    EXPECT_EQ(versus->getStageNumber(), mapIndex);

    const int goldBefore = player()->getGold();
    winTheBattle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(player()->getGold(), goldBefore + 50 * mapIndex + campaign->getReward());
    EXPECT_EQ(campaign->getCurrentMapIndex(), mapIndex + 1);
}

INSTANTIATE_TEST_SUITE_P(Maps, FirstMapsTest, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "map" + std::to_string(info.param); });

} // namespace
} // namespace qv::test
