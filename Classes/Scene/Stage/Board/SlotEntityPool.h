#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Entities/Entity.h"

#include <string>
#include <vector>

namespace qv {

class TextureInfo;

// Reusable entities of one picture (the board blocks of a kind, their removal flashes, the
// lights and marks of the delete action): popped when shown, pushed back when done. An empty
// pool grows by a new entity of the same picture, so a pop never fails and the board never waits
// for a block that cannot come; the pool counts every entity made for it, so a rest check can ask
// whether all of them are back. Owned by the process that shows the entities; main thread only.
//
// The pool holds one engine reference on each entity it keeps; a pop hands that reference to the
// caller, a push hands it back.
class SlotEntityPool {
public:
    explicit SlotEntityPool(std::string pictureName);
    SlotEntityPool(const SlotEntityPool&) = delete;
    SlotEntityPool& operator=(const SlotEntityPool&) = delete;
    virtual ~SlotEntityPool();

    // Keeps a freshly loaded entity (with a reference of the pool's own) as one made for this
    // pool. The first one with a picture gives the picture that grown entities show.
    void addEntity(Entity* entity);
    // Gives back an entity that was popped; its actions are stopped and it is detached.
    void push(Entity* entity);
    // The next entity, a new one when the pool is empty.
    Entity* pop();

    // Hands every pooled entity (and its reference) to `into`; the pool forgets them.
    void takeAll(std::vector<gfx::RefPtr<Entity>>& into);
    // Sends every entity pooled in `pools`, and the `loose` ones, to the resource pool's reuse
    // cache in one message, on behalf of the register `ownerRegisterID`, and lets them go (what a
    // board process does when it leaves).
    static void releaseAll(const std::vector<SlotEntityPool*>& pools, int ownerRegisterID,
                           std::vector<gfx::RefPtr<Entity>> loose = {});

    const std::string& getPictureName() const { return pictureName; }
    int getPooledCount() const { return static_cast<int>(entities.size()); }
    int getCreatedCount() const { return createdCount; }
    bool isAllBack() const { return getPooledCount() == createdCount; }

private:
    Entity* grow();

    const std::string pictureName;
    VectorWrap<Entity, gfx::DropReference<Entity>> entities;   // one reference each
    TextureInfo* picture = nullptr;   // one count of the pool's own, for grown entities
    int createdCount = 0;             // loaded and grown
};

} // namespace qv
