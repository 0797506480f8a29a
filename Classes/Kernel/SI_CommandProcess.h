#pragma once

#include "Kernel/SubjectInfoRegistry.h"

#include <vector>

namespace qv {

// A message for command processes: for every process (`commandKind` 1), or for the processes of
// one kind, optionally only those with the listed command ids. The board and battle messages
// derive from it, each with its own code.
class SI_CommandProcess : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 16;
    static constexpr int kEveryCommandKind = 1;

    SI_CommandProcess(int code, int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    std::vector<int> commandIDs;            // target command ids, in delivery order
    int commandKind = kEveryCommandKind;    // target command-process kind
    int code;
};

} // namespace qv
