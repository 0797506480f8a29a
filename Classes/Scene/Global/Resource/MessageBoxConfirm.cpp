/*
 * Binds the one-button layout to its screen and reports its press as processOk. The loader makes
 * the screen through create, the lookup methods connect the layout's names to it, and closeWith
 * delays the answer until the card has slid out.
 */
#include "Scene/Global/Resource/MessageBoxConfirm.h"

#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/MessageBoxConfirmLoader.h"

namespace qv {

MessageBoxConfirm* MessageBoxConfirm::create()
{
    auto* screen = new MessageBoxConfirm();
    // The caller gets no reference of its own and has to retain the screen to keep it.
    screen->autorelease();
    return screen;
}

BuilderUIEntity* MessageBoxConfirm::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<MessageBoxConfirmLoader>(kScreenID, "MessageBoxConfirm", kLayout);
}

bool MessageBoxConfirm::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "messagebg:", card);
    GFX_LAYOUT_MEMBER(target, name, node, "confirm:", confirm);
    GFX_LAYOUT_MEMBER(target, name, node, "text:", textLabel);
    return false;
}

gfx::LayoutHandler MessageBoxConfirm::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedConfirm:", &MessageBoxConfirm::pressedConfirm);
    return nullptr;
}

void MessageBoxConfirm::setTouchEnabled(bool enabled)
{
    // Switched off by closeWith before the slide, so one box cannot be confirmed twice.
    MessageBoxUI::setTouchEnabled(enabled);
    setMenuTouchEnabled(confirm.get(), enabled);
}

void MessageBoxConfirm::pressedConfirm(gfx::Ref*)
{
    closeWith(&CP_MessageBox::processOk, CP_MessageBox::kDropSeconds);
}

} // namespace qv
