/*
 * Allocates a new sprite request on each call, fills it from the character's record and returns it
 * without keeping a hold on it.
 */
#include "Scene/Global/Resource/CharacterPicture.h"

#include "Data/Records/AvataDataInfo.h"
#include "Resource/Entity/Entities/EntityInfo.h"

namespace qv {

NormalEntityInfoSource* standingPictureSource(const AvataDataInfo& character)
{
    auto* source = new NormalEntityInfoSource;
    source->name = character.name;
    source->entityInfo.resourceName = character.getIdlePicture();
    source->entityInfo.anchorX = 0.5f;
    source->entityInfo.anchorY = 0.0f;
    return source;
}

} // namespace qv
