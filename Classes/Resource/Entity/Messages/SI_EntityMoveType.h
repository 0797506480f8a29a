#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Resource/Entity/Entities/Entity.h"

namespace qv {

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

    void initSubjectInfo() override;
    void fromClone(SubjectInfo* other) override;

    // Keeps `target` (with a reference), letting the previous one go.
    void setEntity(Entity* target) { entity.reset(target); }
    Entity* getEntity() const { return entity.get(); }

    int mode = kStartMoving;

private:
    gfx::RefPtr<Entity> entity;
};

} // namespace qv
