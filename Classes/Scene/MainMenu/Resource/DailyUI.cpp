/*
 * Pays out the daily reward through a single button. Loading the layout binds the button and
 * panel, then onLayoutLoaded stacks them over the shade; pressing OK, or the back key by way of
 * pressedExit, reports the reward and closes the pop-up.
 */
#include "Scene/MainMenu/Resource/DailyUI.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Scene/MainMenu/Resource/DailyUILoader.h"

namespace qv {

DailyUI* DailyUI::create()
{
    auto* screen = new DailyUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* DailyUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<DailyUILoader>(kScreenID, "DailyUI", kLayout);
}

bool DailyUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "ok:", ok);
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    return false;
}

gfx::LayoutHandler DailyUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedOk:", &DailyUI::pressedOk);
    return nullptr;
}

void DailyUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    addShade(bg.get());
    // The item's parent menu is what moves, from y = 200 to 250 for instance, and it needs the
    // panel's z-order or the shade at 100 would cover it.
    if (gfx::Node* menu = ok != nullptr ? ok->getParent() : nullptr) {
        menu->setPosition(menu->getPosition() + gfx::Point(0, kOkRaise));
        menu->setZOrder(kPanelZOrder);
    }
}

void DailyUI::setTouchEnabled(bool enabled)
{
    PopupUI::setTouchEnabled(enabled);
    setMenuTouchEnabled(ok.get(), enabled);
}

void DailyUI::pressedOk(gfx::Ref*)
{
    playButtonSound();
    // Touches go off before the code is sent, so one showing cannot claim twice.
    setTouchEnabled(false);
    InternalDataPool::sendTableCode(eInternalData_GameInfomation, kCodeDailyReward, getRegisterID());
    closePopup();
}

} // namespace qv
