/*
 * Gives a holder's count back through the loader while there is one; without it, the record
 * deletes itself at 0.
 */
#include "Resource/Entity/Loading/TextureInfo.h"

#include "Resource/Entity/Loading/TextureLoader.h"

namespace qv {

TextureInfo::TextureInfo(std::string name, gfx::Texture* texture, TextureLoader* loader)
    : name(std::move(name)), texture(texture), loader(loader)
{
}

void TextureInfo::returnTexture()
{
    if (loader != nullptr) {
        loader->returnToTexture(this);
        return;
    }
    if (--count <= 0) {
        delete this;
    }
}

} // namespace qv
