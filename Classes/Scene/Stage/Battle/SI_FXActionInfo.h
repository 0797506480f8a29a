#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/SI_CommandProcess.h"
#include "Scene/Stage/Battle/Behavior.h"

namespace qv {

class AvataEntity;

// A character control hands a behavior that has just been made (or is launched again) to the
// FX collision control, which moves it every frame until it arrives. The message holds the
// behavior, so it cannot go while the message is on its way.
class SI_FXActionInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40012;
    static constexpr int kFXCollusionKind = 0x4000C;

    explicit SI_FXActionInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    AvataEntity* avata = nullptr;        // the actor's avatar: tells whose behavior it is; borrowed
    gfx::RefPtr<Behavior> behavior;
};

} // namespace qv
