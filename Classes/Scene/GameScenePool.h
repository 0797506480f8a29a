#pragma once

#include "Kernel/GfxSubjectProcess.h"
#include "Kernel/Register.h"
#include "Kernel/Singleton.h"

namespace qv {

class SubjectInfo_Dispatcher;

// The scene pool: it knows the current scene and, once per frame, delivers the messages posted
// to it, each first to the current scene and then to the pool's observers. Touches that no
// command process took arrive here, as copies, from the command pool (whose copy target this pool
// names itself while it lives); without a current scene they simply go back to the message pool.
// Main thread only.
//
// A scene is anything that receives the pool's messages through `subjectDispatch` (the game's
// scenes pass them on to their layers). The pool borrows the current scene: the scene makes
// itself current when it enters and leaves when it exits.
class GameScenePool : public Singleton<GameScenePool>, public GfxSubjectProcess, public Register {
public:
    virtual void initGameScenePool();
    virtual void destroyGameScenePool();

    // `scene` becomes the current scene (the one it replaces is remembered).
    void enterScene(SubjectInfo_Dispatcher* scene);
    // `scene` leaves: if it is the current scene, there is none afterwards.
    void exitScene(SubjectInfo_Dispatcher* scene);
    SubjectInfo_Dispatcher* getCurrentScene() const { return currentScene; }
    SubjectInfo_Dispatcher* getReplacedScene() const { return replacedScene; }

    // One message pass.
    void threadProcessUpdate(float dt) override;
    // The current scene first, then the observers.
    void processSubject(SubjectInfo* info) override;

private:
    friend class Singleton<GameScenePool>;
    GameScenePool();
    ~GameScenePool() override;

    SubjectInfo_Dispatcher* currentScene = nullptr;   // borrowed
    SubjectInfo_Dispatcher* replacedScene = nullptr;  // borrowed; compared, never called
};

} // namespace qv
