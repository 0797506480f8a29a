#pragma once

#include "Engine/Ui/MenuItemImage.h"
#include "Scene/Global/Resource/MessageBoxUI.h"

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The screen of the one-button box (layout messagebox_confirm): the card "messagebg:", the
// text "text:" and the OK button "confirm:" ("pressedConfirm:", answer 2).
class MessageBoxConfirm : public MessageBoxUI {
public:
    static constexpr int kScreenID = 0x2000001;
    static constexpr const char* kLayout = "messagebox_confirm.layout";

    static MessageBoxConfirm* create();
    // The screen entity read from the layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // With the menu of the OK button.
    void setTouchEnabled(bool enabled) override;

    void pressedConfirm(gfx::Ref* sender);

private:
    MessageBoxConfirm() = default;

    gfx::RefPtr<gfx::MenuItemImage> confirm;
};

} // namespace qv
