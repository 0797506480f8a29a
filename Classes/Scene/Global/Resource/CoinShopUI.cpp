/*
 * Runs the coin shop popup from its layout to the settled purchase. The shop becomes the store's
 * delegate when constructed and stays hidden until the table reply has filled its buttons. A press
 * leads through a question box, the recording step and the payment call, and the store's answer
 * returns through resultOk or resultFailed. `chosen` carries the offer up to the recording step,
 * and `buying` tells this shop's own purchase from one it only settles. Closing goes through
 * pressedExit, which also reports failure to a caller that has not yet heard of a success.
 */
#include "Scene/Global/Resource/CoinShopUI.h"

#include "Data/Messages/SI_CoinShopUIInfo.h"
#include "Data/Messages/SI_SoundEffect.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Records/ShopDataInfo.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Platform/Tz_Store.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CoinShopUILoader.h"
#include "Scene/Global/Resource/StorePurchase.h"

#include <string>

namespace qv {

namespace {

constexpr int kFailedSound = 1;

// The six arrays run in parallel: entry i names the button, count text or price text of offer i,
// so index 0 is "cube1:", "cubetext1:" and "paycubetext1:". Their order must also match the
// indexes the pressed methods pass.
const std::array<const char*, CoinShopUI::kOffers> kCubeMembers = {"cube1:", "cube2:", "cube3:", "cube4:"};
const std::array<const char*, CoinShopUI::kOffers> kCubeTexts = {"cubetext1:", "cubetext2:", "cubetext3:",
                                                                 "cubetext4:"};
const std::array<const char*, CoinShopUI::kOffers> kCubePrices = {"paycubetext1:", "paycubetext2:",
                                                                  "paycubetext3:", "paycubetext4:"};
const std::array<const char*, CoinShopUI::kOffers> kGoldMembers = {"gold1:", "gold2:", "gold3:", "gold4:"};
const std::array<const char*, CoinShopUI::kOffers> kGoldTexts = {"goldtext1:", "goldtext2:", "goldtext3:",
                                                                 "goldtext4:"};
const std::array<const char*, CoinShopUI::kOffers> kGoldPrices = {"paygoldtext1:", "paygoldtext2:",
                                                                  "paygoldtext3:", "paygoldtext4:"};

} // namespace

CoinShopUI::CoinShopUI()
{
    Tz_Store::shared()->connect();
    Tz_Store::shared()->setDelegate(this);
}

CoinShopUI::~CoinShopUI()
{
    // Results that come later go to the store's resident delegate, never to a shop that has gone.
    Tz_Store::shared()->resignDelegate(this);
}

CoinShopUI* CoinShopUI::create()
{
    auto* screen = new CoinShopUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* CoinShopUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<CoinShopUILoader>(kScreenID, "CoinShopUI", kLayout);
}

bool CoinShopUI::openFor(int owner, StoreDelegateLink caller, bool keepPaused)
{
    BuilderUIEntity* entity = createUI();
    auto* shop = entity != nullptr ? dynamic_cast<CoinShopUI*>(entity->getRoot()) : nullptr;
    // On this early return the caller's link has not been handed over, so the false result is all
    // the opener gets.
    if (shop == nullptr) {
        return false;
    }
    shop->setCallerDelegate(caller);
    shop->setKeepPaused(keepPaused);
    return openPopup(entity, owner);
}

bool CoinShopUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    GFX_LAYOUT_MEMBER(target, name, node, "exit:", exit);
    for (std::size_t i = 0; i < kOffers; ++i) {
        GFX_LAYOUT_MEMBER(target, name, node, kCubeMembers[i], cubeButtons[i].button);
        GFX_LAYOUT_MEMBER(target, name, node, kCubeTexts[i], cubeButtons[i].countText);
        GFX_LAYOUT_MEMBER(target, name, node, kCubePrices[i], cubeButtons[i].priceText);
        GFX_LAYOUT_MEMBER(target, name, node, kGoldMembers[i], goldButtons[i].button);
        GFX_LAYOUT_MEMBER(target, name, node, kGoldTexts[i], goldButtons[i].countText);
        GFX_LAYOUT_MEMBER(target, name, node, kGoldPrices[i], goldButtons[i].priceText);
    }
    return false;
}

