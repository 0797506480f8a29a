#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Scene/Stage/Battle/BattleResultScene.h"
#include "Scene/Stage/Battle/SI_LoseResource.h"

#include <array>

namespace qv {

class AvataEntity;
class Entity;

// The end of a lost battle. On entry it asks the battle screen for its lose nodes and loads the
// spotlight and the "you lose" banner; the player plays its "lose" pose and the opponent its
// "win". When the pose has played and everything has arrived, the battle background and the
// opponent fade away while the player steps forward into a spotlight, the banner sinks in above
// it and the main-menu and retry buttons fade in; then the lose node shows, the buttons take
// touches, the retry's cube price shows (not in the campaign, where a retry costs a heart) and the
// battle centre hears that the scene has finished. The scene stays until the stage removes it.
//
// A battle shows one result: a lose scene that enters while another result scene is in the
// command pool leaves at once.
//
// The match control makes it with the two fighters and adds it to the command pool, which owns it.
// An engine object (its actions call it back). Main thread only.
class CP_SceneLose : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = kSceneLoseKind;
    static constexpr int kCodeLoseOver = 0x4002D;   // to the battle centre, when the scene has played
    static constexpr int kBattleCenterKind = 0x4000E;
    static constexpr int kCampaignMode = 4;
    static constexpr int kPlayerDepth = 100;        // over the spotlight
    static constexpr int kBannerDepth = 101;
    static constexpr gfx::Point kStepForward{80, -100};
    static constexpr float kSpotlightDrop = 15.0f;   // below the player's feet
    static constexpr float kBannerRise = 250.0f;     // above the player, where the banner starts
    static constexpr float kBannerSink = 50.0f;

    // `me` lost against `other` (both held while the scene lives).
    CP_SceneLose(AvataEntity* me, AvataEntity* other);
    ~CP_SceneLose() override;

    virtual void initSceneLose();
    virtual void destroySceneLose();

    void enterCommandSource() override;
    // Takes the spotlight and the banner off the stage and gives them back.
    void exitCommandSource() override;
    // Advances both fighters' animations and the spotlight.
    int updateCommandSource(float dt) override;

    // Asks the battle screen for its lose nodes.
    virtual void requestLoseResource();
    virtual void reciverLoseResource(void* requester, void* message);
    virtual void requestResource();
    virtual void reciverResource(void* requester, void* message);
    void reciverLoseFrame(void* requester, void* message);

    int getMode() const { return mode; }
    bool isLoseAnimationEnded() const { return loseEnded; }
    bool isFinished() const { return finished; }
    Entity* getSpotlight() const { return spotlight.get(); }
    Entity* getBanner() const { return banner.get(); }

private:
    // The show starts once the pose has played and the nodes and pictures are there.
    void startWhenReady();
    void stepForward();
    void showSpotlight();
    void showLoseScreen();

    gfx::RefPtr<AvataEntity> myAvata;
    gfx::RefPtr<AvataEntity> otherAvata;
    bool loseEnded = false;
    bool screenArrived = false;
    bool picturesArrived = false;
    bool started = false;
    bool finished = false;
    int mode = -1;
    gfx::RefPtr<gfx::Node> loseNode;
    std::array<gfx::RefPtr<gfx::Node>, SI_LoseResource::kNodeCount> screenNodes;
    gfx::RefPtr<Entity> spotlight;   // once loaded
    gfx::RefPtr<Entity> banner;
};

} // namespace qv
