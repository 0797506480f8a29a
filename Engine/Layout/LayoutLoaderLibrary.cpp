/*
 * Maps the class names of a layout file to the loaders that build their nodes. The constructor
 * fills the map with the engine's own classes, and later registrations add to or replace them.
 * findLoader lends out plain pointers that LayoutBuild stores beside the nodes, so the library
 * must outlive the read and should not be changed during it.
 */
#include "Engine/Layout/LayoutLoaderLibrary.h"

#include "Engine/Layout/ControlButtonLoader.h"
#include "Engine/Layout/LabelBMFontLoader.h"
#include "Engine/Layout/LabelTTFLoader.h"
#include "Engine/Layout/LayerColorLoader.h"
#include "Engine/Layout/LayerLoader.h"
#include "Engine/Layout/MenuItemImageLoader.h"
#include "Engine/Layout/MenuItemLoader.h"
#include "Engine/Layout/MenuItemSpriteLoader.h"
#include "Engine/Layout/MenuLoader.h"
#include "Engine/Layout/SpriteLoader.h"

namespace gfx {

LayoutLoaderLibrary::LayoutLoaderLibrary()
{
    registerLoader("Node", std::make_unique<NodeLoader>());
    registerLoader("Layer", std::make_unique<LayerLoader>());
    registerLoader("LayerColor", std::make_unique<LayerColorLoader>());
    registerLoader("Sprite", std::make_unique<SpriteLoader>());
    registerLoader("LabelBMFont", std::make_unique<LabelBMFontLoader>());
    registerLoader("LabelTTF", std::make_unique<LabelTTFLoader>());
    registerLoader("Menu", std::make_unique<MenuLoader>());
    registerLoader("MenuItem", std::make_unique<MenuItemLoader>());
    registerLoader("MenuItemImage", std::make_unique<MenuItemImageLoader>());
    registerLoader("MenuItemSprite", std::make_unique<MenuItemSpriteLoader>());
    registerLoader("ControlButton", std::make_unique<ControlButtonLoader>());
}

LayoutLoaderLibrary::~LayoutLoaderLibrary() = default;

void LayoutLoaderLibrary::registerLoader(const std::string& className, std::unique_ptr<NodeLoader> loader)
{
    // Replacing an entry destroys the earlier loader, and a pointer findLoader gave out for it
    // then dangles.
    mLoaders[className] = std::move(loader);
}

void LayoutLoaderLibrary::setFallbackLoader(std::unique_ptr<NodeLoader> loader)
{
    mFallback = std::move(loader);
}

const NodeLoader* LayoutLoaderLibrary::findLoader(const std::string& className) const
{
    const auto it = mLoaders.find(className);
    // A name registered with a null loader counts as unregistered and goes to the fallback. Names
    // must match exactly, including case: "sprite" does not find "Sprite".
    if (it != mLoaders.end() && it->second != nullptr) {
        return it->second.get();
    }
    return mFallback.get();
}

} // namespace gfx
