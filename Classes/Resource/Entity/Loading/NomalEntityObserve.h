#pragma once

#include "Resource/Entity/Loading/EntityObserveProcess.h"

namespace qv {

// The resource pool's observer 2: sprite entities, one at a time (SI_NormalEntityLoader) or in
// batches (SI_NormalEntityLoaderContain), named after their pictures; returned sprites are reused.
class NomalEntityObserve : public EntityObserveProcess {
public:
    static constexpr int kObserveID = 2;

    NomalEntityObserve(GfxSubjectProcess* pool, TextureLoader* textures)
        : EntityObserveProcess(kObserveID, pool, textures)
    {
    }

    void loadEntity(SubjectInfo* info) override;

protected:
    bool isReusable(const Entity* entity) const override;

private:
    // One sprite for `info`: the entity itself shows the picture.
    static Build spriteOf(EntityInfo* info);
};

} // namespace qv
