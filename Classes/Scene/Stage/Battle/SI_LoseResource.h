#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/SI_CommandProcess.h"

#include <array>

namespace qv {

// The lose scene asks the battle screen for the nodes it shows when the battle is lost: the screen
// (in the scene pool's UI layer) fills in its lose node, its three lose-screen nodes (main menu,
// retry, and the cube price of a retry) and the mode, and the reply callback hands them to the
// scene. The message keeps every node alive while it travels.
class SI_LoseResource : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40004;
    static constexpr int kScreenObserve = 2;   // the scene pool's UI layer, where the battle screen is
    static constexpr int kNodeCount = 3;

    explicit SI_LoseResource(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    gfx::RefPtr<gfx::Node> loseNode;
    std::array<gfx::RefPtr<gfx::Node>, kNodeCount> nodes;   // main menu, retry (both in one menu), cube
    int mode = -1;
};

} // namespace qv
