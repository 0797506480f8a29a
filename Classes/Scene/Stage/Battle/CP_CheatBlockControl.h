#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/ThreadControl.h"
#include "Platform/Tz_StoreDelegate.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"

#include <string>

namespace qv {

class AvataDataInfoCopy;

// The attack-plus offer of the fight phase: when a turn's preview shows the player's block losing,
// the offer panel (the parent of the HUD's attack-plus button) is shown; a press asks "MSG_11"
// with the price in cubes (or, with too few cubes, offers the coin shop with "MSG_4"), and a
// bought cheat replaces the player's next bar block with the kind that beats the opponent's next
// block, before the turn goes on with a counter flash.
//
// The price is taken first, by the player record: only a spend it has made gives the cheat, and a
// refused one lets the turn go on without it, cubes as they were. Cubes bought in the coin shop
// are spent once the shop has credited them. The turn never waits for good: every answer ends in
// the match's "go on" (0x40047) or "counter" (0x40048). Never offered in multiplayer.
//
// Made by the battle screen when its layout has loaded, removed by kind when the battle ends. An
// engine object (message-box and table answers call it back on the main thread).
class CP_CheatBlockControl : public gfx::Ref, public GameCommandProcess, public ThreadControl, public Tz_StoreDelegate {
public:
    static constexpr int kKind = 0x40013;
    static constexpr int kImportant = 6;
    // Codes of SI_CommandProcess this control takes.
    static constexpr int kCodePressed = 0x40018;     // from the battle screen, priority 9
    static constexpr int kCodeOfferShow = 0x40044;   // from the match
    static constexpr int kCodeOfferHide = 0x40045;
    static constexpr int kCodeDecide = 0x40046;
    // And sends to the match.
    static constexpr int kCodeTurnContinue = 0x40047;
    static constexpr int kCodeTurnCounter = 0x40048;
    static constexpr int kMultiplayerMode = 3;
    // The chosen kind while a dialog (or the coin shop) is open.
    static constexpr int kChoosing = 100;

    // `button` is the attack-plus menu item (its parent the offer panel); `hud` the battle screen
    // whose touches come back after an offer. Both kept while the control lives.
    CP_CheatBlockControl(gfx::MenuItemImage* button, GfxBuilderUI* hud);
    ~CP_CheatBlockControl() override;

    void enterCommandSource() override;
    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;

    // The kind that beats `kind` of the opponent whose data is `data`: attack by guard, magic by
    // attack, guard by magic; a skill by what beats its action type (attack against character 5's
    // skill); anything else by attack.
    static int getWinMode(int kind, const AvataDataInfoCopy& data);

    void reciverCheatInfo(void* requester, void* message);
    void reciverBuyCheat(void* requester, void* message);
    void reciverCoinShop(void* requester, void* message);
    void reciverPay(void* requester, void* message);
    void reciverCheatBlockInfo(void* requester, void* message);
    void reciverCheatrRun(void* requester, void* message);

    void resultOk(const std::string& aid, const std::string& pid, const std::string& c,
                  const std::string& text) override;
    void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) override;

    int getChosenKind() const { return chosenKind; }
    int getCubes() const { return cubes; }
    int getPrice() const { return price; }
    bool isOfferShown() const;

private:
    void showCheat();
    void showOffer(bool shown);
    void pressedButton();
    // Takes the price, then chooses the kind.
    void requestPay();
    void requestCheatBlockInfo();
    void requestCheatrRun();
    // Back to idle, the turn going on without a cheat.
    void continueWithout();
    // Answers the match's decision: at once when it waits for one, else when it asks.
    void sendToMatch(int code);
    // The battle screen's touches come back after an offer it switched them off for.
    void hudTouchBack();

    gfx::RefPtr<gfx::MenuItemImage> button;
    gfx::RefPtr<GfxBuilderUI> hud;
    int mode = 0;
    int cubes = 0;
    int gold = 0;
    int price = 0;
    int coinShopValue = 0;
    bool offerAllowed = true;
    bool decisionWaiting = false;   // the match waits for this control's answer
    bool counterReady = false;      // a cheat was applied before the match asked
    bool hudOff = false;            // the battle screen's touches are off for an offer
    int chosenKind = 0;
};

} // namespace qv
