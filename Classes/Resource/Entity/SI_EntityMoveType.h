#pragma once

#include "Kernel/SubjectInfoRegistry.h"

namespace qv {

class Entity;

// Tells a layer that one of its entities starts moving (mode 0: it leaves the quadtree and is
// tested on its own) or has stopped (mode 1: back into the quadtree). Holds a reference on the
// entity while it lives.
class SI_EntityMoveType : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 7;

    enum Mode : int {
        kStartMoving = 0,
        kStopped = 1,
    };

    explicit SI_EntityMoveType(int ownerRegisterID);
    ~SI_EntityMoveType() override;

    void initSubjectInfo() override;
    void fromClone(SubjectInfo* other) override;

    // Keeps `target` (with a reference), letting the previous one go.
    void setEntity(Entity* target);
    Entity* getEntity() const { return entity; }

    int mode = kStartMoving;

private:
    Entity* entity = nullptr;   // one reference of this message's own
};

} // namespace qv
