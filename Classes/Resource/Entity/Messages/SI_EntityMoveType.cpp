/*
 * Carries one entity and a move mode; initialising sets kStartMoving and no entity, and cloning
 * copies both from another message of this kind.
 */
#include "Resource/Entity/Messages/SI_EntityMoveType.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_EntityMoveType::SI_EntityMoveType(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_EntityMoveType::initSubjectInfo()
{
    SubjectInfoRegistry::initSubjectInfo();
    mode = kStartMoving;
    setEntity(nullptr);
}

void SI_EntityMoveType::fromClone(SubjectInfo* other)
{
    if (auto* move = messageAs<SI_EntityMoveType>(other); move != nullptr && move != this) {
        mode = move->mode;
        // The other message keeps its own reference, so both hold the entity afterwards.
        setEntity(move->getEntity());
    }
}

} // namespace qv
