#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Resources/Texture.h"
#include "Resource/Entity/Entities/RefCount.h"

#include <string>

namespace qv {

class TextureLoader;

// One loaded texture, shared by name: the file name as requested, the engine texture (held), and
// the loader whose cache holds the record. Every holder (an entity, a texture request) has one
// count and gives it back with `returnTexture`; at 0 the loader drops the texture from the
// engine's cache and ends the record. A record whose loader has ended (shut-down) ends itself
// when its last count comes back. Main thread only.
class TextureInfo : public RefCount {
public:
    TextureInfo(std::string name, gfx::Texture* texture, TextureLoader* loader);
    TextureInfo(const TextureInfo&) = delete;
    TextureInfo& operator=(const TextureInfo&) = delete;
    virtual ~TextureInfo() = default;

    // One more holder.
    void copyTexture() { ++count; }
    // One holder less (see the class comment).
    void returnTexture();

    const std::string& getName() const { return name; }
    gfx::Texture* getTexture() const { return texture.get(); }

private:
    friend class TextureLoader;

    const std::string name;
    gfx::RefPtr<gfx::Texture> texture;
    TextureLoader* loader;   // null once the loader has ended
};

// How a container of texture records lets each go: one count given back.
struct TextureInfoReturn {
    void operator()(TextureInfo* texture) const { texture->returnTexture(); }
};

} // namespace qv
