/*
 * Supplies a Menu as the layer that the base loader sets up.
 */
#include "Engine/Layout/MenuLoader.h"

#include "Engine/Ui/Menu.h"

namespace gfx {

Layer* MenuLoader::createLayer() const
{
    return Menu::create();
}

} // namespace gfx
