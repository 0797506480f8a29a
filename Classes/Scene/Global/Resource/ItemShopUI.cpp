/*
 * Runs a purchase as a chain of callbacks, each step naming the method that continues it. The
 * prices are loaded first and the screen appears; a press then goes through requestDraw, a
 * question box, requestBuy and the reply in reciverInvenItemInfo to the opening effect, whose end
 * closes the shop. The balances are local copies, replaced by broadcasts and by replies. Touches
 * go off at the press and come back here when the player declines.
 */
#include "Scene/Global/Resource/ItemShopUI.h"

#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_ItemShopBuyInfo.h"
#include "Data/Messages/SI_ItemShopUIInfo.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Data/Tables/ItemInfo.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Scene/Global/Resource/CP_ItemBuyEffect.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/ItemShopUILoader.h"

#include <string>

namespace qv {

ItemShopUI* ItemShopUI::create()
{
    auto* screen = new ItemShopUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* ItemShopUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<ItemShopUILoader>(kScreenID, "ItemShopUI", kLayout);
}

bool ItemShopUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "bg:", bg);
    GFX_LAYOUT_MEMBER(target, name, node, "cubebox:", cubeBox);
    GFX_LAYOUT_MEMBER(target, name, node, "goldbox:", goldBox);
    GFX_LAYOUT_MEMBER(target, name, node, "cubebuy:", cubeBuy);
    GFX_LAYOUT_MEMBER(target, name, node, "goldbuy:", goldBuy);
    GFX_LAYOUT_MEMBER(target, name, node, "exit:", exit);
    GFX_LAYOUT_MEMBER(target, name, node, "cubetext:", cubeText);
    GFX_LAYOUT_MEMBER(target, name, node, "goldtext:", goldText);
    return false;
}

gfx::LayoutHandler ItemShopUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedCubebuy:", &ItemShopUI::pressedCube);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGoldbuy:", &ItemShopUI::pressedGold);
    GFX_LAYOUT_SELECTOR(target, name, "pressedExit:", &ItemShopUI::pressedExit);
    return nullptr;
}

void ItemShopUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    addShade(bg.get());
    setVisible(false);
    // The answer arrives in reciverUIInfo, which makes the screen visible again after writing both
    // prices.
    requestTableData(this, new SI_ItemShopUIInfo(getRegisterID()),
                     {eInternalData_GameInfomation, eInternalData_ItemInfo}, &ItemShopUI::reciverUIInfo);
}

void ItemShopUI::setTouchEnabled(bool enabled)
{
    PopupUI::setTouchEnabled(enabled);
    for (gfx::MenuItemImage* button : {cubeBuy.get(), goldBuy.get(), exit.get()}) {
        if (button != nullptr) {
            setMenuTouchEnabled(button, enabled);
        }
    }
}

void ItemShopUI::subjectDispatch(SubjectInfo* info)
{
    // The kind has to be tested before the cast, because the message is read as a money message
    // from there on. Prices are not part of this update, so the next press compares the new
    // balance with the prices loaded at the start.
    if (info->kind == SI_GameMoenyInfo::kKind) {
        const auto* money = messageCast<const SI_GameMoenyInfo>(info);
        cubes = money->cube;
        gold = money->gold;
    }
}

void ItemShopUI::reciverUIInfo(void*, void* message)
{
    const auto* info = messageCast<const SI_ItemShopUIInfo>(message);
    cubes = info->cubes;
    gold = info->gold;
    // The prices are stored even when a label is missing, since requestDraw and requestBuy work
    // from these fields and not from the texts.
    cubePrice = info->cubePrice;
    goldPrice = info->goldPrice;
    if (cubeText != nullptr) {
        cubeText->setString(std::to_string(cubePrice));
    }
    if (goldText != nullptr) {
        goldText->setString(std::to_string(goldPrice));
    }
    setVisible(true);
}

void ItemShopUI::pressedCube(gfx::Ref*)
{
    requestDraw(ItemInfo::CURRENCY_CUBE);
}

void ItemShopUI::pressedGold(gfx::Ref*)
{
    requestDraw(ItemInfo::CURRENCY_GOLD);
}