gfx::LayoutHandler CoinShopUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube1:", &CoinShopUI::pressedCube1);
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube2:", &CoinShopUI::pressedCube2);
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube3:", &CoinShopUI::pressedCube3);
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube4:", &CoinShopUI::pressedCube4);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold1:", &CoinShopUI::pressedGold1);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold2:", &CoinShopUI::pressedGold2);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold3:", &CoinShopUI::pressedGold3);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold4:", &CoinShopUI::pressedGold4);
    GFX_LAYOUT_SELECTOR(target, name, "pressedExit:", &CoinShopUI::pressedExit);
    return nullptr;
}

void CoinShopUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    addShade(bg.get());
    setVisible(false);
    requestTableData(this, new SI_CoinShopUIInfo(getRegisterID()), {eInternalData_GameInfomation},
                     &CoinShopUI::reciverUIInfo);
    // Gameplay is paused even when keepPaused is set; that flag only holds back the matching
    // resume in pressedExit.
    sendGameplayCode(GameCommandPool::kPauseCode);
}

void CoinShopUI::setTouchEnabled(bool enabled)
{
    PopupUI::setTouchEnabled(enabled);
    // The buttons are menu items and are switched besides the popup itself. A button the layout
    // did not supply is skipped.
    if (exit != nullptr) {
        setMenuTouchEnabled(exit.get(), enabled);
    }
    for (auto* buttons : {&cubeButtons, &goldButtons}) {
        for (const OfferButton& offer : *buttons) {
            if (offer.button != nullptr) {
                setMenuTouchEnabled(offer.button.get(), enabled);
            }
        }
    }
}

void CoinShopUI::reciverUIInfo(void*, void* message)
{
    const auto* info = messageCast<const SI_CoinShopUIInfo>(message);
    cubes = info->cubes;
    gold = info->gold;
    goldOffers = info->goldOffers;
    cubeOffers = info->cubeOffers;
    fillOffers(cubeOffers, false);
    fillOffers(goldOffers, true);
    // Shown only after both lists are filled, so the layout's own texts and buttons without an
    // offer are not seen first.
    setVisible(true);
}

void CoinShopUI::fillOffers(const std::vector<const ShopDataInfo*>& offers, bool goldList)
{
    std::array<OfferButton, kOffers>& buttons = goldList ? goldButtons : cubeButtons;
    for (std::size_t i = 0; i < kOffers; ++i) {
        // With three offers the fourth button gets a null offer and is hidden; offers beyond the
        // fourth are not reached.
        const ShopDataInfo* offer = i < offers.size() ? offers[i] : nullptr;
        // A button without an offer in the data has nothing to sell: it is not shown.
        if (buttons[i].button != nullptr) {
            buttons[i].button->setVisible(offer != nullptr);
        }
        if (offer == nullptr) {
            continue;
        }
        if (buttons[i].countText != nullptr) {
            buttons[i].countText->setString(offer->countText);
        }
        if (buttons[i].priceText != nullptr) {
            buttons[i].priceText->setString(offer->priceText);
        }
    }
}

void CoinShopUI::pressedOffer(bool goldList, int index)
{
    const std::vector<const ShopDataInfo*>& offers = goldList ? goldOffers : cubeOffers;
    // The lists are empty until the table reply arrives, and may be shorter than four later: with
    // three offers, index 3 does nothing.
    if (index >= static_cast<int>(offers.size())) {
        return;
    }
    playButtonSound();
    chosen = offers[index];
    // Touch goes off before the question is shown, so a second press cannot replace `chosen` while
    // the first is being answered.
    setTouchEnabled(false);
    // No has to call back as well as yes, because reciverBuy is what turns touch on again.
    CP_MessageBox::showBox<CP_MessageBoxAlter>(
        formatDataText(InternalDataPool::localizedText("MSG_2"), {chosen->priceText}),
        CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback, this, &CoinShopUI::reciverBuy);
}

