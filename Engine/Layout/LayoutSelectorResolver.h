#pragma once

#include "Engine/Base/Ref.h"

#include <functional>
#include <string>

namespace gfx {

// What a button press runs, given the pressed item or button (the sender). Menu items and
// control buttons take the same form.
using LayoutHandler = std::function<void(Ref* sender)>;

// What the root of a layout (a screen) implements to give its buttons their handlers. Once the
// whole tree is built, the reader asks for each button's selector exactly as the file writes it
// ("pressedYes:", and "pressedEsc" with no colon where a layout has it): one hook for menu
// items, another for control buttons, the target being the root. An empty handler means the
// name is unknown: the button stays without one, and the reader lists it among the read's
// binding issues. Control buttons fire when a touch lifts inside them.
//
// A screen resolves with GFX_LAYOUT_SELECTOR, one line per selector:
//
//     gfx::LayoutHandler MessageBoxAlter::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
//     {
//         GFX_LAYOUT_SELECTOR(target, name, "pressedYes:", &MessageBoxAlter::pressedYes);
//         return nullptr;
//     }
class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;

    virtual LayoutHandler onResolveMenuSelector(Ref* target, const std::string& name) = 0;
    virtual LayoutHandler onResolveControlSelector(Ref* target, const std::string& name) = 0;
};

// A handler that calls `method(sender)` on `screen`. It does not keep the screen alive: the
// screen is the root of the tree that holds the button.
template <typename T, typename C>
LayoutHandler layoutHandler(T* screen, void (C::*method)(Ref* sender))
{
    return [screen, method](Ref* sender) { (screen->*method)(sender); };
}

} // namespace gfx

// In a screen's selector hooks: when the target is this screen and `name` is `selectorName`,
// returns the handler that calls `method` (a member function taking the sender) on it.
#define GFX_LAYOUT_SELECTOR(target, name, selectorName, method)                                                        \
    if ((target) == this && (name) == (selectorName))                                                                  \
    return ::gfx::layoutHandler(this, (method))
