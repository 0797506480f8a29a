#pragma once

#include "Kernel/SubjectInfoRegistry.h"
#include "Scene/eGameScene_TransType.h"
#include "Scene/eGameScene_Type.h"

namespace qv {

// A scene change for the scene pool: every change of the game's scene is one of these. On its
// pass the pool cancels every command process (but the survivors), makes the scene of
// `sceneType`, wraps it in the transition of `transType` and lets the director show it. A type
// outside 1 to 5 still cancels the processes but changes nothing. Made by the message pool.
class SI_SceneLoader : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 10;

    explicit SI_SceneLoader(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // Posts a change to `type` through `trans` to the scene pool, delivered after `delayFrame`
    // passes; `owner` is the sender's register id (0: the message pool). Whether it was posted.
    static bool requestScene(int type, int trans = eGameScene_TransNone, int owner = 0, int delayFrame = 0);

    int transType = eGameScene_TransNone;
    int sceneType = eGameScene_None;
};

} // namespace qv
