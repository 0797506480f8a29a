/*
 * Merges one return message into another by moving its textures across, so no count is given back
 * twice.
 */
#include "Resource/Entity/SI_TextureReturn.h"

namespace qv {

void SI_TextureReturn::fromClone(SubjectInfo* other)
{
    if (auto* returned = dynamic_cast<SI_TextureReturn*>(other); returned != nullptr && returned != this) {
        while (TextureInfo* texture = returned->textures.pop()) {
            textures.insertData(texture);
        }
    }
}

} // namespace qv
