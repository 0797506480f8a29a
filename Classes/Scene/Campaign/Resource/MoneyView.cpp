/*
 * Keeps the last known money and hearts and writes them to the labels of the screen that owns this
 * object. The screen first binds the labels and plates by layout name; after that reciverMoney
 * stores a broadcast and refreshes the texts from it. Labels and buttons that were not bound are
 * skipped, so a layout may lack some of them. The stored full-hearts flag also decides whether
 * openHeartScreen opens the heart screen or a notice.
 */
#include "Scene/Campaign/Resource/MoneyView.h"

#include "Data/InternalDataPool.h"
#include "Data/SI_GameMoenyInfo.h"
#include "Engine/Layout/LayoutMemberAssigner.h"
#include "Scene/Global/Resource/CP_MessageBox.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HeartUI.h"
#include "Scene/Global/Resource/ItemShopUI.h"
#include "Scene/Global/Resource/PopupUI.h"

namespace qv {

namespace {

constexpr const char* kCubeText = "cubetext:";
constexpr const char* kGoldText = "goldtext:";
constexpr const char* kHeartText = "hearttext:";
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

bool MoneyView::isMember(const std::string& name)
{
    return name == kCubeText || name == kGoldText || name == kHeartText || name == kHeartTimeText ||
           name == kCubeButton || name == kGoldButton || name == kHeartButton;
}

bool MoneyView::assignMember(const std::string& name, gfx::Node* node)
{
    if (name == kCubeButton || name == kGoldButton || name == kHeartButton) {
        gfx::RefPtr<gfx::ControlButton>& button = name == kCubeButton   ? cubeButton
                                                  : name == kGoldButton ? goldButton
                                                                        : heartButton;
        return gfx::assignLayoutMember(button, node, __FILE__, __func__, __LINE__);
    }
    // The last branch takes whatever name is left, so an unknown name would be bound as
    // heartTimeText. Callers must ask isMember first, as StageSelectUI does.
    gfx::RefPtr<gfx::LabelBMFont>& label = name == kCubeText   ? cubeText
                                           : name == kGoldText  ? goldText
                                           : name == kHeartText ? heartText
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

void MoneyView::shopView(int newCubes, int newGold)
{
    cubes = newCubes;
    gold = newGold;
    setText(cubeText, std::to_string(cubes));
    setText(goldText, std::to_string(gold));
}

void MoneyView::showHeartTime(const std::string& refillText)
{
    setText(heartText, std::to_string(heartCount));
    if (heartTimeText == nullptr) {
        return;
    }
    heartTimeText->setVisible(true);
    // With the hearts full the refill text is ignored and "Full" is shown; otherwise the text
    // appears as it was given.
    heartTimeText->setString(heartsFull ? kFullText : refillText);
}

void MoneyView::reciverMoney(const SI_GameMoenyInfo& money)
{
    shopView(money.cube, money.gold);
    // Count and flag are stored before showHeartTime, which reads both from the members and gets
    // only the refill text as an argument.
    heartCount = money.heartCount;
    heartsFull = money.heartsFull;
    showHeartTime(money.refillText);
}

// Only the texts are blanked; the stored amounts and the hearts flag keep their values, so the
// getters still return them.
void MoneyView::clear()
{
    for (const auto* label : {&cubeText, &goldText, &heartText, &heartTimeText}) {
        setText(*label, " ");
    }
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
    if (heartsFull) {
        CP_MessageBox::showBox<CP_MessageBoxConfirm>(InternalDataPool::localizedText("MSG_17"),
                                                     CP_MessageBox::kBehaviourNone);
        // The notice counts as a pop-up shown, so the caller gets true although the heart screen
        // was not opened.
        return true;
    }
    return PopupUI::openPopup(HeartUI::createUI(), owner);
}

} // namespace qv
