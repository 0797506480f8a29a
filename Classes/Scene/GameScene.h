#pragma once

#include "Engine/Director/KeypadDelegate.h"
#include "Engine/Nodes/Scene.h"
#include "Kernel/Register.h"
#include "Kernel/SubjectInfo_Dispatcher.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"
#include "Scene/eGameScene_Type.h"

#include <string>

namespace qv {

class GfxBuilderUI;
class LayerPrcess;

// How a scene ends its layers: it drops its reference on each, except on a layer whose detail
// type says the scene does not own it.
struct LayerPrcessRelease {
    void operator()(LayerPrcess* layer) const;
};

// The base of the game's five scenes: an engine scene holding a stack of game layers (the UI
// layer and the exclusive UI layer in every scene of this game), which it updates, draws and
// hands the scene pool's messages to. The scene pool keeps the current scene; a scene makes
// itself current when the engine enters it and leaves when the engine exits it.
//
// Life: constructing a scene runs its initScene (music, first messages). On entering it makes
// its layers (createLayer), becomes current and listens to the back and menu keys; once the
// change that brought it has finished it loads what it shows (loadResource); on exiting it stops
// listening, leaves the pool, which clears it (sceneClear), and empties the resource pool's reuse
// caches. An engine object: the scene pool holds the reference that keeps it, the director
// another while it runs.
class GameScene : public gfx::Scene,
                  public Register,
                  public VectorWrap<LayerPrcess, LayerPrcessRelease>,
                  public SubjectInfo_Dispatcher,
                  public gfx::KeypadDelegate {
public:
    virtual void initGameScene() {}
    virtual void destroyGameScene() {}
    // The keypad delegate's back and menu keys. The back key closes the topmost pop-up as its
    // close button would; otherwise nothing by default (the main menu's screen handles the back
    // key itself).
    void onBackKey() override { backToPopup(); }
    void onMenuKey() override {}
    // The game is going to the background (the director is pausing); nothing by default.
    virtual void onEnterBackground() {}
    // Passes a message to the layers it names (observer ids = layer ids), in order, or, when it
    // names none, to every layer from the topmost down; stops once it is handled.
    void subjectDispatch(SubjectInfo* info) override;
    // Makes the scene's layers and adds them (addLayerProcess).
    virtual void createLayer() = 0;
    // Loads what the scene shows; runs once the change that brought the scene has finished.
    virtual void loadResource() = 0;
    // The callback of a layout load this scene asked for: hands the screen to the UI layer.
    virtual void uiEntityReciver(void* requester, void* message);
    // Detaches every layer (ending those it owns), leaves the registry and stops its actions.
    virtual void sceneClear();

    // Adds `layer` (with a reference of the scene's own, and as the scene's engine child, so the
    // engine draws it) and keeps the layers in ascending z-order; layers of equal z-order keep
    // their order of addition.
    void addLayerProcess(LayerPrcess* layer);
    // Takes `layer` out of the scene, ending it unless the scene does not own it.
    void removeLayerProcess(LayerPrcess* layer);
    // The first layer with that identifier, or null.
    LayerPrcess* getLayer(int layerID) const;
    // The root of the screen of `screenID` shown in one of the layers (the topmost layer's
    // topmost first), or null.
    GfxBuilderUI* findScreen(int screenID) const;
    // The back key for what the exclusive UI layer shows: its topmost pop-up closes as its close
    // button would (a message box keeps the key to itself). False when the layer shows nothing,
    // so the key is the scene's.
    bool backToPopup();

    // Each layer's per-frame update, in layer order (called by the scene pool).
    void updateGameScene(float dt);

    eGameScene_Type getSceneType() const { return sceneType; }

    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

protected:
    explicit GameScene(eGameScene_Type type);
    ~GameScene() override;

    // The two layers of every scene of the game: the UI layer, then the exclusive UI layer over it.
    void createUILayers();
    // Asks the resource pool for the layout screen in `layout` ("mainui.layout"), built by
    // `createUI`; the screen goes to this scene's UI layer (uiEntityReciver).
    void requestUILayout(const std::string& layout, SI_BuilderUIEntityLoader::CreateFunction createUI);
    // Asks the resource pool for a sprite of `picture`, answered by `(this->*reciver)(this,
    // message)` with the SI_NormalEntityLoader on the main thread (the sprite has no picture, and
    // the message says it failed, when the picture cannot be loaded).
    template <typename T>
    void requestPicture(const std::string& picture, void (T::*reciver)(void*, void*))
    {
        requestPicture(picture, static_cast<Reciver>(reciver));
    }
    // Shows a sprite of `picture` in the UI layer, centred on the design area, under the screens.
    void requestBackground(const std::string& picture);
    // The answer of requestBackground.
    void reciverBackground(void* requester, void* message);

private:
    using Reciver = void (GameScene::*)(void*, void*);
    void requestPicture(const std::string& picture, Reciver reciver);

    const eGameScene_Type sceneType;
};

} // namespace qv