void CoinShopUI::reciverBuy(void*, void* message)
{
    const auto* box = static_cast<const CP_MessageBox*>(message);
    if (box->answer != CP_MessageBox::kAnswerYes || chosen == nullptr) {
        chosen = nullptr;
        setTouchEnabled(true);
        return;
    }
    // The purchase goes into the save before the store is asked for it.
    requestStoreStep(this, makeStoreBegin(getRegisterID(), *chosen), &CoinShopUI::reciverBegin);
}

void CoinShopUI::reciverBegin(void*, void* message)
{
    const auto* begun = messageCast<const SI_StorePurchase>(message);
    // The payment is sent only if the purchase was recorded. `buying` becomes true only when both
    // steps succeed, and from then on a store result closes the shop.
    buying = begun->success && Tz_Store::shared()->sendPayment(begun->aid, begun->pid, "", "");
    if (!buying) {
        // A recorded purchase that the bridge refused has to be settled as failed; if recording
        // itself failed, there is nothing to settle.
        if (begun->success) {
            failStorePurchase(begun->aid, begun->pid, getRegisterID());
        }
        closeFailed();
    }
    // Otherwise the shop waits, touch off, for the store's answer.
}

// Credits whatever purchase the store reports, without looking at `buying`, since the report may
// belong to an earlier shop or run. Finishing waits for the reply in reciverCredit.
void CoinShopUI::resultOk(const std::string& aid, const std::string& pid, const std::string&, const std::string& text)
{
    requestStoreStep(this, makeStoreCredit(getRegisterID(), aid, pid, text), &CoinShopUI::reciverCredit);
}

void CoinShopUI::reciverCredit(void*, void* message)
{
    const auto* credit = messageCast<const SI_StorePurchase>(message);
    // Finishing comes before the test of `buying`, so a purchase this shop did not start is
    // finished too.
    const bool credited = finishStorePurchase(*credit, getRegisterID());
    if (!buying) {
        // A purchase of an earlier shop or run, settled while this one is open: it stays open.
        return;
    }
    buying = false;
    if (credited) {
        callerDelegate.resultOk(credit->aid, credit->gold ? "gold" : "cube", "", std::to_string(credit->count));
        // The link is reset so that the resultFailed call in pressedExit does not follow a
        // success. When nothing was credited the link stays, and the caller hears the failure
        // there.
        callerDelegate.reset();
    }
    chosen = nullptr;
    pressedExit(nullptr);
}

void CoinShopUI::resultFailed(const std::string& aid, const std::string& pid, const std::string&, const std::string&)
{
    // An empty aid names no purchase to settle, but a shop that is waiting for the store still has
    // to close below.
    if (!aid.empty()) {
        failStorePurchase(aid, pid, getRegisterID());
    }
    // A failure reported for some other purchase while `buying` is false leaves the shop open.
    if (buying) {
        buying = false;
        closeFailed();
    }
}

void CoinShopUI::closeFailed()
{
    SI_SoundEffect::playSound(kFailedSound, 0, true);
    chosen = nullptr;
    pressedExit(nullptr);
}

// Serves the close button and, with a null sender, the end of a purchase, so the sender must stay
// unused. The pause flag and the caller's link are still needed after closePopup.
void CoinShopUI::pressedExit(gfx::Ref*)
{
    playButtonSound();
    closePopup();
    if (!keepPaused) {
        sendGameplayCode(GameCommandPool::kResumeCode);
    }
    callerDelegate.resultFailed("", "", "", "");
    callerDelegate.reset();
}

} // namespace qv
