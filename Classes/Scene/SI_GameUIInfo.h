#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

// Asks the scene's UI manager (process kind 13) to show or take away one of its screens by screen
// identifier. Posted to the command pool.
class SI_GameUIInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 2;
    static constexpr int kUIMgrKind = 13;

    explicit SI_GameUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;
    // Posts one to the command pool; whether it was posted.
    static bool requestUI(int screenID, bool show, int ownerRegisterID);

    int screenID = 0;
    bool show = false;
};

} // namespace qv
