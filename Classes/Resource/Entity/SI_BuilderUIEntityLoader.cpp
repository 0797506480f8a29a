/*
 * Adds a creation function to the base loader's request, and resets and copies it along with the
 * base state.
 */
#include "Resource/Entity/SI_BuilderUIEntityLoader.h"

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
    // The base moves the result entity over and empties the other message; the function is a plain
    // pointer, so both messages may keep it.
    SI_EntityLoader::fromClone(other);
    if (auto* loader = dynamic_cast<SI_BuilderUIEntityLoader*>(other)) {
        createFunction = loader->createFunction;
    }
}

} // namespace qv
