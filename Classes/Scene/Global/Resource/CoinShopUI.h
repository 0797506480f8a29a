#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Platform/StoreDelegateLink.h"
#include "Platform/Tz_StoreDelegate.h"
#include "Scene/Global/Resource/PopupUI.h"

#include <array>
#include <vector>

namespace qv {

class SI_BuilderUIEntityLoader;
class ShopDataInfo;
class UIEntityObserve;

// The coin shop (layout coinshopui): four gold and four cube offers of the player record, bought
// with real money through the store bridge. While it is open it is the store's delegate and
// gameplay is paused (unless the opener keeps it paused itself).
//
// A purchase: the offer's button asks "MSG_2" with the offer's price; on yes the purchase is
// recorded in the save, then the store is asked; the store's report is credited by the player
// record (once per transaction, only for the offer recorded) and saved, and only then is the
// store told the transaction is finished (StorePurchase.h). The shop then closes. A caller that
// waits for the outcome (the revival, the attack plus) hears `resultOk` with the kind "gold" or
// "cube" and the count credited as text, or `resultFailed` with four empty strings when the shop
// closes without a purchase. The shop takes no touch while the store has not answered.
class CoinShopUI : public PopupUI, public Tz_StoreDelegate {
public:
    static constexpr int kScreenID = 0x2000003;
    static constexpr const char* kLayout = "coinshopui.layout";
    static constexpr int kOffers = 4;   // buttons per list

    static CoinShopUI* create();
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);
    ~CoinShopUI() override;

    // Who hears the outcome of a purchase (the opener, when it waits for one).
    void setCallerDelegate(StoreDelegateLink caller) { callerDelegate = caller; }
    // Closing leaves gameplay paused (opened from a menu that paused it).
    void setKeepPaused(bool keep) { keepPaused = keep; }

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // Shade, hidden until the offers are known, gameplay paused.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // With the menus of the offers and the close button.
    void setTouchEnabled(bool enabled) override;

    void pressedCube1(gfx::Ref*) { pressedOffer(false, 0); }
    void pressedCube2(gfx::Ref*) { pressedOffer(false, 1); }
    void pressedCube3(gfx::Ref*) { pressedOffer(false, 2); }
    void pressedCube4(gfx::Ref*) { pressedOffer(false, 3); }
    void pressedGold1(gfx::Ref*) { pressedOffer(true, 0); }
    void pressedGold2(gfx::Ref*) { pressedOffer(true, 1); }
    void pressedGold3(gfx::Ref*) { pressedOffer(true, 2); }
    void pressedGold4(gfx::Ref*) { pressedOffer(true, 3); }
    void pressedExit(gfx::Ref* sender) override;

    void reciverUIInfo(void* requester, void* message);
    void reciverBuy(void* requester, void* message);
    void reciverBegin(void* requester, void* message);
    void reciverCredit(void* requester, void* message);

    // The store's results (main thread).
    void resultOk(const std::string& aid, const std::string& pid, const std::string& c,
                  const std::string& text) override;
    void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) override;

    int getCubes() const { return cubes; }
    int getGold() const { return gold; }

private:
    CoinShopUI();

    void pressedOffer(bool goldList, int index);
    void fillOffers(const std::vector<const ShopDataInfo*>& offers, bool goldList);

    struct OfferButton {
        gfx::RefPtr<gfx::MenuItemImage> button;
        gfx::RefPtr<gfx::LabelBMFont> countText;
        gfx::RefPtr<gfx::LabelBMFont> priceText;
    };

    gfx::RefPtr<gfx::Sprite> bg;
    gfx::RefPtr<gfx::MenuItemImage> exit;
    std::array<OfferButton, kOffers> cubeButtons;
    std::array<OfferButton, kOffers> goldButtons;
    int cubes = 0;
    int gold = 0;
    std::vector<const ShopDataInfo*> goldOffers;   // the player record's, not owned
    std::vector<const ShopDataInfo*> cubeOffers;
    const ShopDataInfo* chosen = nullptr;
    bool keepPaused = false;
    StoreDelegateLink callerDelegate;
};

} // namespace qv
