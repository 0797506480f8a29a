/*
 * Carries one entity request and its result; resetting drops the result, cloning moves it.
 */
#include "Resource/Entity/Messages/SI_EntityLoader.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_EntityLoader::SI_EntityLoader(int ownerRegisterID, int entityType)
    : SubjectInfoRegistry(kKind, ownerRegisterID), entityType(entityType)
{
    mainThread = true;
}

void SI_EntityLoader::initSubjectInfo()
{
    // The entity type is not reset here.
    SubjectInfoRegistry::initSubjectInfo();
    value = 0;
    resourceName.clear();
    failed = false;
    setEntity(nullptr);
}

void SI_EntityLoader::fromClone(SubjectInfo* other)
{
    // Without the self check, the last step would drop the message's own result.
    if (auto* loader = messageAs<SI_EntityLoader>(other); loader != nullptr && loader != this) {
        entityType = loader->entityType;
        value = loader->value;
        resourceName = loader->resourceName;
        failed = loader->failed;
        // Referenced here before the source lets go, so the entity survives the handover.
        setEntity(loader->getEntity());
        loader->setEntity(nullptr);
    }
}

} // namespace qv
