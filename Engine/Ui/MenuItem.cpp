/*
 * Keeps the callback and two independent flags, selected and enabled. Nothing visible changes
 * here; subclasses override the setters to update their look.
 */
#include "Engine/Ui/MenuItem.h"

namespace gfx {

MenuItem* MenuItem::create(Callback callback)
{
    auto* item = new MenuItem();
    item->autorelease();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem()
{
    setAnchorPoint(Point(0.5f, 0.5f));
}

void MenuItem::activate()
{
    if (mEnabled && mCallback) {
        RefPtr<MenuItem> kept(this); // the callback may remove the item
        mCallback(this);
    }
}

void MenuItem::selected()
{
    mSelected = true;
}

void MenuItem::unselected()
{
    mSelected = false;
}

// Leaves the selected flag alone, so an item disabled while held stays selected until unselected()
// is called.
void MenuItem::setEnabled(bool enabled)
{
    mEnabled = enabled;
}

} // namespace gfx
