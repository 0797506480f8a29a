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
//
// A folder of pictures may hold atlas pages made at build time, listed in the folder's
// `atlases.txt` (one line per picture: "name page x y width height", pixels on the page). A
// picture found in such a folder and listed there is served as its rectangle of the page (the
// page is read once, cached under its path, and kept while any of its pictures lives), so the
// game keeps asking for pictures by their own names while pictures of one page are drawn
// together.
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
    struct Placement {
        std::string page;   // the page's path
        int x, y, width, height;
    };
    // The pictures on the pages of `folder` (ending with '/'), read once from its index.
    const std::map<std::string, Placement>& atlasOf(const std::string& folder);
    // The picture at `path` as its rectangle of an atlas page, cached under `key`; null when
    // no page holds it (or the page cannot be read, logged).
    Texture* addFromAtlas(const std::string& path, const std::string& key);
    Texture* addDecoded(const std::string& path, const std::string& key);

    const FileUtils& mFileUtils;
    float mContentScale = 1.0f;
    std::map<std::string, RefPtr<Texture>> mTextures;
    std::map<std::string, std::map<std::string, Placement>> mAtlases;   // by folder
};

} // namespace gfx
