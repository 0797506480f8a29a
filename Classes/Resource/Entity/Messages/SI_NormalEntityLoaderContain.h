#pragma once

#include "Kernel/MapWrap.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Messages/SI_EntityLoaderContain.h"

namespace qv {

// A batch of sprite requests for the resource pool's observer 2: each source gets the next key
// (0, 1, 2, ...) and its result comes under that key.
class SI_NormalEntityLoaderContain : public SI_EntityLoaderContain {
public:
    explicit SI_NormalEntityLoaderContain(int ownerRegisterID) : SI_EntityLoaderContain(ownerRegisterID) {}

    // Takes `source` (owned) under the next key, which it returns.
    int addEntityInfo(NormalEntityInfoSource* source);
    // A source for the picture `name` (the entity's name too), anchored at the centre.
    int addEntityInfo(const std::string& name);
    int getSourceCount() const override { return static_cast<int>(sources.size()); }

    MapWrap<int, NormalEntityInfoSource> sources;
};

} // namespace qv
