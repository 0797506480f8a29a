/*
 * Counts each delivery and stores the texture under its request index.
 */
#include "Resource/Entity/Messages/SI_TextureLoader.h"

namespace qv {

SI_TextureLoader::SI_TextureLoader(int ownerRegisterID) : SubjectInfoRegistry(kKind, ownerRegisterID)
{
    mainThread = true;
}

void SI_TextureLoader::deliverTexture(int index, TextureInfo* texture)
{
    // Counted before the null check, so a picture that failed cannot keep isFillTexture false.
    ++deliveredCount;
    if (texture == nullptr) {
        ++failedCount;
        return;
    }
    textures.insertData(index, texture);
}

} // namespace qv
