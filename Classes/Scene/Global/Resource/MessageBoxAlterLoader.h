#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"

namespace qv {

// Makes the root of the layout messagebox_alter.
class MessageBoxAlterLoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return MessageBoxAlter::create(); }
};

} // namespace qv
