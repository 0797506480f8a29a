/*
 * Keeps textures in one map from the caller's key to the texture, with atlas pages in the same map
 * under their path. A request by name tries the cache, resolves the path, tries the folder's atlas
 * index, and decodes the picture's own file only when those give nothing. An image decoded
 * elsewhere takes the same cache and atlas steps before its pixels are used. The pointers handed
 * out are borrowed, so a caller that keeps one past a removal needs its own reference.
 */
#include "Engine/Resources/TextureCache.h"

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/Image.h"

#include <SDL.h>

#include <sstream>

namespace gfx {

TextureCache::TextureCache(const FileUtils& fileUtils) : mFileUtils(fileUtils) {}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& name)
{
    // The key is the name as given, not the resolved path, so a hit costs no file search.
    if (Texture* cached = getTextureForKey(name)) {
        return cached;
    }
    const std::string path = mFileUtils.fullPathForFilename(name);
    if (path.empty()) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "texture: no file %s in the search paths", name.c_str());
        return nullptr;
    }
    if (Texture* onPage = addFromAtlas(path, name)) {
        return onPage;
    }
    return addDecoded(path, name);
}

Texture* TextureCache::addDecoded(const std::string& path, const std::string& key)
{
    std::string error;
    std::unique_ptr<Image> image = Image::decodeFile(path, Image::formatFromPath(path), &error);
    if (image == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "texture: %s", error.c_str());
        return nullptr;
    }
    return addImage(std::move(image), key);
}

const std::map<std::string, TextureCache::Placement>& TextureCache::atlasOf(const std::string& folder)
{
    // The empty entry goes in before the index is read, so a folder without a readable index is
    // remembered as empty and not looked up again.
    auto [it, added] = mAtlases.try_emplace(folder);
    if (!added) {
        return it->second;
    }
    const std::string index = folder + "atlases.txt";
    const std::optional<std::string> text = mFileUtils.isFileExist(index) ? mFileUtils.getStringFromFile(index) : std::nullopt;
    if (!text) {
        return it->second;
    }
    std::istringstream lines(*text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream fields(line);
        std::string name;
        Placement placement{};
        std::string rest;
        // Reading into `rest` has to fail, or the line has a seventh field. A '/' in the page name
        // is refused because the page is taken from this same folder.
        if (!(fields >> name >> placement.page >> placement.x >> placement.y >> placement.width >> placement.height) ||
            (fields >> rest) || placement.page.find('/') != std::string::npos) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "texture: %s line %d is not \"name page x y width height\"",
                         index.c_str(), number);
            continue;
        }
        placement.page = folder + placement.page;
        // When a name is listed twice, emplace keeps the first placement.
        it->second.emplace(name, std::move(placement));
    }
    return it->second;
}

Texture* TextureCache::addFromAtlas(const std::string& path, const std::string& key)
{
    // "ui/a.png" splits into "ui/" and "a.png". Without a slash, npos + 1 wraps to 0, giving an
    // empty folder and the whole path as the name.
    const std::size_t slash = path.rfind('/');
    const std::map<std::string, Placement>& atlas = atlasOf(path.substr(0, slash + 1));
    const auto found = atlas.find(path.substr(slash + 1));
    if (found == atlas.end()) {
        return nullptr;
    }
    const Placement& at = found->second;
    Texture* page = getTextureForKey(at.page);
    if (page == nullptr && (page = addDecoded(at.page, at.page)) == nullptr) {
        return nullptr;
    }
    RefPtr<Texture> picture = Texture::createRegion(RefPtr<Texture>(page), at.x, at.y, at.width, at.height);
    if (picture == nullptr) {
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "texture: %s lies outside its atlas page %s", path.c_str(),
                     at.page.c_str());
        return nullptr;
    }
    // Taken before the move below, which leaves `picture` empty.
    Texture* result = picture.get();
    mTextures.emplace(key, std::move(picture));
    return result;
}

Texture* TextureCache::addImage(std::unique_ptr<Image> image, const std::string& key)
{
    if (Texture* cached = getTextureForKey(key)) {
        return cached;
    }
    if (image == nullptr) {
        return nullptr;
    }
    // A picture decoded elsewhere that an atlas page also holds is drawn from the page.
    if (const std::string path = mFileUtils.fullPathForFilename(key); !path.empty()) {
        if (Texture* onPage = addFromAtlas(path, key)) {
            return onPage;
        }
    }
    // Only whole textures take the cache's current scale; a region copies the scale of its page.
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
    // A page is held by its pictures: once they go, it is unused too.
    std::size_t before = 0;
    // A count of 1 is the map's own reference. A page with two unused pictures starts at 3, so if
    // its key sorts before theirs it survives the first pass and goes in the second.
    do {
        before = mTextures.size();
        std::erase_if(mTextures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
    } while (mTextures.size() != before);
}

void TextureCache::removeAllTextures()
{
    // Textures held elsewhere live on, and the atlas indexes already read are kept.
    mTextures.clear();
}

} // namespace gfx
