#include "Host/Headless/ScreenTouch.h"

#include "Engine/Backend/HeadlessBackend.h"
#include "Engine/Nodes/Node.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"

namespace qv {

GfxBuilderUI* findShownScreen(int screenID)
{
    GameScenePool* pool = GameScenePool::getPointer();
    const GameScene* scene = pool != nullptr ? pool->getCurrentScene() : nullptr;
    return scene != nullptr ? scene->findScreen(screenID) : nullptr;
}

gfx::Node* findScreenMember(int screenID, const std::string& member)
{
    GfxBuilderUI* screen = findShownScreen(screenID);
    return screen != nullptr ? screen->findDescendantByName(member) : nullptr;
}

bool tapScreenMember(gfx::HeadlessBackend& backend, int screenID, const std::string& member)
{
    gfx::Node* node = findScreenMember(screenID, member);
    if (node == nullptr) {
        return false;
    }
    // The layers stay at the design area's origin, unscaled: the world rectangle is in design
    // points, which the backend turns into frame pixels for the director.
    const gfx::Rect box = node->getWorldBoundingBox();
    backend.tap(gfx::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    return true;
}

} // namespace qv
