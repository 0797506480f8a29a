#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Resources/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace gfx {

class FileUtils;
class Image;

// Textures shared by name (the key is the name the caller used, usually a file name). The
// cache holds one reference on each; removing a texture drops that reference, so it is freed
// once no sprite shows it any more. Owned by the engine's services; main thread only.
class TextureCache {
public:
    // Files named to `addImage(name)` are found through `fileUtils`, which must outlive the
    // cache.
    explicit TextureCache(const FileUtils& fileUtils);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // Content scale given to the textures made from now on (the director's content scale).
    void setContentScale(float scale) { mContentScale = scale; }
    float getContentScale() const { return mContentScale; }

    // The texture of `name`: the cached one, else the file found through the search paths,
    // decoded now and cached. Null (with a log line) when it cannot be found or decoded.
    Texture* addImage(const std::string& name);
    // Makes a texture from an image decoded elsewhere (a loader's worker) and caches it under
    // `key`. When `key` is cached already, that texture is kept and `image` dropped.
    Texture* addImage(std::unique_ptr<Image> image, const std::string& key);

    Texture* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture* texture);
    // Drops every texture that only the cache still holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t size() const { return mTextures.size(); }

private:
    const FileUtils& mFileUtils;
    float mContentScale = 1.0f;
    std::map<std::string, RefPtr<Texture>> mTextures;
};

} // namespace gfx
