#pragma once

#include "Engine/Ui/MenuItemImage.h"
#include "Scene/Global/Resource/MessageBoxUI.h"

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The screen of the yes/no box (layout messagebox_alter): the card "messagebg:", the text
// "text:" and the buttons "yes:" ("pressedYes:", answer 3) and "no:" ("pressedNo:", answer 4).
class MessageBoxAlter : public MessageBoxUI {
public:
    // The same screen id as the one-button box: only one of them is shown at a time.
    static constexpr int kScreenID = 0x2000001;
    static constexpr const char* kLayout = "messagebox_alter.layout";

    static MessageBoxAlter* create();
    // The screen entity read from the layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // With the menus of both buttons.
    void setTouchEnabled(bool enabled) override;

    void pressedYes(gfx::Ref* sender);
    void pressedNo(gfx::Ref* sender);

private:
    MessageBoxAlter() = default;

    gfx::RefPtr<gfx::MenuItemImage> yes;
    gfx::RefPtr<gfx::MenuItemImage> no;
};

} // namespace qv
