/*
 * Pairs each stored pointer with one reference, taken on adding and either dropped, passed to the
 * autorelease pool or moved to another list when the pointer leaves. An entity added twice is
 * stored twice with two references, and removing it once leaves the other entry.
 */
#include "Resource/Entity/EntityList.h"

#include "Resource/Entity/Entity.h"

#include <algorithm>

namespace qv {

namespace {

gfx::Ref* asReference(Entity* entity)
{
    return static_cast<gfx::Ref*>(entity);
}

} // namespace

void EntityList::addEntity(Entity* entity)
{
    if (entity == nullptr) {
        return;
    }
    asReference(entity)->retain();
    entities.push_back(entity);
}

bool EntityList::removeEntity(Entity* entity)
{
    auto found = std::find(entities.begin(), entities.end(), entity);
    if (found == entities.end()) {
        return false;
    }
    // Erased before the release, which may free the entity: its destructor then no longer finds
    // this entry.
    entities.erase(found);
    asReference(entity)->release();
    return true;
}

Entity* EntityList::takeEntity(std::size_t index)
{
    if (index >= entities.size()) {
        return nullptr;
    }
    Entity* entity = entities[index];
    entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(index));
    asReference(entity)->autorelease();
    return entity;
}

void EntityList::clear()
{
    // Letting one go may free it, and its destructor may look at this list.
    std::vector<Entity*> held;
    held.swap(entities);
    for (Entity* entity : held) {
        asReference(entity)->release();
    }
}

void EntityList::takeAll(EntityList& other)
{
    // Without this check the list would append its own entries and then clear them all, losing the
    // references.
    if (&other == this) {
        return;
    }
    entities.insert(entities.end(), other.entities.begin(), other.entities.end());
    // Only the pointers are dropped, because their references now belong to this list.
    other.entities.clear();
}

bool EntityList::contains(const Entity* entity) const
{
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

} // namespace qv
