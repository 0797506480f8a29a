#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// Asks a layer to sort its drawing order again. Recycled through the message pool's store (made
// with `createRegistrySubjectInfo(kKind, 0)`), so it carries no callback; a newer request
// replaces every one still queued.
class SI_EntitySort : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 13;

    explicit SI_EntitySort(int ownerRegisterID);

    void fromClone(SubjectInfo*) override {}
    // Refuses to stay queued beside any newer sort request.
    bool overlapSubjectPermission(SubjectInfo* newcomer) override;
};

} // namespace qv
