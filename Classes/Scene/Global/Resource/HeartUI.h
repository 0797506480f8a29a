#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Scene/Global/Resource/PopupUI.h"

namespace qv {

class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The heart shop (layout heartui): refills every heart for cubes. "hearttime:" counts down to the
// next heart, "cube:" shows the refill's price. "buy:" asks "MSG_3" with the price, or offers the
// coin shop ("MSG_4") when the cubes do not suffice; the refill and its charge are one operation
// of the player record, which charges nothing when the hearts are already full. Gameplay goes on
// under it.
class HeartUI : public PopupUI {
public:
    static constexpr int kScreenID = 0x2000005;
    static constexpr const char* kLayout = "heartui.layout";

    static HeartUI* create();
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // Shade, hidden until the price is known.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // With the menus of "buy:" and "exit:".
    void setTouchEnabled(bool enabled) override;
    // The money and hearts the player record broadcasts.
    void subjectDispatch(SubjectInfo* info) override;

    void pressedBuy(gfx::Ref* sender);
    void pressedExit(gfx::Ref* sender) override;

    void reciverUIInfo(void* requester, void* message);
    void reciverBuyCube(void* requester, void* message);
    void reciverCoinUI(void* requester, void* message);

    int getCubes() const { return cubes; }
    int getRefillPrice() const { return refillPrice; }
    bool areHeartsFull() const { return heartsFull; }

private:
    HeartUI() = default;

    void showHeartTime(const std::string& refillText);

    gfx::RefPtr<gfx::Sprite> bg;
    gfx::RefPtr<gfx::MenuItemImage> buy;
    gfx::RefPtr<gfx::MenuItemImage> exit;
    gfx::RefPtr<gfx::LabelBMFont> heartTime;
    gfx::RefPtr<gfx::LabelBMFont> cube;
    int cubes = 0;
    int gold = 0;
    int heartCount = 0;
    int refillPrice = 0;
    bool heartsFull = false;
};

} // namespace qv
