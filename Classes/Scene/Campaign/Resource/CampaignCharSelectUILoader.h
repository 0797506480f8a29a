#pragma once

#include "Engine/Layout/LayerLoader.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUI.h"

namespace qv {

// Makes the root of the layout campaigncharselectui.
class CampaignCharSelectUILoader : public gfx::LayerLoader {
protected:
    gfx::Layer* createLayer() const override { return CampaignCharSelectUI::create(); }
};

} // namespace qv
