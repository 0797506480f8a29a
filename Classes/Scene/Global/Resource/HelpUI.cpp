/*
 * Shows a pop-up of numbered pages from a single index. Layout loading binds the nodes by name,
 * then onLayoutLoaded mirrors one arrow and draws the first page. The arrow handlers change only
 * the index and leave visibility and counter to showPage, so the two stay in step. Buttons, pages
 * and counter label are checked for null before use.
 */
#include "Scene/Global/Resource/HelpUI.h"

#include "Scene/Global/Resource/HelpUILoader.h"

#include <algorithm>
#include <string>

namespace qv {

namespace {

// Entry i is bound to pages[i], so the order of these names is the reading order. A name left out
// would leave a null pointer at the end of the array.
const std::array<const char*, HelpUI::kPageCount> kPageMembers = {"page1:", "page2:", "page3:", "page4:",
                                                                  "page5:", "page6:", "page7:", "page8:"};

} // namespace

HelpUI* HelpUI::create()
{
    auto* screen = new HelpUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* HelpUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<HelpUILoader>(kScreenID, "HelpUI", kLayout);
}

bool HelpUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    GFX_LAYOUT_MEMBER(target, name, node, "exit:", exit);
    GFX_LAYOUT_MEMBER(target, name, node, "prev:", prev);
    GFX_LAYOUT_MEMBER(target, name, node, "next:", next);
    GFX_LAYOUT_MEMBER(target, name, node, "pagetext:", pageText);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        GFX_LAYOUT_MEMBER(target, name, node, kPageMembers[i], pages[i]);
    }
    return false;
}

gfx::LayoutHandler HelpUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedExit:", &HelpUI::pressedExit);
    GFX_LAYOUT_SELECTOR(target, name, "pressedPrev:", &HelpUI::pressedPrev);
    GFX_LAYOUT_SELECTOR(target, name, "pressedNext:", &HelpUI::pressedNext);
    return nullptr;
}

void HelpUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    addShade(bg.get());
    // One arrow picture serves both buttons: "next:" points the other way.
    if (next != nullptr) {
        // The flip goes to the direct children that are sprites; other children fail the cast and
        // are left alone.
        for (const gfx::RefPtr<gfx::Node>& child : next->getChildren()) {
            if (auto* sprite = dynamic_cast<gfx::Sprite*>(child.get())) {
                sprite->setFlipX(true);
            }
        }
    }
    showPage();
}

void HelpUI::setTouchEnabled(bool enabled)
{
    PopupUI::setTouchEnabled(enabled);
    for (gfx::MenuItemImage* button : {exit.get(), prev.get(), next.get()}) {
        if (button != nullptr) {
            setMenuTouchEnabled(button, enabled);
        }
    }
}

void HelpUI::showPage()
{
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] != nullptr) {
            // The index counts from zero: with page at 2, only the node bound to "page3:" is
            // visible and the label below reads "3/8".
            pages[i]->setVisible(static_cast<int>(i) == page);
        }
    }
    if (pageText != nullptr) {
        pageText->setString(std::to_string(page + 1) + "/" + std::to_string(kPageCount));
    }
}

void HelpUI::pressedNext(gfx::Ref*)
{
    playButtonSound();
    // Turning stops at the end instead of wrapping: from index 7, min(8, 7) stays at 7.
    page = std::min(page + 1, kPageCount - 1);
    showPage();
}

void HelpUI::pressedPrev(gfx::Ref*)
{
    playButtonSound();
    // From the first page max(-1, 0) gives 0, so the index never goes negative.
    page = std::max(page - 1, 0);
    showPage();
}

void HelpUI::pressedExit(gfx::Ref*)
{
    playButtonSound();
    closePopup();
}

} // namespace qv
