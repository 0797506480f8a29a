#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/SI_CommandProcess.h"

namespace qv {

// The battle HUD hands one gauge its nodes: the bar whose width shows the gauge's value and the
// point where the lights of removed blocks land. Addressed to the gauge's own kind. The message
// keeps the nodes alive while it travels.
class SI_SlotGuageResource : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40005;

    explicit SI_SlotGuageResource(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    gfx::RefPtr<gfx::Node> uiOwner;   // the battle HUD's screen
    gfx::RefPtr<gfx::Sprite> bar;
    gfx::RefPtr<gfx::Node> anchor;
};

} // namespace qv
