#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Scene/Global/Resource/PopupUI.h"

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The daily reward pop-up (layout dailyui), opened by the main menu when the player record says a
// reward is due today. Its OK takes the reward: the player record adds the cube and marks the day
// as paid (it pays nothing for a day already paid), and the pop-up goes.
class DailyUI : public PopupUI {
public:
    static constexpr int kScreenID = 0x20002;
    static constexpr const char* kLayout = "dailyui.layout";
    // To the player record: the day's reward is taken.
    static constexpr int kCodeDailyReward = 0x2000017;
    // The menu of "ok:" sits this much higher than the layout places it.
    static constexpr float kOkRaise = 50.0f;

    static DailyUI* create();
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // The shade under the panel, and the OK button raised over it.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    void setTouchEnabled(bool enabled) override;

    void pressedOk(gfx::Ref* sender);
    // The pop-up has no close button of its own: the back key takes the reward as OK does.
    void pressedExit(gfx::Ref* sender) override { pressedOk(sender); }

private:
    DailyUI() = default;

    gfx::RefPtr<gfx::MenuItemImage> ok;
    gfx::RefPtr<gfx::Sprite> bg;
};

} // namespace qv
