#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Scene/Stage/Battle/BattleResultScene.h"

#include <array>
#include <string>

namespace qv {

class AvataEntity;
class Entity;

// The end of a won battle. On entry it pays the reward in gold (once) and loads its pictures; the
// player then plays its "win" pose and the opponent its "lose". When the pose has played, the
// "you win" banner drops in with the reward below it and shakes, a flash grows behind it and 125
// petals burst out in every direction; three seconds after the last one has set off, the scene
// tells the mode tables that the battle was won, tells the battle centre, the stage's UI manager
// and the cheat-block control that it has finished, and removes itself.
//
// A battle shows one result: a win scene that enters while another result scene is in the command
// pool leaves at once, paying and telling nothing.
//
// The match control makes it with the two fighters and the reward and adds it to the command pool,
// which owns it. An engine object (its actions call it back). Main thread only.
class CP_SceneWin : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = kSceneWinKind;

    // Codes this scene sends when it has finished, and the kinds it sends them to.
    enum Code : int {
        kCodeBattleWon = 0x40014,   // to the mode tables of the data pool: record the win
        kCodeWinOver = 0x4002C,     // to the battle centre
        kCodeRoundReady = 0x40027,  // to the stage's UI manager and the cheat-block control
    };
    static constexpr int kBattleCenterKind = 0x4000E;
    static constexpr int kStageUIManagerKind = 13;
    static constexpr int kCheatBlockKind = 0x40013;

    static constexpr int kPollenColours = 5;
    static constexpr int kPollenPerColour = 25;
    static constexpr int kPollenCount = kPollenColours * kPollenPerColour;
    static constexpr int kBannerDepth = 113;
    static constexpr int kFlashDepth = 112;
    static constexpr int kPollenDepth = 111;
    static constexpr float kBannerRise = 150.0f;    // above the middle of the battle background
    static constexpr float kLabelDrop = 250.0f;     // the reward below the banner
    static constexpr float kFinishSeconds = 3.0f;   // after the last petal has set off

    // `me` won against `other` (both held while the scene lives); `reward` is the gold it pays.
    CP_SceneWin(AvataEntity* me, AvataEntity* other, int reward);
    ~CP_SceneWin() override;

    virtual void initSceneWin();
    virtual void destroySceneWin();

    void enterCommandSource() override;
    // Takes the banner, the flash, the petals and the label off the stage and gives the pictures
    // back.
    void exitCommandSource() override;
    // Advances both fighters' animations.
    int updateCommandSource(float dt) override;

    virtual void requestResource();
    virtual void reciverResource(void* requester, void* message);
    void reciverWinFrame(void* requester, void* message);

    int getReward() const { return reward; }
    bool isPaid() const { return paid; }
    bool isFinished() const { return finished; }
    Entity* getBanner() const { return banner.get(); }
    Entity* getFlash() const { return flash.get(); }
    Entity* getPollen(int index) const { return pollen[index].get(); }
    gfx::LabelBMFont* getRewardLabel() const { return rewardLabel.get(); }

private:
    void payReward();
    void startWinPose();
    void showBanner();
    void startFlash();
    void startPollen();
    void finish();
    // The petals' pictures, each colour kPollenPerColour times.
    static std::string pollenPicture(int index);
    void sendCode(int code, int commandKind) const;

    gfx::RefPtr<AvataEntity> myAvata;
    gfx::RefPtr<AvataEntity> otherAvata;
    const int reward;
    bool paid = false;
    bool loaded = false;
    bool bannerShown = false;
    bool finished = false;
    gfx::Point bannerPlace;
    gfx::RefPtr<Entity> banner;                            // once loaded
    gfx::RefPtr<Entity> flash;
    std::array<gfx::RefPtr<Entity>, kPollenCount> pollen;  // in the shuffled order of the burst
    gfx::RefPtr<gfx::LabelBMFont> rewardLabel;
};

} // namespace qv
