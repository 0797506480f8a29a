#pragma once

#include "Data/Records/AvataDataInfoCopy.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Platform/Tz_StoreDelegate.h"
#include "Resource/Entity/Entities/AvataEntity.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv {

class Entity;
class SI_CheatBlockCheck;
class SI_CommandProcess;
class SI_SendDemage;
class SI_SlotToWinFouse;

// The fight phase: plays the two block bars against each other, one block of each per turn,
// until both are empty, one side has no hit points left or the last round's fight is over.
//
// A turn: the newest block of each bar is shown clashing (the preview), the cheat-block control
// may let the player buy a better block, the blocks are taken out of the bars, both character
// controls act them out and report damage, and once each side has finished its action and then
// its skill the next turn starts. Each side's finish counts once per turn, however often its
// control reports it (an Archer's target reports once per arrow).
//
// Also shows both hit-point bars and the damage numbers, shakes the stage, flashes red when the
// player is hit, plays a side's "win" pose when it earns a block, and offers the player one
// revival per battle, paid in cubes once the player record has taken them. The battle ends once:
// a win or a loss adds its scene and is never entered again.
//
// Made by the battle control when the battle screen hands over its nodes, owned by the command
// pool; the avatars and the screen's nodes are held by reference. An engine object, because
// actions call it back. Main thread only; store results reach it on the main thread.
class CP_MatchControl : public gfx::Ref,
                        public RegistryCallFunctoion,
                        public GameCommandProcess,
                        public ThreadControl,
                        public Tz_StoreDelegate {
public:
    static constexpr int kKind = 0x4000B;

    // Plain codes the match control hears.
    enum Code : int {
        kCodeFightStart = 0x40025,        // from the battle centre
        kCodeMyActionFinish = 0x40030,    // from the character controls
        kCodeOtherActionFinish = 0x40031,
        kCodeMySkillFinish = 0x40034,
        kCodeOtherSkillFinish = 0x40035,
        kCodeMyConfused = 0x4003C,        // from a Magician control
        kCodeOtherConfused = 0x4003D,
        kCodeMyConfusedEnd = 0x4003E,
        kCodeOtherConfusedEnd = 0x4003F,
        kCodeScreenShake = 0x40042,       // from the character controls
        kCodeScreenBlood = 0x40043,
        kCodeTurnContinue = 0x40047,      // from the cheat-block control
        kCodeTurnCounter = 0x40048,
    };
    // Plain codes it sends.
    enum SentCode : int {
        kCodeReset = 0x4002A,             // to the character controls
        kCodeFightFinish = 0x4002B,       // to the battle centre and the cheat-block control
        kCodeSkillCheck = 0x40036,        // to the character controls
        kCodeNextTurn = 0x40037,          // to the character controls and the collision control
        kCodeCheatOffer = 0x40044,        // to the cheat-block control
        kCodeBlockStepHide = 0x40045,
        kCodeBlockStepDecide = 0x40046,
        kCodeLose = 0x40015,              // to the mode tables
        kCodeBattleOver = 0x4001B,        // to the scene pool (the battle screen)
    };
    static constexpr int kBattleCenterKind = 0x4000E;
    static constexpr int kCheatBlockKind = 0x40013;
    static constexpr int kBarDepth = 110;

    // Sound effects of the sound table.
    enum Sound : int {
        kSoundRefused = 1,
        kSoundWin = 4,
        kSoundLose = 5,
        kSoundClash = 9,
        kSoundRevivalRefill = 40,
        kSoundCounter = 50,
    };

    // The pictures it loads.
    static constexpr const char* kCrushPicture1 = "fx_miniblock_crush1.png";
    static constexpr const char* kCrushPicture2 = "fx_miniblock_crush2.png";
    static constexpr const char* kRevivalPicture = "lvup_fx2.png";
    static constexpr const char* kCounterPicture = "fx_counter.png";
    static constexpr const char* kBloodPicture = "fx-damage.png";
    static constexpr const char* kDamageFont = "font.fnt";

    // How long the revival refill takes.
    static constexpr float kRefillSeconds = 0.5f;

    CP_MatchControl();
    ~CP_MatchControl() override;

    virtual void initMatchControl();
    // Lets go of the effects, the labels and the screen's nodes.
    virtual void destroyMatchControl();

    // Before the control is added (the battle control calls them): the fighters (borrowed
    // avatars, copied data); the screen's nodes (the red flash is placed by `bloodAnchor`); the
    // hit points each side starts with.
    void setAvataInfo(AvataEntity* myAvata, AvataEntity* otherAvata, const AvataDataInfoCopy& myData,
                      const AvataDataInfoCopy& otherData);
    void setMatchResource(gfx::Sprite* bloodAnchor, gfx::Sprite* myHpBar, gfx::Sprite* otherHpBar,
                          gfx::Node* shakeNode, gfx::Node* menuItem);
    void setHP(float myHp, float otherHp);

    // Makes both character controls and the collision control, loads the effects, asks the
    // reward and the revival terms.
    void enterCommandSource() override;
    // Stops the shake and the flash and gives the effects back.
    void exitCommandSource() override;
    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;

    // Store results for a revival bought through the coin shop: `pid` is the product kind
    // ("cube"), `text` the count bought, as decimal digits. They come from the coin shop, which
    // holds this control through a StoreDelegateLink; the control is never the store bridge's own
    // delegate.
    void resultOk(const std::string& aid, const std::string& pid, const std::string& c, const std::string& text) override;
    void resultFailed(const std::string& aid, const std::string& pid, const std::string& c,
                      const std::string& text) override;

    // The answer of the revival offer: the player accepted or declined.
    void answerRevival(bool accepted);
    // The revival offer (`offer`, a CP_RevivalControl) has been answered.
    virtual void reciverRevival(void* requester, void* offer);
    // The confirm box that sends a player without cubes enough to the coin shop has closed.
    virtual void reciverCoinMessageBox(void* requester, void* message);

    // What the control shows and decides, for the battle screen and the tests.
    float getMyHp() const { return myHp; }
    float getOtherHp() const { return otherHp; }
    bool isBattleActive() const { return battleActive; }
    bool isBattleOver() const { return battleOver; }
    bool isRevived() const { return revived; }
    bool isRefillRunning() const { return refillRunning; }
    bool isMyConfused() const { return myConfused; }
    bool isOtherConfused() const { return otherConfused; }
    int getRoundNumber() const { return roundNumber; }
    int getCubes() const { return cubes; }
    int getRevivalCost() const { return revivalCost; }
    float getRevivalRatio() const { return revivalRatio; }
    int getReward() const { return rewardScore; }
    const AvataDataInfoCopy* getMyData() const { return myData.get(); }
    const AvataDataInfoCopy* getOtherData() const { return otherData.get(); }
    int getMyControlID() const { return myControlID; }
    int getOtherControlID() const { return otherControlID; }
    gfx::Sprite* getBloodFlash() const { return bloodFlash.get(); }
    Entity* getCounterFlash() const { return counterFlash.get(); }
    Entity* getRevivalGlow() const { return revivalGlow.get(); }
    const std::vector<gfx::RefPtr<gfx::LabelBMFont>>& getDemageLabels() const { return demageLabels; }

    // The bar width for `hp` of `maximum` hit points: never wider than the bar, empty for a
    // maximum below 1.
    static float barWidthOf(float barWidth, float hp, float maximum);

protected:
    // Where the turn is. A finish report counts only in the step that waits for it.
    enum class TurnStep {
        Waiting,       // no fight phase, or between turns
        Preview,       // the two blocks clash
        Decision,      // the cheat-block control decides the turn
        Taking,        // the bars hand over the turn's blocks
        Acting,        // the character controls play the turn
        SkillCheck,    // both actions have finished; the skills answer
    };

    // The processes a battle's end and the revival offer add: the win scene with the reward, the
    // lose scene, the revival offer, whose answer comes to `reciverRevival`.
    virtual void addSceneWin(int reward);
    virtual void addSceneLose();
    virtual void addRevivalControl(int cubes, int cost, float ratio);
    // Opens the coin shop for a player who accepted the revival without cubes enough, with this
    // control as the caller's store delegate (a StoreDelegateLink), whose resultOk or
    // resultFailed then settles the revival. False when the coin shop cannot be opened: the
    // offer ends there and the battle is lost.
    virtual bool openCoinShop();

    // The turn flow.
    void startFight();
    // A side's action (or skill) has been acted out.
    void finishAction(bool mine);
    void finishSkill(bool mine);
    // The player's decision after a turn: go on to the next, or strike back.
    void continueTurn();
    void counterTurn();
    // The cheat block's question: both sides' characters.
    void answerCheatBlockCheck(SI_CheatBlockCheck& check) const;
    void requestNextTurn();
    void requestShowBlock();
    void reciverShowBlock(void* requester, void* message);
    void startBlockEffectStep1(Entity* myBlock, Entity* otherBlock);
    void startBlockStep(Entity* block, bool mine, bool confused, bool bothBlocks, bool wins);
    // Either side's block has finished its step.
    void reciverBlockStepFinish(gfx::Node* block);
    void requestBlockStepFinish();
    void requestTurnInfo();
    void reciverNextTurn(void* requester, void* message);
    void requestMyCharacterControl(int myKind, int otherKind);
    void requestOtherCharacterControl(int otherKind, int myKind);
    void requestSkillCheck();
    void requestMatchFinsish();
    void requestWin();
    void requestLose();
    void setAllTurnFlags();

    // The revival.
    void requestRevival();
    void requestReviverPay();
    void reciverReviverPay(void* requester, void* message);
    void startRevival();
    void requestCoinMessageBox();
    void requestStartReviver();
    void requestStartReviverHP(int target);
    void requestEndReviver(gfx::Node*);
    void runHP(float dt);
    void requestReviverInfo();
    void reciverReviverInfo(void* requester, void* message);
    void requestMatchReward();
    void reciverMatchReward(void* requester, void* message);

    // Hit points and what shows them.
    void takeDemage(const SI_SendDemage& demage);
    void decreaseLeftHP(float value);
    void decreaseRightHP(float value);
    void drawHpBar(gfx::Sprite* bar, float hp, const AvataDataInfoCopy* data) const;
    void requestHpAnimation(AvataEntity* avata, float value);
    void reciverDemageLabelEnd(gfx::Node* label);
    void requestUpHp();
    void requestDownHp();
    void requestScreenShake();
    void reciverScreenShakeEnd(gfx::Node*);
    void requestScreenBlooding();
    void requestFouse(bool mine);
    void reciverMyFouse(void* requester, void* animation);
    void reciverOtherFouse(void* requester, void* animation);
    void startCounterEffect();
    void finishCounterEffect(gfx::Node*);
    void startCrushEffect(gfx::Node* block);
    void reciverCrushStep(gfx::Node* crush);
    void reciverCrushEnd(gfx::Node* crush);

    void createCharacterControl();
    void requestEffects();
    void reciverEffects(void* requester, void* message);
    void createBloodFlash();
    void sendCode(int code, int commandKind) const;
    void sendToCharacters(int code) const;
    void bothIdle();
    // Whether a cheat-block control takes part in this battle (it decides each turn).
    static bool hasCheatBlockControl();

    gfx::RefPtr<AvataEntity> myAvata;
    gfx::RefPtr<AvataEntity> otherAvata;
    std::unique_ptr<AvataDataInfoCopy> myData;
    std::unique_ptr<AvataDataInfoCopy> otherData;
    float myHp = 0.0f;
    float otherHp = 0.0f;
    bool battleActive = false;
    bool battleOver = false;           // a win or a loss has been decided
    bool myConfused = false;
    bool otherConfused = false;
    // This turn's progress: each set once per turn (all set between turns).
    bool myActionFinish = true;
    bool mySkillFinish = true;
    bool otherActionFinish = true;
    bool otherSkillFinish = true;
    TurnStep turnStep = TurnStep::Waiting;
    bool blockStepFinished = true;
    int roundNumber = -1;
    bool lastRound = false;
    int myBlockType = 0;
    int otherBlockType = 0;
    bool myFouse = false;
    bool otherFouse = false;

    // The revival.
    bool revived = false;
    bool revivalPending = false;       // an offer, the coin shop or the spend is under way
    bool storePending = false;         // waiting for the coin shop's purchase
    bool refillRunning = false;
    float refillElapsed = 0.0f;
    int refillTarget = 0;
    int cubes = 0;
    int gold = 0;
    int revivalCost = 0;
    float revivalRatio = 0.0f;
    int coinShopValue = 0;             // the cubes of the coin shop's first cube offer
    int rewardBattleCount = 0;
    int rewardScore = 0;

    // From the battle screen.
    gfx::RefPtr<gfx::Sprite> bloodAnchor;
    gfx::RefPtr<gfx::Sprite> myHpBar;
    gfx::RefPtr<gfx::Sprite> otherHpBar;
    gfx::RefPtr<gfx::Node> shakeNode;
    gfx::RefPtr<gfx::Node> menuItem;
    float barWidth = 0.0f;
    float barHeight = 0.0f;
    std::optional<gfx::Point> shakeHome;   // where the shaken node rests while a shake runs

    // Effects (from the resource pool).
    gfx::RefPtr<Entity> crush1;
    gfx::RefPtr<Entity> crush2;
    gfx::RefPtr<Entity> revivalGlow;
    gfx::RefPtr<Entity> counterFlash;
    gfx::RefPtr<gfx::Sprite> bloodFlash;
    std::vector<gfx::RefPtr<gfx::LabelBMFont>> demageLabels;
    bool nextJumpLeft = true;

    // The character controls, addressed by command id (the command pool owns them).
    int myControlID = 0;
    int otherControlID = 0;
};

} // namespace qv
