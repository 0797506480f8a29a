#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Ui/ControlButton.h"

#include <string>

namespace gfx {
class Node;
}

namespace qv {

class SI_GameMoenyInfo;

// The money and hearts both campaign screens show along their top: the labels "cubetext:",
// "goldtext:", "hearttext:" and "hearttimetext:" on the plates "cube:", "gold:" and "heart:",
// which are buttons to the coin shop and the heart screen. A screen binds the seven members
// through assignMember, resolves the plates' selectors to its own handlers, and keeps here what
// the player record last said.
class MoneyView {
public:
    static constexpr const char* kFullText = "Full";

    // Whether `name` is one of the seven members.
    static bool isMember(const std::string& name);
    // Binds `node` as the member `name`; false (and logged) when it is of the wrong kind.
    bool assignMember(const std::string& name, gfx::Node* node);
    // Switches the three plates' touches.
    void setTouchEnabled(bool enabled);

    // "cubetext:" and "goldtext:" := the amounts.
    void shopView(int cubes, int gold);
    // "hearttext:" := the count; "hearttimetext:" := "Full" when full, otherwise the refill text.
    void showHeartTime(const std::string& refillText);
    // Takes money and hearts from the player record's broadcast and shows them.
    void reciverMoney(const SI_GameMoenyInfo& money);
    // Every label := " " (the character screen, until its data has come).
    void clear();

    // The pop-ups the campaign screens open for the opener registered as `owner`; whether one
    // is shown. The heart screen is refused with "MSG_17" while the hearts are full.
    static bool openItemShop(int owner);
    static bool openCoinShop(int owner);
    bool openHeartScreen(int owner) const;

    int getCubes() const { return cubes; }
    int getGold() const { return gold; }
    int getHeartCount() const { return heartCount; }
    bool isHeartsFull() const { return heartsFull; }

private:
    gfx::RefPtr<gfx::LabelBMFont> cubeText, goldText, heartText, heartTimeText;
    gfx::RefPtr<gfx::ControlButton> cubeButton, goldButton, heartButton;
    int cubes = 0;
    int gold = 0;
    int heartCount = 0;
    bool heartsFull = false;
};

} // namespace qv
