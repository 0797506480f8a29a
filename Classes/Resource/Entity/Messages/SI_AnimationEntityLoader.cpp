/*
 * Builds the loader request with its entity type preset to animation.
 */
#include "Resource/Entity/Messages/SI_AnimationEntityLoader.h"

namespace qv {

SI_AnimationEntityLoader::SI_AnimationEntityLoader(int ownerRegisterID)
    : SI_EntityLoader(ownerRegisterID, kEntityTypeAnimation)
{
}

} // namespace qv
