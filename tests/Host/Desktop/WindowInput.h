#pragma once

#include "Engine/Director/Director.h"
#include "Engine/Nodes/Node.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"

#include <SDL.h>

#include <string>

// What a driver of a real window run pushes and looks at: mouse events into SDL's queue, as a
// person's mouse would send them, and the screens of the game's current scene.
namespace qv::window {

// A mouse button or motion event at the window point of `design` (a design point, origin bottom
// left).
inline void pushMouse(Uint32 type, gfx::Point design)
{
    const gfx::Point at = gfx::Director::getInstance()->convertDesignToFrame(design);
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<Sint32>(at.x);
        event.motion.y = static_cast<Sint32>(at.y);
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(at.x);
        event.button.y = static_cast<Sint32>(at.y);
    }
    SDL_PushEvent(&event);
}

// A click (button down and up) on the middle of `node`'s drawn rectangle.
inline void click(const gfx::Node& node)
{
    const gfx::Rect box = node.getWorldBoundingBox();
    const gfx::Point middle(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    pushMouse(SDL_MOUSEBUTTONDOWN, middle);
    pushMouse(SDL_MOUSEBUTTONUP, middle);
}

inline GameScene* currentScene()
{
    return GameScenePool::getPointer() != nullptr ? GameScenePool::getPointer()->getCurrentScene() : nullptr;
}

inline GfxBuilderUI* findScreen(int screenID)
{
    GameScene* scene = currentScene();
    return scene != nullptr ? scene->findScreen(screenID) : nullptr;
}

// The node a screen's layout names `member`, or null.
inline gfx::Node* findMember(int screenID, const std::string& member)
{
    GfxBuilderUI* screen = findScreen(screenID);
    return screen != nullptr ? screen->findDescendantByName(member) : nullptr;
}

// Whether the screen is up, shown and takes touches.
inline bool isReady(int screenID)
{
    const GfxBuilderUI* screen = findScreen(screenID);
    return screen != nullptr && screen->isVisible() && screen->isTouchEnabled();
}

} // namespace qv::window
