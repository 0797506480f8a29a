/*
 * Maps names to shared textures, loading a file the first time its name is asked for. Both
 * addImage() forms look the key up first and end in the same insertion, so a key keeps its texture
 * until it is removed. Failed loads are not remembered, and the next request tries the file again.
 */
#include "Engine/Resources/TextureCache.h"

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"

#include <SDL.h>

namespace gfx {

TextureCache::TextureCache(const FileUtils& fileUtils) : mFileUtils(fileUtils) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name)
{
    if (Texture* cached = getTextureForKey(name)) {
        return cached;
    }
    const std::string path = mFileUtils.fullPathForFilename(name);
    if (path.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "texture: no file %s in the search paths", name.c_str());
        return nullptr;
    }
    std::string error;
    std::unique_ptr<Image> image = Image::decodeFile(path, Image::formatFromPath(path), &error);
    if (image == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "texture: %s", error.c_str());
        return nullptr;
    }
    // Cached under the name as given, not the resolved path, so two names for one file make two
    // textures.
    return addImage(std::move(image), name);
}

Texture* TextureCache::addImage(std::unique_ptr<Image> image, const std::string& key)
{
    // Tested before the null check, so a null `image` still yields a texture already cached under
    // `key`.
    if (Texture* cached = getTextureForKey(key)) {
        return cached;
    }
    if (image == nullptr) {
        return nullptr;
    }
    RefPtr<Texture> texture = Texture::create(std::move(image), mContentScale);
    Texture* result = texture.get();
    mTextures.emplace(key, std::move(texture));
    return result;
}

Texture* TextureCache::getTextureForKey(const std::string& key) const
{
    const auto it = mTextures.find(key);
    return it != mTextures.end() ? it->second.get() : nullptr;
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    mTextures.erase(key);
}

void TextureCache::removeTexture(Texture* texture)
{
    std::erase_if(mTextures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeUnusedTextures()
{
    // A count of 1 is the cache's own reference. Raw pointers returned by addImage() do not count,
    // so hold a RefPtr to keep a texture through this call.
    std::erase_if(mTextures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures()
{
    mTextures.clear();
}

} // namespace gfx
