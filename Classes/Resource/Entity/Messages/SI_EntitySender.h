#pragma once

#include "Kernel/SubjectInfoRegistry.h"
#include "Resource/Entity/Entities/EntityList.h"

namespace qv {

// Hands entities to a layer (through the scene pool, addressed to the layer's id) or back to the
// resource pool's reuse cache. The receiving layer adds them in order and empties the list; what
// is still in the message when it ends is let go with it (the list holds its own references).
class SI_EntitySender : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 9;
    // The target scene type meaning "whatever scene is current".
    static constexpr int kCurrentScene = 6;

    explicit SI_EntitySender(int ownerRegisterID);

    void initSubjectInfo() override;
    // Takes the scene type and the entities over from another sender, which is left empty.
    void fromClone(SubjectInfo* other) override;

    void addEntity(Entity* entity) { entities.addEntity(entity); }

    EntityList entities;
    int sceneType = 0;   // the scene type the entities are for (kCurrentScene: any)
};

} // namespace qv
