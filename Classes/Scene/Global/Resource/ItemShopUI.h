#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Scene/Global/Resource/PopupUI.h"

namespace qv {

class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The item shop (layout itemshopui): two boxes, one drawn for cubes ("cubebuy:") and one for gold
// ("goldbuy:"), their prices in "cubetext:" and "goldtext:". A draw asks "MSG_3" (cubes) or "MSG_5"
// (gold) with its price, or offers the coin shop ("MSG_4", "MSG_6") when the money does not
// suffice. The item table draws the item, takes the price and puts the item into the inventory in
// one operation; the shop then plays the box's opening (CP_ItemBuyEffect) and closes when it is
// over. A full bag ("MSG_9") draws and charges nothing.
class ItemShopUI : public PopupUI {
public:
    static constexpr int kScreenID = 0x2000004;
    static constexpr const char* kLayout = "itemshopui.layout";

    static ItemShopUI* create();
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // Shade, hidden until the prices are known.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // With the menus of the three buttons.
    void setTouchEnabled(bool enabled) override;
    // The money the player record broadcasts (a purchase in the coin shop over this one).
    void subjectDispatch(SubjectInfo* info) override;

    void pressedCube(gfx::Ref* sender);
    void pressedGold(gfx::Ref* sender);
    void pressedExit(gfx::Ref* sender) override;

    void reciverUIInfo(void* requester, void* message);
    void reciverBuyCube(void* requester, void* message);
    void reciverBuyGold(void* requester, void* message);
    void reciverInvenItemInfo(void* requester, void* message);
    void reciverBuyEffect(void* requester, void* message);
    void reciverCoinUI(void* requester, void* message);

    int getCubes() const { return cubes; }
    int getGold() const { return gold; }

private:
    ItemShopUI() = default;

    // A draw for `currency` (1 cubes, 2 gold): asks, or offers the coin shop.
    void requestDraw(int currency);
    void requestBuy(int currency);

    gfx::RefPtr<gfx::Sprite> bg;
    gfx::RefPtr<gfx::Sprite> cubeBox;
    gfx::RefPtr<gfx::Sprite> goldBox;
    gfx::RefPtr<gfx::MenuItemImage> cubeBuy;
    gfx::RefPtr<gfx::MenuItemImage> goldBuy;
    gfx::RefPtr<gfx::MenuItemImage> exit;
    gfx::RefPtr<gfx::LabelBMFont> cubeText;
    gfx::RefPtr<gfx::LabelBMFont> goldText;
    int cubes = 0;
    int gold = 0;
    int cubePrice = 0;
    int goldPrice = 0;
};

} // namespace qv
