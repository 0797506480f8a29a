#pragma once

#include "Support/GameTest.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/AvataDataInfo.h"
#include "Data/Tables/CampaignInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Tables/ItemInfo.h"
#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Kernel/SI_Message.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUI.h"
#include "Scene/Campaign/Resource/EquipUI.h"
#include "Scene/Campaign/Resource/StageSelectUI.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/MainMenu/Resource/MainUI.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace qv::test {

// What a save written before launch holds: the characters bought (with their levels), the money,
// the furthest campaign map and the inventory. Everything else is as on a first start.
struct SaveFixture {
    struct Hero {
        std::string name;
        int level = 1;
    };
    struct Item {
        int itemIndex = 0;
        int wornBy = -1;  // a character number, -1 for free
    };
    std::vector<Hero> heroes{{"IronWarrior", 1}};
    int gold = 1000;
    int cubes = 10;
    int currentMap = 1;
    int hearts = 5;
    std::vector<Item> items;
};

// The catalogue items the fixtures use: a warrior's broadsword (+8 physical), plate (+12 skill
// damage) and an archer's shortbow the warrior may not wear, all of grade 1.
inline constexpr int kBroadsword = 111;
inline constexpr int kPlate = 121;
inline constexpr int kShortbow = 211;
inline constexpr int kWarrior = 0;

// The whole game from the campaign scene on, over a save written before launch.
class CampaignTest : public GameTest {
protected:
    void SetUp() override {}

    void writeSave(const SaveFixture& save)
    {
        static const char* const kNames[] = {"BronzeGradiater", "CrimsonPikeman", "DawnPriest", "EmberWarlock",
                                             "FrostWizard", "IronWarrior", "MirrorSorcerer", "ShadowRanger",
                                             "StarMagician", "SwiftArcher"};
        const std::filesystem::path folder = std::filesystem::path(writable.path()) / "puzzle";
        std::filesystem::create_directories(folder);
        std::ofstream out(folder / "clientSaveData.sm");
        out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
        for (const char* name : kNames) {
            int level = 1;
            bool bought = false;
            for (const SaveFixture::Hero& hero : save.heroes) {
                if (hero.name == name) {
                    bought = true;
                    level = hero.level;
                }
            }
            out << "<" << name << " buy=\"" << (bought ? "true" : "false") << "\" level=\"" << level << "\"/>\n";
        }
        out << "<campaigninfo currentmapindex=\"" << save.currentMap
            << "\" clear10=\"false\" clear50=\"false\"/>\n"
            << "<suviverinfo suvivereclear=\"false\"/>\n"
            << "<gameinfomation cube=\"" << save.cubes << "\" gold=\"" << save.gold
            << "\" isstarcube=\"false\" tutorial=\"true\" campaignlock=\"false\" surviverlock=\"false\""
               " campaigncomplain=\"false\" survivercomplain=\"false\" hearttime=\"2031-03-12 10:00:00\""
               " heartcount=\"" << save.hearts << "\" heartdeltatime=\"0\" greatelevel=\"1\"/>\n"
            << "<inveninfo invenindex=\"" << save.items.size() << "\">\n";
        int index = 1;
        for (const SaveFixture::Item& item : save.items) {
            out << "    <invendata index=\"" << index++ << "\" itemindex=\"" << item.itemIndex << "\" reversion=\""
                << item.wornBy << "\"/>\n";
        }
        out << "</inveninfo>\n<soundinfo sound_effect=\"true\" sound_music=\"true\" hint=\"true\"/>\n";
    }

    // Launches over `save` (a first day: no daily reward) and enters the campaign through the
    // main menu's campaign button.
    void openCampaign(const SaveFixture& save, bool offscreen = false, gfx::Language language = gfx::Language::English)
    {
        writeSave(save);
        relaunchToCampaign(offscreen, language);
    }

