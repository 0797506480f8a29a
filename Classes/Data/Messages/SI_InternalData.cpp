/*
 * Keeps the forward flag off by default.
 */
#include "Data/Messages/SI_InternalData.h"

namespace qv {

SI_InternalData::SI_InternalData(int kind, int ownerRegisterID) : SubjectInfoRegistry(kind, ownerRegisterID)
{
    forward = false;
}

void SI_InternalData::initSubjectInfo()
{
    // Initialising again clears the flag, so an earlier use cannot cause forwarding.
    SubjectInfoRegistry::initSubjectInfo();
    forward = false;
}

} // namespace qv
