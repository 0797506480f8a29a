/*
 * Carries a cube change and its answer; a clone takes the outcome along with the amount, so a copy
 * of an answered message still shows the result.
 */
#include "Data/Messages/SI_AddCubeInfo.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_AddCubeInfo::SI_AddCubeInfo(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_AddCubeInfo::fromClone(SubjectInfo* other)
{
    auto* message = messageAs<SI_AddCubeInfo>(other);
    if (message == nullptr) {
        return;
    }
    cube = message->cube;
    success = message->success;
    cubeAfter = message->cubeAfter;
}

} // namespace qv
