#include "Resource/Entity/Entities/EntityList.h"

#include "Resource/Entity/Entities/Entity.h"

#include <algorithm>
#include <iterator>

namespace qv {

EntityList::EntityList() = default;

EntityList::~EntityList()
{
    clear();
}

void EntityList::addEntity(Entity* entity)
{
    if (entity != nullptr) {
        entities.emplace_back(entity);
    }
}

bool EntityList::removeEntity(Entity* entity)
{
    auto found = std::find(entities.begin(), entities.end(), entity);
    if (found == entities.end()) {
        return false;
    }
    // Out of the list before the reference goes: letting it go may free the entity, and its
    // destructor may look at this list.
    gfx::RefPtr<Entity> removed = std::move(*found);
    entities.erase(found);
    return true;
}

Entity* EntityList::takeEntity(std::size_t index)
{
    if (index >= entities.size()) {
        return nullptr;
    }
    gfx::RefPtr<Entity> taken = std::move(entities[index]);
    entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(index));
    return taken.giveToAutoreleasePool();
}

void EntityList::clear()
{
    // Letting one go may free it, and its destructor may look at this list.
    std::vector<gfx::RefPtr<Entity>> held;
    held.swap(entities);
}

void EntityList::takeAll(EntityList& other)
{
    if (&other == this) {
        return;
    }
    std::move(other.entities.begin(), other.entities.end(), std::back_inserter(entities));
    other.entities.clear();
}

bool EntityList::contains(const Entity* entity) const
{
    return std::find(entities.begin(), entities.end(), entity) != entities.end();
}

} // namespace qv
