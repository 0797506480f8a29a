#pragma once

#include "Resource/Entity/Messages/SI_EntityLoader.h"

namespace qv {

class BuilderUIEntity;
class UIEntityObserve;

// A request for a layout screen (entity type 20), posted to the resource pool's observer 5
// (`ResourcePool::kUIEntityObserve`). The screen is built at once on the pool's pass: by the
// screen's creation function when the message carries one, otherwise one of the system layouts
// named by `resourceName` ("messagebox_confirm", "messagebox_alter", "notice"). The callback gets
// the screen entity (`getEntity()`, a BuilderUIEntity), or null with `failed` set when the
// layout could not be read.
class SI_BuilderUIEntityLoader : public SI_EntityLoader {
public:
    // Builds the screen: the entity (autoreleased) or null when its layout could not be read.
    using CreateFunction = BuilderUIEntity* (*)(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    explicit SI_BuilderUIEntityLoader(int ownerRegisterID);

    void initSubjectInfo() override;
    void fromClone(SubjectInfo* other) override;

    CreateFunction createFunction = nullptr;
};

} // namespace qv
