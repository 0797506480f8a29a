#pragma once

#include "Data/Records/AvataDataInfoCopy.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Scene/Stage/Battle/BehaviorOwner.h"

#include <map>
#include <string>

namespace qv {

class AnimationEntity;
class AvataEntity;
class Behavior;
class RegistryExcute;
class SI_CheatBlockCheck;
class SI_CommandProcess;

// One fighter's presence in a battle: its effect animations, its body animation requests and
// its action of the turn. Each turn it hears from the match control which blocks both sides play,
// decides whether its own action lands, builds the behavior that plays it, and answers the
// opponent's behavior when it arrives (hit animation, damage report, or the counter of a
// defence that stopped an attack). It tells the match control when its action is finished.
//
// The player's side is the left one, the opponent's the right one; both run this code and differ
// in their flight direction and in the kinds they address. The ten class controls add their
// skill on top; each answers the match control's skill check at once. Made by the match
// control, owned by the command pool; an engine object, because animation and action callbacks
// hold it. Main thread only.
class CP_CharacterControl : public gfx::Ref,
                            public RegistryCallFunctoion,
                            public GameCommandProcess,
                            public ThreadControl,
                            public BehaviorOwner {
public:
    static constexpr int kKind = 0x4000A;
    static constexpr int kMatchControlKind = 0x4000B;
    static constexpr int kFXCollusionKind = 0x4000C;
    static constexpr int kMyBarKind = 0x40007;
    static constexpr int kOtherBarKind = 0x40008;

    // Plain codes between the character controls and the match control.
    enum Code : int {
        kCodeReset = 0x4002A,
        kCodeLeftActionFinish = 0x40030,
        kCodeRightActionFinish = 0x40031,
        kCodeLeftSkillFinish = 0x40034,
        kCodeRightSkillFinish = 0x40035,
        kCodeSkillCheck = 0x40036,
        kCodeNextTurn = 0x40037,
        kCodeDefenceBreakFromRight = 0x40040,   // to the player's bar
        kCodeDefenceBreakFromLeft = 0x40041,    // to the opponent's bar
        kCodeScreenShake = 0x40042,
        kCodeScreenBlood = 0x40043,
    };

    // Block types and action codes.
    enum BlockType : int { kBlockNone = 0, kBlockAttack = 1, kBlockMagic = 2, kBlockDefence = 3, kBlockSkill = 4 };

    // The body animations a control requests.
    static constexpr const char* kAnimationIdle = "idle";
    static constexpr const char* kAnimationHit = "hit";

    // `myData` and `otherData` are copied (already scaled by level and equipment); the avatars
    // are borrowed and must outlive the control.
    CP_CharacterControl(AvataEntity* myAvata, AvataEntity* otherAvata, const AvataDataInfoCopy& myData,
                        const AvataDataInfoCopy& otherData);
    ~CP_CharacterControl() override;

    // Sets the side: direction (1, 0) on the left, (-1, 0) on the right. The Left and Right
    // subclasses of every class call it.
    virtual void initCommand(bool leftSide);
    // Lets go the current behavior and the effect animations.
    virtual void destroyCommand();

    // Loads the effect animations from the fx data.
    void enterCommandSource() override;
    // Gives the effect animations back.
    void exitCommandSource() override;
    int updateCommandSource(float dt) override;
    void subjectDispatch(SubjectInfo* info) override;

    // Build this turn's behavior for the action, register it for flight and start it.
    virtual void requestAttack();
    virtual void requestMagic();
    virtual void requestDefence();
    // Each class plays its own skill.
    virtual void requestSkill() = 0;
    // One of my behaviors has arrived (`other` is the opponent's control): it shows its outcome.
    // The class controls then do their skill's work.
    virtual void reciverMyBehavior(Behavior* behavior, CP_CharacterControl* other);
    // One of the opponent's behaviors has arrived (`attacker` is its owner).
    virtual void reciverOtherBehavior(Behavior* behavior, CP_CharacterControl* attacker);
    // Plays "hit"; when it has ended, my action is finished if it did not land.
    virtual void hitAnimation();
    virtual void sendActionFinish();
    virtual void sendSkillFinish();
    // My behavior's outcome effect has ended (`behavior` is the second argument).
    virtual void reciverActionEffect(void* requester, void* behavior);
    // My damage for my block type: physical, magic or skill; 0 otherwise.
    virtual float getCurrentDemage() const;

    // Starts `name` on my avatar with `callback` (owned) as its frame callback, when the avatar is
    // idle; otherwise the request is dropped and the callback deleted.
    void setAnimation(const std::string& name, RegistryExcute* callback) override;
    void clearCurrentAnimationName() override { currentAnimationName.clear(); }
    // Reports `demage` on `hit` (acted on by `by`) to the match control.
    void sendDemage(AvataEntity* hit, AvataEntity* by, float demage, int actionCode, int blockType) const override;
    // The avatar's drawn height (the match control places its effects by it too).
    static float heightOf(AvataEntity* avata);
    // Back to idle whatever plays now: a body animation that has ended.
    void requestIdle();
    // Decides `lands` from both sides' action codes and block types.
    void requestActionCheck(int myCode, int otherCode, int myType, int otherType);
    // Whether an action lands, from its side's codes and block types and the skills' passtypes.
    static bool actionLands(int myCode, int otherCode, int myType, int otherType, int myPassType,
                            int otherPassType);

    bool isLeft() const { return direction.x > 0; }
    bool isLands() const override { return lands; }
    int getMyActionCode() const { return myActionCode; }
    int getMyBlockType() const override { return myBlockType; }
    int getOtherActionCode() const override { return otherActionCode; }
    gfx::Point getDirection() const override { return direction; }
    const std::string& getCurrentAnimationName() const { return currentAnimationName; }
    Behavior* getCurrentBehavior() const { return currentBehavior.get(); }
    int getSkillCounter() const { return skillCounter; }
    AvataEntity* getMyAvata() const override { return myAvata; }
    AvataEntity* getOtherAvata() const { return otherAvata; }
    const AvataDataInfoCopy& getMyData() const override { return myData; }
    const AvataDataInfoCopy& getOtherData() const { return otherData; }

    // The effect sets the behaviors play; any may be null (an fx entry without those frames).
    AnimationEntity* getAttackMain() const { return attackMain.get(); }
    AnimationEntity* getAttackSuccess() const { return attackSuccess.get(); }
    AnimationEntity* getAttackDefence() const { return attackDefence.get(); }
    AnimationEntity* getMagicMain() const { return magicMain.get(); }
    AnimationEntity* getMagicSuccess() const { return magicSuccess.get(); }
    AnimationEntity* getMagicDefence() const { return magicDefence.get(); }
    AnimationEntity* getDefenceMain() const { return defenceMain.get(); }
    AnimationEntity* getDefenceSuccess() const { return defenceSuccess.get(); }
    AnimationEntity* getSkillMain() const { return skillMain.get(); }
    AnimationEntity* getSkillSuccess() const { return skillSuccess.get(); }
    AnimationEntity* getSkillDefence() const { return skillDefence.get(); }

protected:
    // Takes `behavior` (just made, autoreleased or with the caller's reference handed over) as
    // the current behavior: registers it with the collision control, starts it, sets `demage`
    // and gives it an effect caller that runs `reciverActionEffect`.
    void launchBehavior(Behavior* behavior, float demage);
    // Hands `behavior` to the collision control as one of mine (a start or a restart).
    void registerFlight(Behavior* behavior) const;
    // A callback that runs my `reciverActionEffect` for `behavior`.
    RegistryExcute* makeEffectCaller(Behavior* behavior);
    // Shows `effect` over `avata`: centred at its x + `dx`, raised by `rise`, under its parent,
    // from its first frame. `once` plays it through and takes it away at its end; otherwise it
    // loops until `hideEffect`. The control advances shown effects every frame.
    void showEffect(AnimationEntity* effect, AvataEntity* avata, float dx, float rise, bool flip, bool once);
    static void hideEffect(AnimationEntity* effect);
    // Moves `effect` on by `dt` while it is shown.
    static void advanceEffect(AnimationEntity* effect, float dt);
    // The end of a play-once effect: it goes.
    void reciverEffectEnd(void* requester, void* effect);
    // Clears the turn's state and drops the current behavior (next turn and reset).
    virtual void clearTurn();
    // The class counters step at a next turn, and are cleared with their effects at a reset.
    virtual void nextTurnStep() {}
    virtual void resetStep() {}
    // What a hit of `demage` takes off me (the Gradiater's defence up lowers it).
    virtual float takenDemage(float demage) { return demage; }
    // Whether my counter also plays the attacker's hit animation.
    virtual bool counterHitsAttacker() const { return true; }
    // The cheat-block check asks the fight's state (the Magician answers its confusion).
    virtual void answerCheatBlockCheck(SI_CheatBlockCheck*) {}
    // Posts a plain command `code` to the processes of `commandKind`.
    void sendCode(int code, int commandKind) const;
    // The frame callback of the hit animation.
    void reciverHitFrame(void* requester, void* animation);
    // Asks the resource pool for the effect animations of every fx entry, one batch each.
    void requestFXAni();
    // A batch of effect animations has arrived; each goes to the field it was asked for.
    void reciverFXAni(void* requester, void* message);

    AvataEntity* myAvata;      // borrowed
    AvataEntity* otherAvata;   // borrowed
    AvataDataInfoCopy myData;
    AvataDataInfoCopy otherData;
    // Effect animations.
    gfx::RefPtr<AnimationEntity> attackMain;
    gfx::RefPtr<AnimationEntity> attackSuccess;
    gfx::RefPtr<AnimationEntity> attackDefence;
    gfx::RefPtr<AnimationEntity> magicMain;
    gfx::RefPtr<AnimationEntity> magicSuccess;
    gfx::RefPtr<AnimationEntity> magicDefence;
    gfx::RefPtr<AnimationEntity> defenceMain;
    gfx::RefPtr<AnimationEntity> defenceSuccess;
    gfx::RefPtr<AnimationEntity> skillMain;
    gfx::RefPtr<AnimationEntity> skillSuccess;
    gfx::RefPtr<AnimationEntity> skillDefence;
    int myActionCode = 0;
    int myBlockType = 0;
    bool lands = false;                 // my current action takes effect
    int otherActionCode = 0;
    gfx::Point direction{1, 0};
    std::string currentAnimationName;   // empty or "idle" means idle
    gfx::RefPtr<Behavior> currentBehavior;
    int skillCounter = 0;               // class counters (arrows, bleed, confusion, defence up)

private:
    void processCommand(SI_CommandProcess* command);
    void takeAction(int myType, int otherType, int myCode, int otherCode);
    void releaseEffects();
    void dropBehavior();
    // The field an fx entry's role fills (role 0 main, 1 success, 2 defence), or null.
    gfx::RefPtr<AnimationEntity>* effectField(const std::string& entryName, int role);

    std::map<std::string, gfx::RefPtr<AnimationEntity>*> fxFields;   // asked-for animation name -> its field
};

} // namespace qv
