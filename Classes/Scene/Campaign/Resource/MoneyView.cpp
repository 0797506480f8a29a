#include "Scene/Campaign/Resource/MoneyView.h"

#include "Data/SI_GameMoenyInfo.h"
#include "Engine/Layout/LayoutMemberAssigner.h"

namespace qv {

namespace {

constexpr const char* kCubeText = "cubetext:";
constexpr const char* kGoldText = "goldtext:";
constexpr const char* kHeartText = "hearttext:";
constexpr const char* kHeartTimeText = "hearttimetext:";

void setText(const gfx::RefPtr<gfx::LabelBMFont>& label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

} // namespace

bool MoneyView::isMember(const std::string& name)
{
    return name == kCubeText || name == kGoldText || name == kHeartText || name == kHeartTimeText;
}

bool MoneyView::assignMember(const std::string& name, gfx::Node* node)
{
    gfx::RefPtr<gfx::LabelBMFont>& label = name == kCubeText   ? cubeText
                                           : name == kGoldText  ? goldText
                                           : name == kHeartText ? heartText
                                                                : heartTimeText;
    return gfx::assignLayoutMember(label, node, __FILE__, __func__, __LINE__);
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
    heartTimeText->setString(heartsFull ? kFullText : refillText);
}

void MoneyView::reciverMoney(const SI_GameMoenyInfo& money)
{
    shopView(money.cube, money.gold);
    heartCount = money.heartCount;
    heartsFull = money.heartsFull;
    showHeartTime(money.refillText);
}

void MoneyView::clear()
{
    for (const auto* label : {&cubeText, &goldText, &heartText, &heartTimeText}) {
        setText(*label, " ");
    }
}

} // namespace qv
