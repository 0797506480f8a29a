#pragma once

#include "Engine/Ui/ControlButton.h"
#include "Scene/Global/Resource/MessageBoxUI.h"

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The screen of the notice (layout notice): the card "noticebg:", the text "text:" and the close
// button "exit:", a control button ("pressedExit:", answer 5). Its card slides away in a second.
class NoticeBox : public MessageBoxUI {
public:
    static constexpr int kScreenID = 0x2000002;
    static constexpr const char* kLayout = "notice.layout";
    static constexpr float kCloseSeconds = 1.0f;

    static NoticeBox* create();
    // The screen entity read from the layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveControlSelector(gfx::Ref* target, const std::string& name) override;
    // With the close button.
    void setTouchEnabled(bool enabled) override;

    void pressedExit(gfx::Ref* sender);

private:
    NoticeBox() = default;

    gfx::RefPtr<gfx::ControlButton> exit;
};

} // namespace qv
