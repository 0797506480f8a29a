#pragma once

#include "Kernel/SI_CommandProcess.h"

namespace qv {

// For the UI manager of the current scene (process kind 13): show the screen `screenID` (its
// layout is loaded when it is not shown yet) or take it away.
class SI_GameUIInfo : public SI_CommandProcess {
public:
    static constexpr int kCode = 2;
    static constexpr int kUIManagerKind = 13;

    explicit SI_GameUIInfo(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // Posts one to the command pool; whether it was posted.
    static bool requestUI(int screenID, bool show, int owner);

    int screenID = 0;
    int show = 0;
};

} // namespace qv
