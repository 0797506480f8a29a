#pragma once

// What a player sees of a battle that cannot be set up: the load-failure box comes, and its OK
// leads back to a fresh main menu.

#include "Support/GameTest.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Xml/XMLColum.h"
#include "Scene/GameScene.h"
#include "Scene/Global/Resource/CP_BattleLoadFailure.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"

namespace qv::test {

inline CP_BattleLoadFailure* loadFailureBox()
{
    CommandProcess* pool = GameCommandPool::getPointer()->getCommandProcess();
    for (GameCommandProcess* process : *pool) {
        if (process->kind == CP_BattleLoadFailure::kKind) {
            return dynamic_cast<CP_BattleLoadFailure*>(process);
        }
    }
    return nullptr;
}

inline bool loadFailureShown()
{
    return loadFailureBox() != nullptr;
}

// Runs until the box is up, taps its OK and runs until a main menu other than `before` is current.
inline void expectLoadFailureLeadsToTheMenu(HeadlessGame& game)
{
    ASSERT_TRUE(game.runUntil(loadFailureShown, kFramesPerSecond)) << "no load-failure box";
    const XMLColum* text = InternalDataPool::getPointer()->getLocalColum(CP_BattleLoadFailure::kTextKey);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(loadFailureBox()->message, text->getValue());
    ASSERT_TRUE(game.runUntilScreen(MessageBoxConfirm::kScreenID, 2 * kFramesPerSecond)) << "the box never showed";
    // Let the card settle where the finger will find it.
    game.stepFrames(kFramesPerSecond);
    const GameScene* before = game.getCurrentScene();
    ASSERT_TRUE(game.tapMember(MessageBoxConfirm::kScreenID, "confirm:"));
    ASSERT_TRUE(game.runUntil([&] { return game.getCurrentScene() != before && game.isSceneCurrent(eGameScene_MainMenu); },
                              3 * kFramesPerSecond))
        << "OK did not lead to the main menu";
    EXPECT_FALSE(loadFailureShown()) << "the box went with its answer";
}

} // namespace qv::test
