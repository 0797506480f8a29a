#pragma once

#include "Resource/Entity/Loading/EntityObserveProcess.h"

#include <map>

namespace qv {

// The resource pool's observer 1: bare textures (SI_TextureLoader), answered with one callback
// once every requested texture is there, and textures given back (SI_TextureReturn).
class TextureObserve : public EntityObserveProcess {
public:
    static constexpr int kObserveID = 1;

    TextureObserve(GfxSubjectProcess* pool, TextureLoader* textures) : EntityObserveProcess(kObserveID, pool, textures) {}

    void processObserve(SubjectInfo* info) override;
    void loadEntity(SubjectInfo* info) override;
    void textureLoader(int waitingID, TextureInfo* texture) override;

protected:
    bool isReusable(const Entity*) const override { return false; }

private:
    struct TextureWait {
        int messageID;
        int index;
    };

    std::map<int, TextureWait> textureWaits;   // by waiting id
};

} // namespace qv
