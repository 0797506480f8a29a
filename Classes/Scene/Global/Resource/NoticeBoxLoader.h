#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Global/Resource/NoticeBox.h"

namespace qv {

// Makes the root of the layout notice.
class NoticeBoxLoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return NoticeBox::create(); }
};

} // namespace qv
