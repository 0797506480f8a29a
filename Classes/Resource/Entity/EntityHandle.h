#pragma once

namespace qv {

class Entity;

// One entity a message keeps (a loader's result, a move notice), with one engine reference of the
// handle's own, so it stays alive while the message does. Main thread only.
class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(const EntityHandle&) = delete;
    EntityHandle& operator=(const EntityHandle&) = delete;
    ~EntityHandle() { set(nullptr); }

    // Keeps `entity` (with a reference), letting the previous one go.
    void set(Entity* entity);
    Entity* get() const { return held; }
    // Hands the entity to the caller, autoreleased (it lives to the end of the frame unless kept);
    // the handle is empty afterwards.
    Entity* take();

private:
    Entity* held = nullptr;
};

} // namespace qv
