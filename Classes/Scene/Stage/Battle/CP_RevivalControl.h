#pragma once

#include "Engine/Base/RefPtr.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/RegistryTargetGuard.h"
#include "Kernel/ThreadControl.h"

#include <array>
#include <string>

namespace qv {

class CP_MessageBoxAlter;
class Entity;

// The offer of a revival when the player's hit points reach 0: a yes/no box asking whether to
// revive for the price in cubes and get the share of the hit points back, with a ten-second
// countdown of big red digits over it. An offer left unanswered for ten seconds is declined. The
// answer is kept and the registry callback (the match control's) runs once, then the control
// removes itself with its digits. What the answer costs and brings is the match control's
// business: the revival control only asks.
//
// The countdown counts the frame times, each clamped to a quarter second, so a stall or the first
// frame after a pause takes at most that much off the offer; it expires before a digit is chosen,
// and the digit is kept to 0 to 9.
//
// The match control makes it, sets its callback and adds it to the command pool, which owns it.
// Main thread only.
class CP_RevivalControl : public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x40012;
    static constexpr float kCountdownSeconds = 10.0f;
    static constexpr int kDigitCount = 10;
    static constexpr int kNoDigit = -1;
    static constexpr int kDigitDepth = 100;      // over the message boxes of the same layer
    static constexpr float kDigitDrop = 80.0f;   // below the top of the screen
    static constexpr const char* kTextKey = "MSG_10";
    // The box lets the control's countdown run: an exclusive box would stop the updates of every
    // less important process. It still takes every touch of the touch road.
    static constexpr int kDialogFlags = kFlagNone;
    static constexpr int kDialogImportance = 8;

    // The player's cubes, the price of the revival in cubes and the share of the hit points it
    // restores (0 to 1).
    CP_RevivalControl(int cubes, int price, float share);
    ~CP_RevivalControl() override;

    virtual void initRevivalControl();
    virtual void destroyRevivalControl();

    // Shows the box, asks for the digits and starts the countdown.
    void enterCommandSource() override;
    // Takes the digits off the stage and gives them back; a box still up goes too.
    void exitCommandSource() override;
    int updateCommandSource(float dt) override;

    virtual void requestDialog();
    virtual void reciverDialog(void* requester, void* box);
    virtual void requestDigits();
    virtual void reciverDigits(void* requester, void* message);

    // The countdown digit after `elapsed` seconds: 9 down to 0.
    static int countdownDigit(float elapsed);
    // The box's text: the localized offer filled with the price and the percentage restored.
    std::string dialogText() const;

    int getCubes() const { return cubes; }
    int getPrice() const { return price; }
    float getShare() const { return share; }
    bool isAccepted() const { return accepted; }
    bool isAnswered() const { return answered; }
    bool isRunning() const { return running; }
    float getElapsed() const { return elapsed; }
    int getShownDigit() const { return shownDigit; }
    Entity* getDigit(int digit) const { return digits[digit].get(); }

private:
    // Keeps the answer, runs the callback and removes the control; once.
    void answer(bool yes);
    void showDigit(int digit);
    void removeDialog();

    const int cubes;
    const int price;
    const float share;
    bool accepted = false;
    bool answered = false;
    bool running = false;
    float elapsed = 0.0f;
    int shownDigit = kNoDigit;
    // The box is the command pool's; it is reached only while the registry still has it.
    CP_MessageBoxAlter* dialog = nullptr;
    RegistryTargetGuard dialogGuard;
    std::array<gfx::RefPtr<Entity>, kDigitCount> digits;   // once loaded; shown in the layer
};

} // namespace qv
