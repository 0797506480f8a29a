/*
 * Owns one picture's load info and runs its decoding when executed; a null info does nothing.
 */
#include "Resource/Entity/Loading/JobTextureLoad.h"

namespace qv {

JobTextureLoad::JobTextureLoad(int ownerRegisterID, std::unique_ptr<TextureLoadInfo> info)
    : Job(ownerRegisterID), loadInfo(std::move(info))
{
}

void JobTextureLoad::excute()
{
    if (loadInfo != nullptr) {
        loadInfo->loadTexture();
    }
}

} // namespace qv
