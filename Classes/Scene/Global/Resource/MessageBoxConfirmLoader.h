#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Global/Resource/MessageBoxConfirm.h"

namespace qv {

// Makes the root of the layout messagebox_confirm.
class MessageBoxConfirmLoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return MessageBoxConfirm::create(); }
};

} // namespace qv
