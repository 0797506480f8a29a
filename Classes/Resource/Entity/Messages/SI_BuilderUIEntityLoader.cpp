/*
 * Extends the base loader request with a creation function, which is cleared on reset and copied
 * on cloning.
 */
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"

#include "Kernel/MessageCast.h"

namespace qv {

SI_BuilderUIEntityLoader::SI_BuilderUIEntityLoader(int ownerRegisterID)
    : SI_EntityLoader(ownerRegisterID, kEntityTypeBuilderUI)
{
}

void SI_BuilderUIEntityLoader::initSubjectInfo()
{
    SI_EntityLoader::initSubjectInfo();
    createFunction = nullptr;
}

void SI_BuilderUIEntityLoader::fromClone(SubjectInfo* other)
{
    SI_EntityLoader::fromClone(other);
    // The source keeps its function, unlike the result, which the base call moves.
    if (auto* loader = messageAs<SI_BuilderUIEntityLoader>(other)) {
        createFunction = loader->createFunction;
    }
}

} // namespace qv
