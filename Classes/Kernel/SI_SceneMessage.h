#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// A notification for the scene pool, delivered to the current scene only when it is of
// `sceneType`.
class SI_SceneMessage : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 20;

    explicit SI_SceneMessage(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int code = -1;
    int sceneType = -1;
};

} // namespace qv
