#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/ControlButton.h"
#include "Engine/Ui/MenuItem.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"

#include <array>
#include <string>

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class SI_GameMoenyInfo;
class SI_LoseResource;
class UIEntityObserve;

// The battle screen (layout matchui): the heads-up display of a battle. Once read it hands its
// nodes to the battle control, the board and its four gauges, and when it enters the scene to the
// round control; then it tells the board to fill and the battle centre to start the first round.
// Afterwards it shows the money in the fight phases, the cover while the tutorial shows, the lose
// scene's buttons and the battle's menu: paused (its pause button, the back key, the game going
// to the background) or the result after a battle.
//
// Made by the stage's UI manager in place of the versus screen; it lives for the whole battle.
class MatchUI : public GfxBuilderUI {
public:
    static constexpr int kScreenID = 0x40002;
    static constexpr const char* kLayout = "matchui.layout";
    static constexpr int kBarZOrder = 101;
    static constexpr int kCoverZOrder = 500;
    static constexpr int kCoverOpacity = 150;

    // SI_Message codes the screen hears through the scene.
    enum SceneCode : int {
        kCodeWon = 0x40019,
        kCodeLost = 0x4001A,
        kCodeBattleOver = 0x4001B,
        kCodeFightStart = 0x4001C,
        kCodeFightOver = 0x4001D,
        kCodeTutorialIn = 0x4001E,
        kCodeTutorialOut = 0x4001F,
    };

    static MatchUI* create();
    // The screen entity read from the layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // The load step: the nodes go to the battle control, the board and the gauges.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // The entry step: the round control's nodes, then the board fills and the first round starts.
    void onEnter() override;
    void subjectDispatch(SubjectInfo* info) override;
    // With the menus of the pause, main-menu and retry buttons.
    void setTouchEnabled(bool enabled) override;

    void sendBattleResource();
    void sendSlotTableResource();
    void sendSlotGuageResource();
    void sendRoundResource();
    void sendSlotStart();
    void requestUIInfo();
    void reciverUIInfo(void* requester, void* message);
    void showUIInfo();
    void moneyVisible(bool visible);

    void pressedMainMenu(gfx::Ref* sender);
    void pressedRetry(gfx::Ref* sender);
    void pressedPause(gfx::Ref* sender);
    // The attack-plus offer: the cheat-block control hears of the press; the screen's buttons wait
    // until it has answered.
    void pressedAttackplus(gfx::Ref* sender);
    // The money plates open the coin shop.
    void pressedCube(gfx::Ref* sender);
    void pressedGold(gfx::Ref* sender);
    gfx::LayoutHandler onResolveControlSelector(gfx::Ref* target, const std::string& name) override;

    // The pause menu over the battle (the pause button's, the back key's and the background's
    // way), unless the battle's menu is already up or the battle is over.
    void requestPause();
    // The game is going to the background during a round: gameplay stops at once (before the
    // next frame, however long the game stays away) and the pause menu waits for the return.
    void pauseForBackground();
    void requestResult();
    void requestRetryCube();
    void reciverRetryCube(void* requester, void* message);
    void reciverRetrySpent(void* requester, void* message);
    // The battle's menu has loaded: it takes its role and goes over the battle.
    void reciverMenu(void* requester, void* message);
    void reciverMenuClosed();

    int getCubes() const { return cubes; }
    int getGold() const { return gold; }
    int getHearts() const { return hearts; }
    int getRetryPrice() const { return retryPrice; }
    int getMode() const { return mode; }
    bool isWon() const { return won; }
    bool isMenuShown() const { return menuShown; }
    gfx::LayerColor* getCover() const { return cover.get(); }

private:
    MatchUI() = default;

    // The lose scene asks for its nodes: the lose node, the main-menu and retry buttons and the
    // retry price (written in), and the mode; the bars and the pause button go.
    void giveLoseResource(SI_LoseResource& lose);
    // The battle's notices: won or lost (the result screen), over, a fight begins or ends, the
    // tutorial comes or goes.
    void takeBattleCode(int code);
    void takeMoney(const SI_GameMoenyInfo& money);
    // The battle is left for a retry of the lost stage (the spend has been made).
    void retryBattle();
    void openMenu(bool result);

    std::array<gfx::RefPtr<gfx::Sprite>, 5> battleBackgrounds;
    gfx::RefPtr<gfx::Sprite> battleBar, puzzleBox, timeUp, timeRed, charHp1, charHp2, mainBg, attackPlusWhite;
    gfx::RefPtr<gfx::Sprite> round, ready, go, effectGo;
    std::array<gfx::RefPtr<gfx::Sprite>, 4> guages;       // attack, magic, guard, skill
    std::array<gfx::RefPtr<gfx::Node>, 4> guageAnchors;
    std::array<gfx::RefPtr<gfx::Sprite>, 10> roundTens, roundUnits, timeTens, timeUnits;
    gfx::RefPtr<gfx::Node> battleNode, loseNode;
    gfx::RefPtr<gfx::MenuItemImage> mainMenu, retry, pause, attackPlus;
    gfx::RefPtr<gfx::LabelBMFont> cubeLabel, cubeText, goldText;
    gfx::RefPtr<gfx::ControlButton> cubeButton, goldButton;
    gfx::RefPtr<gfx::LayerColor> cover;

    int cubes = 0;
    int gold = 0;
    int hearts = 0;
    int retryPrice = 0;
    int mode = 0;
    bool won = false;
    bool started = false;     // the round control has its nodes and the first round began
    bool battleOver = false;  // the battle has ended: no pause any more
    bool menuShown = false;   // the battle's menu is up (or on its way)
    bool menuAsResult = false;
    bool loseButtonsGiven = false;   // the lose scene has the main-menu and retry buttons
};

} // namespace qv
