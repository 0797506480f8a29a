#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Ui/ControlButton.h"

#include <string>

namespace gfx {
class Node;
}

namespace qv {

class GfxBuilderUI;
class SI_GameMoenyInfo;
class SubjectInfo;

// The money and hearts the hub screens (the main menu, character select, the campaign map and the
// campaign character screen) show along their top: the labels "cubetext:", "goldtext:", the heart
// count and "hearttimetext:" on the plates "cube:", "gold:" and "heart:", which are buttons to the
// coin shop and the heart screen. A screen binds the seven members through assignMember, resolves
// the plates' selectors to its own handlers, and keeps here what the player record last said.
class MoneyView {
public:
    static constexpr const char* kFullText = "Full";
    static constexpr const char* kHeartCountMember = "hearttext:";

    // `heartCountLabel` names the heart count's label in the screen's layout (the main menu's is
    // "heartcounttext:"); until the player record has spoken, the hearts count as full when
    // `heartsFullAtFirst` (the main menu and character select hold them so).
    explicit MoneyView(std::string heartCountLabel = kHeartCountMember, bool heartsFullAtFirst = false);

    // Whether `name` is one of the seven members.
    bool isMember(const std::string& name) const;
    // Binds `node` as the member `name`; false (and logged) when it is of the wrong kind.
    bool assignMember(const std::string& name, gfx::Node* node);
    // Switches the three plates' touches.
    void setTouchEnabled(bool enabled);

    // Keeps the amounts without showing them (a screen that shows them later, after an effect).
    void setMoney(int cubes, int gold);
    // "cubetext:" and "goldtext:" := the amounts kept.
    void shopView();
    // Keeps the amounts and shows them.
    void shopView(int cubes, int gold);
    // The heart count's label := the count; "hearttimetext:" := "Full" when full, otherwise the
    // refill text.
    void showHeartTime(const std::string& refillText);
    // Keeps the hearts the player record told and shows them with showHeartTime.
    void showHearts(int count, bool full, const std::string& refillText);
    // Takes money and hearts from the player record's broadcast and shows them.
    void reciverMoney(const SI_GameMoenyInfo& money);
    // A screen's message: when it is the player record's broadcast, reciverMoney; whether it was.
    bool takeMoney(const SubjectInfo& info);
    // Every label := " " (until the screen's data has come).
    void clear();

    // The pop-ups the plates open for the opener registered as `owner`; whether one is shown.
    // The heart screen is refused with "MSG_17" while the hearts are full.
    static bool openItemShop(int owner);
    static bool openCoinShop(int owner);
    bool openHeartScreen(int owner) const;
    // The heart plate pressed on `screen`, the opener: the button sound, and the screen takes no
    // touches while the heart screen (or the box that refuses it) is up; it takes them again at
    // once when neither could be shown.
    void pressedHeart(GfxBuilderUI& screen) const;

    int getCubes() const { return cubes; }
    int getGold() const { return gold; }
    int getHeartCount() const { return heartCount; }
    bool isHeartsFull() const { return heartsFull; }

private:
    std::string heartCountMember;
    gfx::RefPtr<gfx::LabelBMFont> cubeText, goldText, heartText, heartTimeText;
    gfx::RefPtr<gfx::ControlButton> cubeButton, goldButton, heartButton;
    int cubes = 0;
    int gold = 0;
    int heartCount = 0;
    bool heartsFull;
};

} // namespace qv
