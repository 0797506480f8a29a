#pragma once

#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Loading/EntityObserveProcess.h"

namespace qv {

struct EntityFrameInfo;

// The resource pool's observer 3: frame animations, one at a time (SI_AnimationEntityLoader) or
// in batches (SI_AnimationEntityLoaderContain, a character's animations). Each frame becomes a
// TimeLine with one sprite per picture, placed at the picture's position with its collision
// rectangles; the animation is delivered once its last picture is there. Returned animations are
// reused.
class AnimationEntityObserve : public EntityObserveProcess {
public:
    static constexpr int kObserveID = 3;

    AnimationEntityObserve(GfxSubjectProcess* pool, TextureLoader* textures)
        : EntityObserveProcess(kObserveID, pool, textures)
    {
    }

    void loadEntity(SubjectInfo* info) override;

protected:
    bool isReusable(const Entity* entity) const override;

private:
    static Build animationOf(VectorWrap<EntityFrameInfo>* frames);
};

} // namespace qv
