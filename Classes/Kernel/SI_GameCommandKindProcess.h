#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// A request for every command process of one kind, for the command pool: remove (2), succeed (3)
// or cancel (4) them, in the order they joined their kind group. A kind with no process is
// ignored.
class SI_GameCommandKindProcess : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 3;

    explicit SI_GameCommandKindProcess(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    // Requests posted to the command pool; whether each was posted.
    static bool removeGameCommand(int commandKind);
    static bool successGameCommand(int commandKind);
    static bool cancelGameCommand(int commandKind);

    int code = 0;
    int commandKind = -1;

private:
    static bool sendGameCommand(int requestCode, int commandKind);
};

} // namespace qv
