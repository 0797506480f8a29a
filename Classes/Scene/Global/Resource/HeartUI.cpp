/*
 * Runs the heart shop popup, which sells a refill of hearts for cubes. The layout stays hidden
 * until the table reply brings the balance and the price; later money messages keep the balance
 * and the countdown current. Buying compares the two and leads either to a yes/no question or to a
 * notice that opens the coin shop. The screen only sends the refill request: the player record
 * makes the change.
 */
#include "Scene/Global/Resource/HeartUI.h"

#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_HeartUIInfo.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Tables/GameInfomation.h"
#include "Kernel/MessageCast.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUILoader.h"

#include <string>

namespace qv {

HeartUI* HeartUI::create()
{
    auto* screen = new HeartUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* HeartUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<HeartUILoader>(kScreenID, "HeartUI", kLayout);
}

bool HeartUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    GFX_LAYOUT_MEMBER(target, name, node, "buy:", buy);
    GFX_LAYOUT_MEMBER(target, name, node, "exit:", exit);
    GFX_LAYOUT_MEMBER(target, name, node, "hearttime:", heartTime);
    GFX_LAYOUT_MEMBER(target, name, node, "cube:", cube);
    return false;
}

gfx::LayoutHandler HeartUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedBuy:", &HeartUI::pressedBuy);
    GFX_LAYOUT_SELECTOR(target, name, "pressedExit:", &HeartUI::pressedExit);
    return nullptr;
}

void HeartUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    addShade(bg.get());
    // Hidden until reciverUIInfo has the price, so the popup cannot be seen with the layout's own
    // text in its place.
    setVisible(false);
    requestTableData(this, new SI_HeartUIInfo(getRegisterID()), {eInternalData_GameInfomation},
                     &HeartUI::reciverUIInfo);
}

void HeartUI::setTouchEnabled(bool enabled)
{
    PopupUI::setTouchEnabled(enabled);
    // Either button may be missing from the layout, so each is tested before its menu is switched.
    for (gfx::MenuItemImage* button : {buy.get(), exit.get()}) {
        if (button != nullptr) {
            setMenuTouchEnabled(button, enabled);
        }
    }
}

void HeartUI::reciverUIInfo(void*, void* message)
{
    const auto* info = messageCast<const SI_HeartUIInfo>(message);
    cubes = info->cubes;
    gold = info->gold;
    refillPrice = info->refillPrice;
    if (cube != nullptr) {
        cube->setString(std::to_string(refillPrice));
    }
    setVisible(true);
}

void HeartUI::subjectDispatch(SubjectInfo* info)
{
    // Messages of other kinds may arrive here, and the cast below fits only this one.
    if (info->kind != SI_GameMoenyInfo::kKind) {
        return;
    }
    const auto* money = messageCast<const SI_GameMoenyInfo>(info);
    // The balance is refreshed while the popup is open, so pressedBuy compares against the latest
    // one received. The price is not part of this message and stays as first loaded.
    cubes = money->cube;
    gold = money->gold;
    heartCount = money->heartCount;
    heartsFull = money->heartsFull;
    showHeartTime(money->refillText);
}

void HeartUI::showHeartTime(const std::string& refillText)
{
    if (heartTime != nullptr) {
        // Full hearts have nothing to count down to.
        heartTime->setString(refillText.empty() ? std::string("--:--") : refillText);
    }
}

void HeartUI::pressedBuy(gfx::Ref*)
{
    playButtonSound();
    // Touch stays off while a box is up. A no turns it on again in reciverBuyCube, and a yes
    // closes the popup.
    setTouchEnabled(false);
    // A balance equal to the price is enough: at a price of 10, 9 cubes lead to the coin shop and
    // 10 to the question.
    if (cubes < refillPrice) {
        // The confirm box has a single button, so reciverCoinUI does not look at the answer.
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_4"),
                                                     CP_MessageBox::kConfirmCallback, this, &HeartUI::reciverCoinUI);
        return;
    }
    CP_MessageBox::showBox<CP_MessageBoxAlter>(formatDataText(InternalDataPool::localizedText("MSG_3"), {refillPrice}),
                                               CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback, this,
                                               &HeartUI::reciverBuyCube);
}

void HeartUI::reciverBuyCube(void*, void* message)
{
    const auto* box = static_cast<const CP_MessageBox*>(message);
    // Anything but yes counts as a no: nothing is sent, and the popup stays open for another try.
    if (box->answer != CP_MessageBox::kAnswerYes) {
        setTouchEnabled(true);
        return;
    }
    // One operation at the player record: it refills and charges only when hearts are missing and
    // the cubes suffice.
    InternalDataPool::sendTableCode(eInternalData_GameInfomation, GameInfomation::kCodeHeartRefill, getRegisterID());
    // The popup closes without waiting for the outcome of the request.
    pressedExit(nullptr);
}

void HeartUI::reciverCoinUI(void*, void*)
{
    // The coin shop opens over the heart shop, which takes touches again, with the new cubes, once
    // the coin shop has gone.
    CoinShopUI::openFor(getRegisterID());
}

// Reached from the close button and, with a null sender, after a confirmed refill. It touches
// neither gameplay's pause nor a caller, as this popup sets up neither.
void HeartUI::pressedExit(gfx::Ref*)
{
    playButtonSound();
    closePopup();
}

} // namespace qv
