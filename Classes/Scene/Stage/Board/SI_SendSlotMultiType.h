#pragma once

#include "Kernel/SI_CommandProcess.h"

#include <set>

namespace qv {

class Entity;

// The check action tells the delete action that the listed blocks count double (a run of four or
// a crossing) or triple (a run of five or more).
class SI_SendSlotMultiType : public SI_CommandProcess {
public:
    static constexpr int kCode = 0x40017;
    enum MultipleType : int { kNone = 0, kDouble = 1, kTriple = 2 };

    explicit SI_SendSlotMultiType(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    int multipleType = kNone;
    std::set<int> entityIDs;
    std::set<Entity*> entities;   // borrowed; walk `entityIDs` where the order matters
};

} // namespace qv
