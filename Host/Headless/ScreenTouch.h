#pragma once

#include "Resource/Entity/Screens/GfxBuilderUI.h"

#include <string>

namespace gfx {
class HeadlessBackend;
class Node;
}

namespace qv {

// The screens of the running game and a finger on their members, for whatever drives a headless
// backend (the whole-game driver, the autoplayer). Main thread only.

// The root of the screen of `screenID` shown in the current scene (the topmost layer's first), or
// null.
GfxBuilderUI* findShownScreen(int screenID);
// That screen as `Screen`, when it is shown and takes touches (no pop-up over it, no effect
// under way that holds its touches), or null.
template <typename Screen>
Screen* findReadyScreen(int screenID)
{
    auto* screen = dynamic_cast<Screen*>(findShownScreen(screenID));
    return screen != nullptr && screen->isVisible() && screen->isTouchEnabled() ? screen : nullptr;
}
// The node that screen's layout names `member` ("confirm:"), or null.
gfx::Node* findScreenMember(int screenID, const std::string& member);
// A finger put down and lifted, with a frame between, on the middle of the member's drawn
// rectangle; false when there is no such member.
bool tapScreenMember(gfx::HeadlessBackend& backend, int screenID, const std::string& member);

} // namespace qv
