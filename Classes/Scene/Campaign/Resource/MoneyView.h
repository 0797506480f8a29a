#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"

#include <string>

namespace gfx {
class Node;
}

namespace qv {

class SI_GameMoenyInfo;

// The money and heart labels both campaign screens show along their top: "cubetext:",
// "goldtext:", "hearttext:" and "hearttimetext:". A screen binds the four labels through
// assignMember and keeps what the player record last said.
class MoneyView {
public:
    static constexpr const char* kFullText = "Full";

    // Whether `name` is one of the four labels.
    static bool isMember(const std::string& name);
    // Binds `node` as the label `name`; false (and logged) when it is not a bitmap-font label.
    bool assignMember(const std::string& name, gfx::Node* node);

    // "cubetext:" and "goldtext:" := the amounts.
    void shopView(int cubes, int gold);
    // "hearttext:" := the count; "hearttimetext:" := "Full" when full, otherwise the refill text.
    void showHeartTime(const std::string& refillText);
    // Takes money and hearts from the player record's broadcast and shows them.
    void reciverMoney(const SI_GameMoenyInfo& money);
    // Every label := " " (the character screen, until its data has come).
    void clear();

    int getCubes() const { return cubes; }
    int getGold() const { return gold; }
    int getHeartCount() const { return heartCount; }
    bool isHeartsFull() const { return heartsFull; }

private:
    gfx::RefPtr<gfx::LabelBMFont> cubeText, goldText, heartText, heartTimeText;
    int cubes = 0;
    int gold = 0;
    int heartCount = 0;
    bool heartsFull = false;
};

} // namespace qv