void ItemShopUI::requestDraw(int currency)
{
    playButtonSound();
    // Touches are off before the box appears and stay off through a confirmed purchase, so that
    // another press does not start a second draw in between.
    setTouchEnabled(false);
    const bool cube = currency == ItemInfo::CURRENCY_CUBE;
    // A balance equal to the price is enough: with 30 cubes and a price of 30, 30 < 30 is false
    // and the question follows, while 29 cubes lead to the coin shop offer.
    if ((cube ? cubes : gold) < (cube ? cubePrice : goldPrice)) {
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText(cube ? "MSG_4" : "MSG_6"),
                                                     CP_MessageBox::kConfirmCallback, this,
                                                     &ItemShopUI::reciverCoinUI);
        return;
    }
    const std::string text = formatDataText(InternalDataPool::localizedText(cube ? "MSG_3" : "MSG_5"),
                                            {cube ? cubePrice : goldPrice});
    // The box's answer does not say which currency was meant; the choice of receiver carries it.
    // Text, price and receiver must therefore be picked by the same flag.
    CP_MessageBox::showBox<CP_MessageBoxAlter>(text, CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback, this,
                                               cube ? &ItemShopUI::reciverBuyCube : &ItemShopUI::reciverBuyGold);
}

void ItemShopUI::reciverBuyCube(void*, void* message)
{
    // The void pointer is taken to be the box itself, and the answer is read from it. Every answer
    // other than yes gives the touches back.
    if (static_cast<const CP_MessageBox*>(message)->answer == CP_MessageBox::kAnswerYes) {
        requestBuy(ItemInfo::CURRENCY_CUBE);
    } else {
        setTouchEnabled(true);
    }
}

void ItemShopUI::reciverBuyGold(void*, void* message)
{
    // Gold counterpart of reciverBuyCube; the two differ only in the currency they pass on.
    if (static_cast<const CP_MessageBox*>(message)->answer == CP_MessageBox::kAnswerYes) {
        requestBuy(ItemInfo::CURRENCY_GOLD);
    } else {
        setTouchEnabled(true);
    }
}

void ItemShopUI::requestBuy(int currency)
{
    // The message carries the balances and the prices the player has just been shown. It also
    // comes back as the reply, so the currency set here tells reciverInvenItemInfo which box was
    // bought.
    auto* buy = new SI_ItemShopBuyInfo(getRegisterID());
    buy->cubes = cubes;
    buy->gold = gold;
    buy->cubePrice = cubePrice;
    buy->goldPrice = goldPrice;
    buy->currency = currency;
    requestTableData(this, buy, {eInternalData_ItemInfo, eInternalData_GameInfomation},
                     &ItemShopUI::reciverInvenItemInfo);
}

void ItemShopUI::reciverInvenItemInfo(void*, void* message)
{
    const auto* bought = messageCast<const SI_ItemShopBuyInfo>(message);
    // The balances are taken over before success is looked at, so a refusal also refreshes them.
    cubes = bought->cubes;
    gold = bought->gold;
    if (!bought->success) {
        // The item table refused before anything was paid: the bag is full, or (when another
        // screen spent meanwhile) the money no longer suffices.
        const bool cube = bought->currency == ItemInfo::CURRENCY_CUBE;
        // Tells the two refusals apart by the returned balance: 20 cubes against a price of 30
        // gives "MSG_4", 50 cubes against 30 gives "MSG_9".
        const bool tooPoor = cube ? bought->cubes < bought->cubePrice : bought->gold < bought->goldPrice;
        pressedExit(nullptr);
        // No receiver is passed here, unlike in requestDraw, because this screen has already been
        // told to close.
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(
            InternalDataPool::localizedText(tooPoor ? (cube ? "MSG_4" : "MSG_6") : "MSG_9"),
            CP_MessageBox::kConfirmCallback);
        return;
    }
    const bool cube = bought->currency == ItemInfo::CURRENCY_CUBE;
    auto* effect = new CP_ItemBuyEffect(cube ? cubeBox.get() : goldBox.get(),
                                        cube ? eItemBuyEffect_CubeBox : eItemBuyEffect_GoldBox, bought->newItem);
    // The callback is attached before the command is queued, so it is in place whenever the effect
    // ends.
    RegistryExcute::resetCallFuctor(makeReciverFunctor(this, &ItemShopUI::reciverBuyEffect), effect);
    SI_GameCommandProcess::addGameCommand(effect);
    setTouchEnabled(false);
}

void ItemShopUI::reciverBuyEffect(void*, void*)
{
    // The box the effect opened comes back for the next draw.
    for (gfx::Sprite* box : {cubeBox.get(), goldBox.get()}) {
        if (box != nullptr) {
            box->setVisible(true);
        }
    }
    // Closing waits until here because the effect was given a sprite of this screen.
    closePopup();
}

void ItemShopUI::reciverCoinUI(void*, void*)
{
    // The message is not inspected: the one-button box has no second answer to tell apart.
    CoinShopUI::openFor(getRegisterID());
}

void ItemShopUI::pressedExit(gfx::Ref*)
{
    playButtonSound();
    closePopup();
}

} // namespace qv
