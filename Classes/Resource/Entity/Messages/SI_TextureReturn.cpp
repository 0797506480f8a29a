/*
 * Moves textures out of another return message until that one is empty.
 */
#include "Resource/Entity/Messages/SI_TextureReturn.h"

#include "Kernel/MessageCast.h"

namespace qv {

void SI_TextureReturn::fromClone(SubjectInfo* other)
{
    // Popping from and inserting into the same list might never end.
    if (auto* returned = messageAs<SI_TextureReturn>(other); returned != nullptr && returned != this) {
        while (TextureInfo* texture = returned->textures.pop()) {
            textures.insertData(texture);
        }
    }
}

} // namespace qv
