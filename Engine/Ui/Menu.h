#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Director/TouchClaimer.h"
#include "Engine/Nodes/Layer.h"
#include "Engine/Ui/MenuItem.h"

#include <initializer_list>

namespace gfx {

// Holds menu items and gives them touches straight from the touch dispatcher, ahead of the
// game's own touch handling: while running it claims every touch that begins on one of its
// items that is enabled and visible, provided the menu has touch enabled (its layer switch, on
// by default) and it and all its ancestors are visible. Hit tests use each item's node-to-world
// transform up to its topmost ancestor, so a menu inside a tree that is not the running scene's
// works as long as that tree is drawn without a further offset.
//
// The item under the finger is highlighted; lifting the finger over an item fires that item; a
// cancelled touch fires nothing. A menu follows one touch at a time and swallows the others
// that begin on its items.
class Menu : public Layer, public TouchClaimer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);

    void onEnter() override;
    void onExit() override;

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;

    // The enabled, visible item at `worldPoint` (the topmost where items overlap), or null.
    MenuItem* itemAt(const Point& worldPoint) const;

private:
    Menu();

    void select(MenuItem* item);

    static constexpr int kNoTouch = -1;
    int mTrackedTouch = kNoTouch;
    RefPtr<MenuItem> mSelectedItem; // highlighted under the tracked touch, or null
};

} // namespace gfx
