/*
 * Binds the yes/no layout to its screen and turns the two buttons into answers. The loader makes
 * the screen through create, and the two lookup methods then connect the layout's names to members
 * and handlers. A press goes to closeWith, which slides the card away before the process hears
 * processYes or processNo.
 */
#include "Scene/Global/Resource/MessageBoxAlter.h"

#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/MessageBoxAlterLoader.h"

namespace qv {

MessageBoxAlter* MessageBoxAlter::create()
{
    auto* screen = new MessageBoxAlter();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* MessageBoxAlter::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<MessageBoxAlterLoader>(kScreenID, "MessageBoxAlter", kLayout);
}

bool MessageBoxAlter::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "messagebg:", card);
    GFX_LAYOUT_MEMBER(target, name, node, "yes:", yes);
    GFX_LAYOUT_MEMBER(target, name, node, "no:", no);
    GFX_LAYOUT_MEMBER(target, name, node, "text:", textLabel);
    return false;
}

gfx::LayoutHandler MessageBoxAlter::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedYes:", &MessageBoxAlter::pressedYes);
    GFX_LAYOUT_SELECTOR(target, name, "pressedNo:", &MessageBoxAlter::pressedNo);
    return nullptr;
}

void MessageBoxAlter::setTouchEnabled(bool enabled)
{
    // closeWith calls this with false before the slide, so both menus go off together and a yes
    // cannot be followed by a no.
    MessageBoxUI::setTouchEnabled(enabled);
    setMenuTouchEnabled(yes.get(), enabled);
    setMenuTouchEnabled(no.get(), enabled);
}

void MessageBoxAlter::pressedYes(gfx::Ref*)
{
    closeWith(&CP_MessageBox::processYes, CP_MessageBox::kDropSeconds);
}

void MessageBoxAlter::pressedNo(gfx::Ref*)
{
    closeWith(&CP_MessageBox::processNo, CP_MessageBox::kDropSeconds);
}

} // namespace qv
