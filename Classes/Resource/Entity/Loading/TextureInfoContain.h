#pragma once

#include "Kernel/VectorWrap.h"
#include "Resource/Entity/Loading/TextureInfo.h"

namespace qv {

// Texture records held together (textures given back by message); ending it gives back one
// count of each instead of deleting them.
class TextureInfoContain : public VectorWrap<TextureInfo, TextureInfoReturn> {};

} // namespace qv
