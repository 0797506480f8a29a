/*
 * Binds the notice layout to its screen and reports the close button as processExit. The button is
 * a control, so its handler is looked up through onResolveControlSelector and not through the menu
 * lookup.
 */
#include "Scene/Global/Resource/NoticeBox.h"

#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/NoticeBoxLoader.h"

namespace qv {

NoticeBox* NoticeBox::create()
{
    auto* screen = new NoticeBox();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* NoticeBox::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<NoticeBoxLoader>(kScreenID, "NoticeBox", kLayout);
}

bool NoticeBox::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "noticebg:", card);
    GFX_LAYOUT_MEMBER(target, name, node, "exit:", exit);
    GFX_LAYOUT_MEMBER(target, name, node, "text:", textLabel);
    return false;
}

gfx::LayoutHandler NoticeBox::onResolveControlSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedExit:", &NoticeBox::pressedExit);
    return nullptr;
}

void NoticeBox::setTouchEnabled(bool enabled)
{
    MessageBoxUI::setTouchEnabled(enabled);
    // The button is null until the layout has assigned "exit:", so a call before that only reaches
    // the base class.
    if (exit != nullptr) {
        exit->setEnabled(enabled);
    }
}

void NoticeBox::pressedExit(gfx::Ref*)
{
    // The answer follows after the notice's own 1 s slide, twice the 0.5 s of kDropSeconds.
    closeWith(&CP_MessageBox::processExit, kCloseSeconds);
}

} // namespace qv
