#pragma once

#include "Kernel/SubjectInfoRegistry.h"
#include "Resource/Entity/Entities/EntityList.h"

namespace qv {

// Takes entities out of the layers that hold them, by a removal mode: 17 removes and releases
// them, 16 takes them out and leaves them be, 18 takes them out and returns them to the resource
// pool's reuse cache. Delivered on the sixth pass after posting (delayFrame 5), so that an exit
// animation can finish first.
//
// The message holds a reference on each listed entity from the moment it is added until the
// message ends, so a listed entity can never be freed under it, and a delayed deletion that
// arrives after a scene change finds either the entity's own layer or none: the scene pool hands
// it to the layers that hold its entities (`dispatchToOwnLayers`), whatever scene is current.
class SI_EntityDelete : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 6;

    enum RemoveMode : int {
        kModeErase = 16,
        kModeRemove = 17,
        kModeReturn = 18,
    };

    explicit SI_EntityDelete(int ownerRegisterID);

    // Mode 17, scene type 0, delayFrame 5, no entities.
    void initSubjectInfo() override;
    void fromClone(SubjectInfo* other) override;

    void addEntity(Entity* entity) { entities.addEntity(entity); }
    // Offers the message to each distinct layer that holds one of its entities, in list order,
    // and marks it handled. Entities that no layer holds stay in the message and are let go
    // with it.
    void dispatchToOwnLayers();

    EntityList entities;
    int sceneType = 0;
    int removeMode = kModeRemove;
};

} // namespace qv
