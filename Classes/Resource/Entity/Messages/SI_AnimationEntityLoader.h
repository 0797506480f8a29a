#pragma once

#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Entities/EntityInfo.h"
#include "Resource/Entity/Messages/SI_EntityLoader.h"

namespace qv {

// A request for one frame animation (type 17), posted to the resource pool's observer 3
// (`ResourcePool::kAnimationEntityObserve`): one EntityFrameInfo per frame, each with the
// pictures drawn together in it. The result is an AnimationEntity named `resourceName`,
// delivered once every picture has been loaded (a picture that could not be loaded leaves an
// empty place in its frame).
class SI_AnimationEntityLoader : public SI_EntityLoader {
public:
    explicit SI_AnimationEntityLoader(int ownerRegisterID);

    void fromClone(SubjectInfo*) override {}

    VectorWrap<EntityFrameInfo> frames;
};

} // namespace qv
