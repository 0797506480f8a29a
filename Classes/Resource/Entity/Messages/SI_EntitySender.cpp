/*
 * Carries a list of entities and a scene type, which are reset on initialising and taken over from
 * another sender on cloning.
 */
#include "Resource/Entity/Messages/SI_EntitySender.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_EntitySender::SI_EntitySender(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID) {}

void SI_EntitySender::initSubjectInfo()
{
    SubjectInfoRegistry::initSubjectInfo();
    entities.clear();
    sceneType = 0;
}

void SI_EntitySender::fromClone(SubjectInfo* other)
{
    // Itself is left out, so the list is never asked to take over its own entities.
    if (auto* sender = messageAs<SI_EntitySender>(other); sender != nullptr && sender != this) {
        sceneType = sender->sceneType;
        entities.takeAll(sender->entities);
    }
}

} // namespace qv
