/*
 * Keeps the picture name in two places, the request's resourceName and entityInfo.resourceName,
 * which setResource writes together.
 */
#include "Resource/Entity/Messages/SI_NormalEntityLoader.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_NormalEntityLoader::SI_NormalEntityLoader(int ownerRegisterID) : SI_EntityLoader(ownerRegisterID, kEntityTypeNormal) {}

void SI_NormalEntityLoader::initSubjectInfo()
{
    SI_EntityLoader::initSubjectInfo();
    entityInfo.resourceName.clear();
}

void SI_NormalEntityLoader::fromClone(SubjectInfo* other)
{
    SI_EntityLoader::fromClone(other);
    if (auto* loader = messageAs<SI_NormalEntityLoader>(other)) {
        // Only the picture name is taken over here; the other fields of entityInfo keep the values
        // they have in this message.
        setResource(loader->entityInfo.resourceName);
    }
}

void SI_NormalEntityLoader::setResource(const std::string& name)
{
    resourceName = name;
    entityInfo.resourceName = name;
}

} // namespace qv
