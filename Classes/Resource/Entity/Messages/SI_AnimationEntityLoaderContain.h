#pragma once

#include "Kernel/MapWrap.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Messages/SI_EntityLoaderContain.h"

namespace qv {

// A batch of animation requests for the resource pool's observer 3 (a character's animations):
// each source gets the next key (0, 1, 2, ...) and its AnimationEntity comes under that key.
class SI_AnimationEntityLoaderContain : public SI_EntityLoaderContain {
public:
    explicit SI_AnimationEntityLoaderContain(int ownerRegisterID) : SI_EntityLoaderContain(ownerRegisterID) {}

    // Takes `source` (owned) under the next key, which it returns.
    int addEntityInfo(AnimationEntityInfoSource* source);
    int getSourceCount() const override { return static_cast<int>(sources.size()); }

    MapWrap<int, AnimationEntityInfoSource> sources;
};

} // namespace qv
