/*
 * Puts pop-ups on the current scene's exclusive UI layer and takes them off again. openPopup and
 * closePopup must name the same layer and scene, since the entity is looked for where it was sent.
 * In between, the touch flag decides whether the back key counts, so a pop-up that is closing or
 * waiting ignores it.
 */
#include "Scene/Global/Resource/PopupUI.h"

#include "Engine/Nodes/LayerColor.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/Globals.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Screens/BuilderUIEntity.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Scene/Global/Resource/HubText.h"
#include "Scene/GameScenePool.h"
#include "Scene/eGameScene_Type.h"

#include <algorithm>

namespace qv {

bool PopupUI::openPopup(BuilderUIEntity* entity, int owner)
{
    return entity != nullptr && GameScenePool::sendEntity(entity, kLayerExclusiveUI, eGameScene_Current, owner);
}

void PopupUI::addShade(gfx::Node* panel)
{
    // The screen's root sits where the layout canvas is centred on the design area; the shade
    // reaches past the canvas to every edge of the screen, whichever is larger.
    const float width = static_cast<float>(std::max(gScreenWidth, kLayoutWidth));
    const float height = static_cast<float>(std::max(gScreenHeight, kLayoutHeight));
    gfx::LayerColor* shade = gfx::LayerColor::create(gfx::Color4B{0, 0, 0, kShadeOpacity}, width, height);
    // Half the excess goes to each side: a screen 100 units wider than the layout gives x = -50,
    // and one no wider gives 0.
    shade->setPosition(gfx::Point(-(width - static_cast<float>(kLayoutWidth)) / 2,
                                  -(height - static_cast<float>(kLayoutHeight)) / 2));
    addChild(shade, kShadeZOrder);
    if (panel != nullptr) {
        panel->setZOrder(kPanelZOrder);
    }
}

void PopupUI::playButtonSound()
{
    qv::playButtonSound();
}

void PopupUI::onBackKey()
{
    if (isTouchEnabled()) {
        // The sender is null here, so a pressedExit override must not rely on it.
        pressedExit(nullptr);
    }
}

void PopupUI::sendGameplayCode(int code) const
{
    auto* message = new SI_Message(getRegisterID());
    message->code = code;
    SubjectInfoPool::postSubjectInfo(GameCommandPool::getPointer(), message);
}

void PopupUI::closePopup()
{
    // Touches go off first, so neither a second press nor the back key can start another close.
    setTouchEnabled(false);
    if (BuilderUIEntity* entity = getBuilderUIEntity()) {
        GameScenePool::deleteEntity(entity, kLayerExclusiveUI, eGameScene_Current, getRegisterID());
    }
}

} // namespace qv
