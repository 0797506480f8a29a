#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/SubjectInfoRegistry.h"
#include "Resource/Entity/Entities/Entity.h"

#include <string>

namespace qv {

// A request to the resource pool for one entity, posted to the observer that builds its type
// (ResourcePool's observer ids) with the requester's register id as owner and a callback
// attached (RegistryExcute::resetCallFuctor). The callback runs on the main thread once the entity
// is there: the requester takes it out of the message (`takeEntity`) to keep it.
//
// Every request is answered. A picture that cannot be found or decoded still gives a sprite
// entity, one with no picture, and `failed` set; a layout that cannot be read gives no entity
// (null) and `failed` set.
class SI_EntityLoader : public SubjectInfoRegistry {
public:
    static constexpr int kKind = 4;

    SI_EntityLoader(int ownerRegisterID, int entityType = kEntityTypeNone);

    void initSubjectInfo() override;
    // Takes the request and its result over from another loader of the same class.
    void fromClone(SubjectInfo* other) override;

    // Keeps `entity` as the result (with a reference of the message's own), letting the previous
    // one go.
    void setEntity(Entity* entity) { result.reset(entity); }
    Entity* getEntity() const { return result.get(); }
    // Hands the result to the caller (autoreleased: it lives to the end of the frame unless kept);
    // the message holds none afterwards.
    Entity* takeEntity() { return result.giveToAutoreleasePool(); }

    int entityType;             // kEntityTypeNormal, kEntityTypeAnimation, kEntityTypeBuilderUI...
    int value = 0;              // for the requester's own use
    std::string resourceName;   // the picture, or the layout, by name
    bool failed = false;        // a picture or layout could not be found, decoded or read

private:
    gfx::RefPtr<Entity> result;
};

} // namespace qv
