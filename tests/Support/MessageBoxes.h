#pragma once

#include "Engine/Nodes/LabelBMFont.h"
#include "Host/Headless/HeadlessGame.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"
#include "Scene/Global/Resource/MessageBoxUI.h"
#include "Support/GameTest.h"

#include <gtest/gtest.h>

#include <string>

namespace qv::test {

// The text of the message box now shown, once it has dropped in (the drop takes half a second);
// "(no box)" when none opens within a second.
inline std::string droppedBoxText(HeadlessGame& game)
{
    if (!game.runUntilScreen(MessageBoxConfirm::kScreenID, kFramesPerSecond)) {
        return "(no box)";
    }
    game.stepFrames(kFramesPerSecond * 3 / 4);
    auto* box = dynamic_cast<MessageBoxUI*>(game.findScreen(MessageBoxConfirm::kScreenID));
    return box != nullptr && box->getTextLabel() != nullptr ? box->getTextLabel()->getString() : "(no text)";
}

// Taps `button` ("yes:", "no:", "confirm:") of the box now shown and waits until it has gone
// (another box may follow it).
inline void tapBoxButton(HeadlessGame& game, const char* button)
{
    GfxBuilderUI* box = game.findScreen(MessageBoxConfirm::kScreenID);
    ASSERT_TRUE(game.tapMember(MessageBoxConfirm::kScreenID, button)) << button;
    ASSERT_TRUE(game.runUntil([&] { return game.findScreen(MessageBoxConfirm::kScreenID) != box; },
                              2 * kFramesPerSecond));
}

} // namespace qv::test