    // Launches over what the writable folder holds now and enters the campaign.
    void relaunchToCampaign(bool offscreen = false, gfx::Language language = gfx::Language::English)
    {
        HeadlessGame::Config config;
        config.offscreen = offscreen;
        config.language = language;
        launch(std::move(config));
        ASSERT_FALSE(HasFatalFailure());
        reachMainMenu();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(game->runUntil(
            [&] {
                GfxBuilderUI* menu = game->findScreen(MainUI::kScreenID);
                return menu != nullptr && menu->isVisible() && menu->isTouchEnabled();
            },
            5 * kFramesPerSecond))
            << "the main menu's screen never came";
        ASSERT_TRUE(game->tapMember(MainUI::kScreenID, "campaign:"));
        ASSERT_TRUE(game->runUntil([&] { return map() != nullptr && map()->isVisible(); }, 5 * kFramesPerSecond))
            << "the campaign map never came";
    }

    // Taps castle `k` of the page and waits for the character screen with its pictures.
    void openCharacterScreen(int k = 1)
    {
        ASSERT_TRUE(game->tapMember(StageSelectUI::kScreenID, std::to_string(k) + "btn:"));
        ASSERT_TRUE(game->runUntil([&] { return characters() != nullptr && characters()->isVisible(); },
                                   5 * kFramesPerSecond))
            << "the character screen never came";
        game->stepFrame();
    }

    StageSelectUI* map() const { return dynamic_cast<StageSelectUI*>(game->findScreen(StageSelectUI::kScreenID)); }
    CampaignCharSelectUI* characters() const
    {
        return dynamic_cast<CampaignCharSelectUI*>(game->findScreen(CampaignCharSelectUI::kScreenID));
    }
    EquipUI* popup() const { return dynamic_cast<EquipUI*>(game->findScreen(EquipUI::kScreenID)); }

    std::string text(int screenID, const std::string& member) const
    {
        auto* label = dynamic_cast<gfx::LabelBMFont*>(game->findMember(screenID, member));
        return label != nullptr ? label->getString() : std::string("<no label>");
    }
    bool visible(int screenID, const std::string& member) const
    {
        gfx::Node* node = game->findMember(screenID, member);
        return node != nullptr && node->isVisible();
    }

    // Taps the middle of the free item's icon of inventory index `invenIndex`.
    bool tapFreeItem(int invenIndex)
    {
        const auto& icons = characters()->getFreeIcons();
        const auto found = icons.find(invenIndex);
        if (found == icons.end() || found->second->getParent() == nullptr) {
            return false;
        }
        const CollisionArea area = found->second->getDrawArea(found->second->getParent()->getNodeToWorldTransform());
        game->getBackend().tap(gfx::Point((area.x1 + area.x2) / 2.0f, (area.y1 + area.y2) / 2.0f));
        return true;
    }

    // Opens the item popup on a free item and waits for it.
    void openItem(int invenIndex)
    {
        ASSERT_TRUE(tapFreeItem(invenIndex)) << "no free icon " << invenIndex;
        ASSERT_TRUE(game->runUntil([&] { return popup() != nullptr; }, 2 * kFramesPerSecond)) << "no item popup";
        game->stepFrames(2);
    }

    // Taps `member` of the box of `screenID` once it is shown, after checking that it says
    // `expected` (the localized text of that key), and waits for it to go.
    void answerBox(int screenID, const std::string& member, const std::string& expected)
    {
        ASSERT_TRUE(game->runUntil([&] { return game->findMember(screenID, member) != nullptr; }, 2 * kFramesPerSecond))
            << "no box with " << member;
        game->stepFrames(kFramesPerSecond);  // the box drops in
        auto* said = dynamic_cast<gfx::LabelTTF*>(game->findMember(screenID, "text:"));
        ASSERT_NE(said, nullptr);
        EXPECT_EQ(said->getString(), expected);
        ASSERT_TRUE(game->tapMember(screenID, member));
        // A box may follow with the same screen, so it is the button that goes.
        ASSERT_TRUE(game->runUntil([&] { return game->findMember(screenID, member) == nullptr; }, 2 * kFramesPerSecond))
            << "the box with " << member << " stayed";
        game->stepFrames(2);
    }

    static GameInfomation* player() { return InternalDataPool::getPointer()->getGameInfomation(); }
    template <typename Table>
    static Table* table(int tableID)
    {
        return static_cast<Table*>(InternalDataPool::getPointer()->getGameData(tableID));
    }
    static AvataDataInfo* hero(const std::string& name)
    {
        return table<CharacterInfo>(eInternalData_CharacterInfo)->getCharacter(name);
    }
};

} // namespace qv::test
