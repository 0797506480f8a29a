/*
 * Collects a batch's results by key, holding one reference for each until it is taken out or
 * dropped with the message.
 */
#include "Resource/Entity/SI_EntityLoaderContain.h"

namespace qv {

SI_EntityLoaderContain::SI_EntityLoaderContain(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID)
{
    mainThread = true;
}

void SI_EntityLoaderContain::addResult(int key, Entity* entity)
{
    // A null is not stored, so it does not count towards isComplete.
    if (entity == nullptr) {
        return;
    }
    // Retained before the insert, so that putting the same entity under its key again cannot free
    // it when the earlier reference is dropped.
    static_cast<gfx::Ref*>(entity)->retain();
    results.insertData(key, entity);
}

Entity* SI_EntityLoaderContain::takeResult(int key)
{
    Entity* entity = results.getData(key);
    if (entity != nullptr) {
        // The message's reference passes to the autorelease pool. The result count falls too, so
        // progress should be read before results are taken.
        results.deleteContain(key);
        static_cast<gfx::Ref*>(entity)->autorelease();
    }
    return entity;
}

float SI_EntityLoaderContain::getPercent() const
{
    const int sources = getSourceCount();
    // Three results for four sources give 0.75; an empty batch counts as done, which also avoids
    // dividing by zero.
    return sources <= 0 ? 1.0f : static_cast<float>(getResultCount()) / static_cast<float>(sources);
}

} // namespace qv
