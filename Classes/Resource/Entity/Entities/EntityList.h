#pragma once

#include "Engine/Base/RefPtr.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace qv {

class Entity;

// The entities a message carries (senders, deletions), in order, each held by a `gfx::RefPtr` of
// the list's own: an entity in the list is never freed, whoever else lets it go,
// until it leaves the list or the list is destroyed. Main thread only.
class EntityList {
public:
    EntityList();
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;
    ~EntityList();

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
    Entity* at(std::size_t index) const { return index < entities.size() ? entities[index].get() : nullptr; }
    std::size_t size() const { return entities.size(); }
    bool empty() const { return entities.empty(); }

    // Walks the entities as plain pointers, in order.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entity*;
        using difference_type = std::ptrdiff_t;
        using pointer = Entity* const*;
        using reference = Entity*;

        explicit const_iterator(std::vector<gfx::RefPtr<Entity>>::const_iterator at) : at(at) {}
        Entity* operator*() const { return at->get(); }
        const_iterator& operator++()
        {
            ++at;
            return *this;
        }
        const_iterator operator++(int) { return const_iterator(at++); }
        bool operator==(const const_iterator&) const = default;

    private:
        std::vector<gfx::RefPtr<Entity>>::const_iterator at;
    };
    const_iterator begin() const { return const_iterator(entities.begin()); }
    const_iterator end() const { return const_iterator(entities.end()); }

private:
    std::vector<gfx::RefPtr<Entity>> entities;
};

} // namespace qv
