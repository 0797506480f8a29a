/*
 * Keeps a scene's shown screens in a map by identifier and turns showing and hiding into entity
 * messages for the UI layer. A requested screen comes back through uiEntityReciver, is offered to
 * takeUIEntity, and by default ends in viewUI. The map entry is what counts as shown, so it is
 * made before the screen is sent and removed before it is deleted.
 */
#include "Scene/CP_GameUIMgr.h"

#include "Kernel/CriticalBlock.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"
#include "Scene/GameScenePool.h"
#include "Scene/UILayoutRequest.h"

namespace qv {

CP_GameUIMgr::CP_GameUIMgr() : GameCommandProcess(kKind, kFlagNone, 6) {}

CP_GameUIMgr::~CP_GameUIMgr() = default;

void CP_GameUIMgr::enterCommandSource()
{
    sceneType = eGameScene_Current;
}

bool CP_GameUIMgr::viewUI(BuilderUIEntity* screen)
{
    if (screen == nullptr) {
        return false;
    }
    {
        // The emplace tests and claims the identifier in one step, so a second screen with the
        // same identifier is refused and not sent. The lock ends with this block, before the
        // message goes out.
        CriticalBlock guard(&screensLock);
        if (!screens.emplace(screen->getScreenID(), screen).second) {
            return false;
        }
    }
    GameScenePool::sendEntity(screen, kLayerUI, sceneType, getRegisterID());
    return true;
}

void CP_GameUIMgr::hideUI(int screenID)
{
    CriticalBlock guard(&screensLock);
    auto found = screens.find(screenID);
    if (found == screens.end()) {
        return;
    }
    // Out of the map first; the deletion message keeps the screen alive from here on.
    const gfx::RefPtr<BuilderUIEntity> screen = std::move(found->second);
    screens.erase(found);
    if (GfxBuilderUI* root = screen->getRoot()) {
        root->stopAllActions();
        root->setVisible(false);
    }
    screen->stopAllActions();
    screen->setVisible(false);
    GameScenePool::deleteEntity(screen.get(), kLayerUI, sceneType, getRegisterID());
}

bool CP_GameUIMgr::isViewUI(int screenID)
{
    return getViewUI(screenID) != nullptr;
}

// The pointer is borrowed: the map's reference ends with hideUI.
BuilderUIEntity* CP_GameUIMgr::getViewUI(int screenID)
{
    CriticalBlock guard(&screensLock);
    auto found = screens.find(screenID);
    return found == screens.end() ? nullptr : found->second.get();
}

void CP_GameUIMgr::requestUI(const std::string& layout, SI_BuilderUIEntityLoader::CreateFunction createUI)
{
    requestUILayout(this, layout, createUI, &CP_GameUIMgr::uiEntityReciver);
}

void CP_GameUIMgr::uiEntityReciver(void*, void* message)
{
    auto* loader = messageCast<SI_BuilderUIEntityLoader>(message);
    auto* screen = static_cast<BuilderUIEntity*>(loader->getEntity());
    // A refused screen stays with the loader.
    if (screen != nullptr && takeUIEntity(screen)) {
        loader->takeEntity();
    }
}

} // namespace qv
