#pragma once

#include "Engine/Layout/NodeLoader.h"

#include <map>
#include <memory>
#include <string>

namespace gfx {

// The node loaders a read may use, by class name (the element names of a layout file). A new
// library holds the loaders of the engine's classes: Node, Layer, LayerColor, Sprite,
// LabelBMFont, LabelTTF, Menu, MenuItem, MenuItemImage, MenuItemSprite and ControlButton. A
// screen registers its own loader under its class name in a fresh library before it reads its
// layout. The library owns its loaders; a reader borrows the library.
class LayoutLoaderLibrary {
public:
    LayoutLoaderLibrary();
    ~LayoutLoaderLibrary();
    LayoutLoaderLibrary(const LayoutLoaderLibrary&) = delete;
    LayoutLoaderLibrary& operator=(const LayoutLoaderLibrary&) = delete;

    // Registers `loader` for `className`, replacing any loader registered for it before.
    void registerLoader(const std::string& className, std::unique_ptr<NodeLoader> loader);
    // The loader for classes nobody registered (none by default: an unknown class fails the
    // read). Tools that show any layout use a layer loader here.
    void setFallbackLoader(std::unique_ptr<NodeLoader> loader);

    // The loader registered for `className`, else the fallback loader, else null.
    const NodeLoader* findLoader(const std::string& className) const;

private:
    std::map<std::string, std::unique_ptr<NodeLoader>> mLoaders;
    std::unique_ptr<NodeLoader> mFallback;
};

} // namespace gfx
