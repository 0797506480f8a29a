#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// Ends the application once the scene pool's pass reaches it: posted already handled, it is
// delivered to nobody, and its processMsg asks the director to end (exitGfx). Made by the message
// pool; see exitProject.
class SI_GfxExit : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 21;

    explicit SI_GfxExit(int ownerRegisterID);
    void fromClone(SubjectInfo*) override {}
    void processMsg() override;
};

} // namespace qv
