#pragma once

#include "Support/GameTest.h"

#include "Data/Messages/SI_AddGoldInfo.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Tables/GameInfomation.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/Global/Resource/MessageBoxUI.h"

#include <initializer_list>
#include <string>

namespace qv::test {

// What tests of the hub screens (the main menu, character select) look at and do in a running
// game: labels, screens that have come and shown themselves, message boxes, the player record.

// Runs until the screen `screenID` is up and has shown itself (its data has arrived); the screen,
// or null.
template <typename Screen>
Screen* waitShown(HeadlessGame& game, int screenID, int maxFrames = 3 * kFramesPerSecond)
{
    game.runUntil(
        [&] {
            GfxBuilderUI* screen = game.findScreen(screenID);
            return screen != nullptr && screen->isVisible();
        },
        maxFrames);
    auto* screen = dynamic_cast<Screen*>(game.findScreen(screenID));
    EXPECT_NE(screen, nullptr) << "screen " << std::hex << screenID << " never showed";
    return screen;
}

// The text of the message box shown now ("" when none is).
inline std::string boxText(const HeadlessGame& game)
{
    auto* box = dynamic_cast<MessageBoxUI*>(game.findScreen(MessageBoxConfirm::kScreenID));
    return box != nullptr && box->getTextLabel() != nullptr ? box->getTextLabel()->getString() : "";
}

// Runs until a message box says the localized text `key`, its placeholders filled with
// `arguments`; whether one did.
inline bool waitBox(HeadlessGame& game, const std::string& key, std::initializer_list<DataTextArgument> arguments = {})
{
    const std::string wanted = formatDataText(InternalDataPool::localizedText(key), arguments);
    return game.runUntil([&] { return !wanted.empty() && boxText(game) == wanted; }, kFramesPerSecond);
}

inline GameInfomation& player()
{
    return *InternalDataPool::getPointer()->getGameInfomation();
}

// Sends the player record a plain code, as a screen would.
inline void sendPlayerCode(int code)
{
    InternalDataPool::sendTableCode(eInternalData_GameInfomation, code, 0);
}

// Credits `gold` to the player, as a store purchase does.
inline void addGold(int gold)
{
    auto* credit = new SI_AddGoldInfo(0);
    credit->gold = gold;
    credit->addObserveID(eInternalData_GameInfomation);
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), credit);
}

// The whole game between the hub screens.
class MenuTest : public GameTest {
protected:
    static constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

    // The text of the label `member` of the screen `screenID` ("" when there is none).
    std::string text(int screenID, const std::string& member) const
    {
        auto* label = dynamic_cast<gfx::LabelBMFont*>(game->findMember(screenID, member));
        return label != nullptr ? label->getString() : "";
    }
    bool visible(int screenID, const std::string& member) const
    {
        gfx::Node* node = game->findMember(screenID, member);
        return node != nullptr && node->isVisible();
    }
    template <typename Screen>
    Screen* waitShown(int screenID, int maxFrames = 3 * kFramesPerSecond)
    {
        return test::waitShown<Screen>(*game, screenID, maxFrames);
    }
    void tap(int screenID, const std::string& member)
    {
        ASSERT_TRUE(game->tapMember(screenID, member)) << member;
        game->stepFrame();
    }
    std::string boxText() const { return test::boxText(*game); }
    bool waitBox(const std::string& key, std::initializer_list<DataTextArgument> arguments = {})
    {
        return test::waitBox(*game, key, arguments);
    }
    bool waitNoBox()
    {
        return game->runUntil([&] { return game->findScreen(MessageBoxConfirm::kScreenID) == nullptr; },
                              kFramesPerSecond);
    }

    // Launches a game whose save has survival unlocked (as the campaign unlocks it), on the main
    // menu.
    void launchWithSurvival()
    {
        launch(HeadlessGame::Config{});
        sendPlayerCode(GameInfomation::kCodeSurvivalUnlock);
        reachMainMenu();
    }
};

} // namespace qv::test
