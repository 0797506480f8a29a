/*
 * Follows one finger across the menu's items. touchBegan picks the item and starts tracking,
 * touchMoved moves the highlight to whatever item is under the finger, and touchEnded fires it.
 * All highlight changes go through select, which keeps mSelectedItem and the items' own selected
 * flags in step.
 */
#include "Engine/Ui/Menu.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/TouchDispatcher.h"

namespace gfx {

Menu* Menu::create()
{
    auto* menu = new Menu();
    menu->autorelease();
    return menu;
}

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    Menu* menu = create();
    for (MenuItem* item : items) {
        menu->addChild(item);
    }
    return menu;
}

Menu::Menu()
{
    setTouchEnabled(true);
}

void Menu::onEnter()
{
    Layer::onEnter();
    Director::getInstance()->getTouchDispatcher()->addClaimer(this);
}

void Menu::onExit()
{
    Director::getInstance()->getTouchDispatcher()->removeClaimer(this);
    // Unselecting here keeps an item from staying highlighted when the menu is shown again.
    select(nullptr);
    mTrackedTouch = kNoTouch;
    Layer::onExit();
}

bool Menu::touchBegan(const Touch& touch)
{
    if (!isRunning() || !isTouchEnabled() || !isVisibleInTree()) {
        return false;
    }
    MenuItem* item = itemAt(touch.location);
    if (item == nullptr) {
        return false;
    }
    if (mTrackedTouch == kNoTouch) {
        mTrackedTouch = touch.id;
        select(item);
    }
    return true;
}

void Menu::touchMoved(const Touch& touch)
{
    if (touch.id == mTrackedTouch) {
        select(itemAt(touch.location));
    }
}

void Menu::touchEnded(const Touch& touch)
{
    if (touch.id != mTrackedTouch) {
        return;
    }
    mTrackedTouch = kNoTouch;
    // Checked again at the release: the menu may have been switched off or hidden meanwhile.
    RefPtr<MenuItem> pressed = mSelectedItem;
    select(nullptr);
    // The highlighted item must also be the one under the release point. If the last move was over
    // item A and the finger lifts over B, nothing fires; with a move over B first, B fires.
    if (pressed != nullptr && isTouchEnabled() && isVisibleInTree() && itemAt(touch.location) == pressed.get()) {
        pressed->activate();
    }
}

void Menu::touchCancelled(const Touch& touch)
{
    if (touch.id == mTrackedTouch) {
        mTrackedTouch = kNoTouch;
        select(nullptr);
    }
}

MenuItem* Menu::itemAt(const Point& worldPoint) const
{
    const auto& children = getChildren();
    // Walks the children from last to first so that the later of two overlapping items wins;
    // children that are not menu items are skipped.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item != nullptr && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

void Menu::select(MenuItem* item)
{
    // Repeated moves inside one item stop here, so selected() runs once per entry rather than on
    // every move.
    if (mSelectedItem == item) {
        return;
    }
    if (mSelectedItem != nullptr) {
        mSelectedItem->unselected();
    }
    mSelectedItem.reset(item);
    if (item != nullptr) {
        item->selected();
    }
}

} // namespace gfx
