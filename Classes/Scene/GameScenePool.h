#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/Register.h"
#include "Kernel/Singleton.h"
#include "Scene/eGameScene_TransType.h"
#include "Scene/eGameScene_Type.h"

namespace gfx {
class Scene;
}

namespace qv {

class Entity;
class GameScene;
class SI_SceneLoader;

// The scene pool: it makes the game's scenes, changes them when an SI_SceneLoader asks, knows the
// current scene, and, once per frame, updates the current scene's layers and then delivers the
// messages posted to it: scene changes it carries out itself, everything else goes to the
// current scene (which passes it to its layers) and then to the pool's observers. Touches that no
// command process took arrive here, as copies, from the command pool (whose copy target this
// pool names itself while it lives). Main thread only.
//
// The pool keeps a reference on the current scene. A scene makes itself current when the
// engine enters it and leaves when the engine exits it; during a transition the incoming scene
// is already current while the outgoing one still runs.
class GameScenePool : public Singleton<GameScenePool>, public GfxSubjectProcess, public Register {
public:
    virtual void initGameScenePool();
    virtual void destroyGameScenePool();

    // The scene of `type`, autoreleased, or null for a type outside 1 to 5.
    static GameScene* createScene(int type);
    // `scene` wrapped in the transition of `trans` (half a second each); the scene itself for
    // eGameScene_TransNone or any unknown code.
    static gfx::Scene* createSceneTrans(int trans, GameScene* scene);

    // Posts `entity` for the layer `layerID` of the current scene, if it is of `sceneType` (any
    // scene for eGameScene_Current); `owner` is the sender's register id. Whether it was posted.
    static bool sendEntity(Entity* entity, int layerID, int sceneType, int owner);
    // Posts the removal of `entity` (mode 17: out of its layer and ended) to the layer that holds
    // it, delivered on the sixth pass. Whether it was posted.
    static bool deleteEntity(Entity* entity, int layerID, int sceneType, int owner);

    // `scene` becomes the current scene; the one it replaces is let go (and remembered).
    void enterScene(GameScene* scene);
    // `scene` leaves: if it is the current scene it is cleared and let go, and the pool has no
    // current, replaced or transition scene afterwards.
    void exitScene(GameScene* scene);
    GameScene* getCurrentScene() const { return currentScene.get(); }
    // The scene the current one replaced; compared, never called (it may have ended).
    const GameScene* getReplacedScene() const { return replacedScene; }
    // The transition the last scene change made, or null.
    gfx::Scene* getTransitionScene() const { return transitionScene.get(); }

    // The current scene's update, then one message pass.
    void threadProcessUpdate(float dt) override;
    // Routes one message: scene changes here, the rest to the current scene, then to the
    // observers.
    void processSubject(SubjectInfo* info) override;

private:
    friend class Singleton<GameScenePool>;
    GameScenePool();
    ~GameScenePool() override;

    void changeScene(SI_SceneLoader* loader);
    // Whether the current scene takes a message meant for scenes of `sceneType`.
    bool isCurrentSceneFor(int sceneType, bool anySceneToo) const;

    gfx::RefPtr<GameScene> currentScene;
    const GameScene* replacedScene = nullptr;  // compared, never called
    gfx::RefPtr<gfx::Scene> transitionScene;
};

} // namespace qv
