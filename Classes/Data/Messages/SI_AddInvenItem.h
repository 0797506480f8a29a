#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

class InvenDataInfo;

// A drawn item for the campaign character screen, sent by the item table some seconds after the
// purchase, once the item card has been shown.
class SI_AddInvenItem : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 0x50003;

    explicit SI_AddInvenItem(int ownerRegisterID);
    void fromClone(SubjectInfo* other) override;

    InvenDataInfo* item = nullptr;  // the item table's entry, not owned
};

} // namespace qv
