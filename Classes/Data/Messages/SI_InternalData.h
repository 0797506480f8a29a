#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

// The base of the data messages (the sound, item and quest messages of the data tables). A
// message with the forward flag is passed on, once the tables have filled it, to the command
// processes and the scenes, so that they see the answer too.
class SI_InternalData : public SubjectInfoRegistry {
public:
    SI_InternalData(int kind, int ownerRegisterID);

    void initSubjectInfo() override;

    bool forward = false;
};

} // namespace qv
