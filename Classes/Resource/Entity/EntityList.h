#pragma once

#include <cstddef>
#include <vector>

namespace qv {

class Entity;

// The entities a message carries (senders, deletions), in order, each held with one engine
// reference of the list's own: an entity in the list is never freed, whoever else lets it go,
// until it leaves the list or the list is destroyed. Main thread only.
class EntityList {
public:
    EntityList() = default;
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;
    ~EntityList() { clear(); }

    // Appends `entity` (null is ignored), with a reference of the list's own.
    void addEntity(Entity* entity);
    // Takes `entity` out and drops the list's reference; false when it is not in the list.
    bool removeEntity(Entity* entity);
    // Takes the entity at `index` out and hands the list's reference to the frame's autorelease
    // pool, so it lives to the end of the frame unless the caller keeps it. Null when out of range.
    Entity* takeEntity(std::size_t index);
    // Drops every reference.
    void clear();
    // Moves every entity of `other` to the end of this list (references and all).
    void takeAll(EntityList& other);

    bool contains(const Entity* entity) const;
    Entity* at(std::size_t index) const { return index < entities.size() ? entities[index] : nullptr; }
    std::size_t size() const { return entities.size(); }
    bool empty() const { return entities.empty(); }
    std::vector<Entity*>::const_iterator begin() const { return entities.begin(); }
    std::vector<Entity*>::const_iterator end() const { return entities.end(); }

private:
    std::vector<Entity*> entities;  // each with one reference of this list
};

} // namespace qv
