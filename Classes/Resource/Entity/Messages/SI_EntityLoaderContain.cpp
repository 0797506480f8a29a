/*
 * Gathers the entities loaded for a batch in a map by item key, where the requester can look at
 * them or take them out. Progress is the size of that map against the number of sources.
 */
#include "Resource/Entity/Messages/SI_EntityLoaderContain.h"

namespace qv {

SI_EntityLoaderContain::SI_EntityLoaderContain(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID)
{
    mainThread = true;
}

void SI_EntityLoaderContain::addResult(int key, Entity* entity)
{
    if (entity == nullptr) {
        return;
    }
    results[key].reset(entity);
}

Entity* SI_EntityLoaderContain::getResult(int key) const
{
    auto found = results.find(key);
    return found == results.end() ? nullptr : found->second.get();
}

Entity* SI_EntityLoaderContain::takeResult(int key)
{
    auto found = results.find(key);
    if (found == results.end()) {
        return nullptr;
    }
    // The reference is moved out before the entry is erased, so the entity outlives the erase. The
    // key then counts as missing: taking one of 4 results out of 4 lowers getPercent from 1 to
    // 0.75.
    gfx::RefPtr<Entity> taken = std::move(found->second);
    results.erase(found);
    return taken.giveToAutoreleasePool();
}

float SI_EntityLoaderContain::getPercent() const
{
    const int sources = getSourceCount();
    return sources <= 0 ? 1.0f : static_cast<float>(getResultCount()) / static_cast<float>(sources);
}

} // namespace qv
