#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/Critical.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"
#include "Scene/eGameScene_Type.h"

#include <map>
#include <string>

namespace qv {

// The UI manager of a scene: a command process that shows and hides the scene's layout screens
// in its UI layer, at most one per screen identifier, and keeps a reference on each screen it
// shows. Derived by the stage's manager, which decides what it does with the screens it asked
// for (takeUIEntity). Main thread only; its lock guards the shown screens.
class CP_GameUIMgr : public RegistryCallFunctoion, public GameCommandProcess {
public:
    static constexpr int kKind = 13;

    CP_GameUIMgr();
    ~CP_GameUIMgr() override;

    // The manager's screens go to whatever scene is current.
    void enterCommandSource() override;
    int updateCommandSource(float) override { return 0; }

    // Shows `screen` in the UI layer, unless a screen of its identifier is shown already; whether
    // it was shown.
    bool viewUI(BuilderUIEntity* screen);
    // Takes the screen of `screenID` away (stopped, hidden and removed from its layer), if shown.
    void hideUI(int screenID);
    bool isViewUI(int screenID);
    // The shown screen of `screenID`, or null.
    BuilderUIEntity* getViewUI(int screenID);

    // Asks the resource pool for the layout screen `layout`, built by `createUI`; the screen is
    // offered to takeUIEntity.
    void requestUI(const std::string& layout, SI_BuilderUIEntityLoader::CreateFunction createUI);
    // The answer of such a request: a screen the manager takes leaves the load message.
    void uiEntityReciver(void* requester, void* message);

protected:
    // A screen this manager asked for has been built: true when the manager takes it. By default
    // it is shown.
    virtual bool takeUIEntity(BuilderUIEntity* screen) { return viewUI(screen); }

    int sceneType = eGameScene_Current;  // the scene of the manager's entity messages

private:
    Critical screensLock;
    std::map<int, gfx::RefPtr<BuilderUIEntity>> screens;  // by screen id; guarded
};

} // namespace qv
