/*
 * Gives way to a newer message of its own kind and stays queued beside the others.
 */
#include "Resource/Entity/Messages/SI_EntitySort.h"

namespace qv {

SI_EntitySort::SI_EntitySort(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

bool SI_EntitySort::overlapSubjectPermission(SubjectInfo* newcomer)
{
    return newcomer->kind != kKind;
}

} // namespace qv
