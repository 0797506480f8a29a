/*
 * Keeps the money and heart display that a screen embeds, together with the last values received.
 * The screen offers layout names to isMember, then assignMember, and passes broadcasts to
 * takeMoney, which stores the values and writes them to the labels. The stored heart state also
 * decides what a press on the heart button opens. Labels and buttons are optional.
 */
#include "Scene/Global/Resource/MoneyView.h"

#include "Data/Pool/InternalDataPool.h"
#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Engine/Layout/LayoutMemberAssigner.h"
#include "Kernel/MessageCast.h"
#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUI.h"
#include "Scene/Global/Resource/ItemShopUI.h"
#include "Scene/Global/Resource/HubText.h"
#include "Scene/Global/Resource/PopupUI.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"

#include <utility>

namespace qv {

namespace {

constexpr const char* kCubeText = "cubetext:";
constexpr const char* kGoldText = "goldtext:";
constexpr const char* kHeartTimeText = "hearttimetext:";
constexpr const char* kCubeButton = "cube:";
constexpr const char* kGoldButton = "gold:";
constexpr const char* kHeartButton = "heart:";

void setText(const gfx::RefPtr<gfx::LabelBMFont>& label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

} // namespace

// The initial full flag matters until the first heart update: a heart press before that already
// goes by it.
MoneyView::MoneyView(std::string heartCountLabel, bool heartsFullAtFirst)
    : heartCountMember(std::move(heartCountLabel)), heartsFull(heartsFullAtFirst)
{
}

bool MoneyView::isMember(const std::string& name) const
{
    return name == kCubeText || name == kGoldText || name == heartCountMember || name == kHeartTimeText ||
           name == kCubeButton || name == kGoldButton || name == kHeartButton;
}

bool MoneyView::assignMember(const std::string& name, gfx::Node* node)
{
    if (name == kCubeButton || name == kGoldButton || name == kHeartButton) {
        // A reference to the member itself, so that the assignment below fills the chosen button.
        gfx::RefPtr<gfx::ControlButton>& button = name == kCubeButton   ? cubeButton
                                                  : name == kGoldButton ? goldButton
                                                                        : heartButton;
        return gfx::assignLayoutMember(button, node, __FILE__, __func__, __LINE__);
    }
    // The last branch takes whatever is left: an unknown name such as "foo:" would be bound to the
    // heart time label. Callers must ask isMember first.
    gfx::RefPtr<gfx::LabelBMFont>& label = name == kCubeText          ? cubeText
                                           : name == kGoldText         ? goldText
                                           : name == heartCountMember  ? heartText
                                                                       : heartTimeText;
    return gfx::assignLayoutMember(label, node, __FILE__, __func__, __LINE__);
}

void MoneyView::setTouchEnabled(bool enabled)
{
    for (gfx::ControlButton* button : {cubeButton.get(), goldButton.get(), heartButton.get()}) {
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
}

// Stores the amounts only; the labels keep their old text until shopView runs.
void MoneyView::setMoney(int newCubes, int newGold)
{
    cubes = newCubes;
    gold = newGold;
}

void MoneyView::shopView()
{
    setText(cubeText, std::to_string(cubes));
    setText(goldText, std::to_string(gold));
}

void MoneyView::shopView(int newCubes, int newGold)
{
    setMoney(newCubes, newGold);
    shopView();
}

void MoneyView::showHeartTime(const std::string& refillText)
{
    // Uses the stored count, so a caller with nothing but a new countdown text can refresh the
    // display. The count is written even when the time label is missing.
    setText(heartText, std::to_string(heartCount));
    if (heartTimeText == nullptr) {
        return;
    }
    heartTimeText->setVisible(true);
    // With full hearts the passed countdown text is ignored.
    heartTimeText->setString(heartsFull ? kFullText : refillText);
}

void MoneyView::showHearts(int count, bool full, const std::string& refillText)
{
    heartCount = count;
    heartsFull = full;
    showHeartTime(refillText);
}

void MoneyView::reciverMoney(const SI_GameMoenyInfo& money)
{
    shopView(money.cube, money.gold);
    showHearts(money.heartCount, money.heartsFull, money.refillText);
}

void MoneyView::clear()
{
    // Blanks the labels but keeps the stored values, so a later shopView() brings the amounts
    // back. The list holds pointers to avoid copying the references.
    for (const auto* label : {&cubeText, &goldText, &heartText, &heartTimeText}) {
        setText(*label, " ");
    }
}

bool MoneyView::takeMoney(const SubjectInfo& info)
{
    // False tells the caller that the message was of another kind and changed nothing here.
    if (info.kind != SI_GameMoenyInfo::kKind) {
        return false;
    }
    reciverMoney(messageCast<const SI_GameMoenyInfo>(info));
    return true;
}

bool MoneyView::openItemShop(int owner)
{
    return PopupUI::openPopup(ItemShopUI::createUI(), owner);
}

bool MoneyView::openCoinShop(int owner)
{
    return CoinShopUI::openFor(owner);
}

bool MoneyView::openHeartScreen(int owner) const
{
    // Goes by the last heart state received and does not ask the player record again. Full hearts
    // get a notice instead of the shop, and that counts as success.
    if (heartsFull) {
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_17"),
                                                     CP_MessageBox::kBehaviourNone);
        return true;
    }
    return PopupUI::openPopup(HeartUI::createUI(), owner);
}

void MoneyView::pressedHeart(GfxBuilderUI& screen) const
{
    playButtonSound();
    // Touches go off before anything opens. When opening fails they must come back, or the screen
    // would stay locked with no pop-up over it.
    screen.setTouchEnabled(false);
    if (!openHeartScreen(screen.getRegisterID())) {
        screen.setTouchEnabled(true);
    }
}

} // namespace qv
