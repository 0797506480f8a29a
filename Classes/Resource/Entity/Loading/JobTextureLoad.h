#pragma once

#include "Job/Job.h"
#include "Resource/Entity/Loading/TextureLoadInfo.h"

#include <memory>

namespace qv {

// The decoding of one picture as a job: the worker runs the picture's `loadTexture`, and the
// texture loader turns the image into a texture in the job's callback, on the main thread.
class JobTextureLoad : public Job {
public:
    JobTextureLoad(int ownerRegisterID, std::unique_ptr<TextureLoadInfo> info);

    void excute() override;
    TextureLoadInfo* getLoadInfo() const { return loadInfo.get(); }

private:
    std::unique_ptr<TextureLoadInfo> loadInfo;
};

} // namespace qv
