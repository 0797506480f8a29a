#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/SI_CommandProcess.h"

#include <array>

namespace qv {

// The battle HUD hands the board its nodes: the node the blocks live in, the four gauge bars, the
// "time up" sign and the four points where the lights of removed blocks fly to. Read by the table
// and by the delete action. The message keeps every node alive while it travels.
class SI_SlotTalbeResource : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40001;

    explicit SI_SlotTalbeResource(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // The bar and anchor of a block kind (1 attack .. 4 skill); null for any other kind.
    gfx::Sprite* getGuageBar(int blockType) const;
    gfx::Node* getGuageAnchor(int blockType) const;

    gfx::RefPtr<gfx::Node> uiOwner;                     // the battle HUD's screen
    gfx::RefPtr<gfx::Node> boardNode;                   // parent of every block
    std::array<gfx::RefPtr<gfx::Sprite>, 4> guageBars;  // attack, magic, guard, skill
    gfx::RefPtr<gfx::Node> timeUpNode;
    std::array<gfx::RefPtr<gfx::Node>, 4> guageAnchors; // attack, magic, guard, skill
};

} // namespace qv
