#pragma once

#include "Data/Records/AvataDataInfoCopy.h"
#include "Data/Records/SlotData.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/GameCommandProcess.h"
#include "Kernel/MapWrap.h"
#include "Kernel/RegistryCallFunctoion.h"
#include "Kernel/ThreadControl.h"
#include "Scene/Stage/Board/SlotEntityPool.h"

#include <array>
#include <memory>
#include <string>

namespace qv {

class AvataEntity;
class CP_BattleMyBarControl;
class CP_BattleOtherBarControl;
class CP_MatchControl;
class Entity;
class SI_BattleInfo;
class SI_BattleResource;

// Sets up one battle: asks the data pool for the mode, both characters, their hit points and the
// block kinds; scales both characters to their levels (and dresses the player in campaign); loads
// the small block sprites of the two bars and both avatars; runs its registry callback once when
// everything has loaded. When the battle screen hands over its nodes it builds the two bars and
// the match control (with the hit-point bars and the menu item), picks a background and places the
// fighters on it; it slides the fighting stage in for each fight and
// out after it, and lends block sprites to the bars.
//
// Made by the stage screen, which sets the registry callback and adds it to the command pool; the
// bars it makes belong to the command pool. An engine object (actions call it back). Main thread
// only.
class CP_BattleControl : public gfx::Ref, public RegistryCallFunctoion, public GameCommandProcess, public ThreadControl {
public:
    static constexpr int kKind = 0x4000F;
    static constexpr int kPoolSize = 40;   // block sprites loaded per kind; the pools grow beyond
    static constexpr int kDefaultLevel = 4;   // the player's level outside campaign
    enum Mode : int { kModeArcade = 1, kModeSurvival = 2, kModeMultiPlay = 3, kModeCampaign = 4 };

    // Codes this control hears and sends, and the kinds it sends them to.
    enum Code : int {
        kCodeBattleReady = 0x40026,    // in: slide the stage in; out (cheat blocks): it has slid in
        kCodeBattleFinish = 0x40027,   // in: slide the stage out
        kCodeStageSliding = 0x4004B,   // to the battle centre: the stage starts to slide in
        kCodeFightStart = 0x4001D,     // to the battle centre: the stage is in, fight
        kCodeNextRound = 0x40028,      // to the round control: the stage is out
    };
    static constexpr int kBattleCenterKind = 0x4000E;
    static constexpr int kCheatBlockKind = 0x40013;
    static constexpr int kRoundControlKind = 0x4000D;

    // Where the fighters stand on the background.
    static constexpr gfx::Point kMyAvataPosition{75, 5};
    static constexpr gfx::Point kOtherAvataPosition{245, 5};
    static constexpr int kBackgroundDepth = 100;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kSlidePeriod = 0.8f;

    explicit CP_BattleControl(int poolSize = kPoolSize);
    ~CP_BattleControl() override;

    virtual void initBattleControl();
    // Deletes a loaded callback that never ran and forgets the backgrounds and the block kinds.
    virtual void destroyBattleControl();

    void enterCommandSource() override;
    // Hands every pooled block sprite back to the resource pool.
    void exitCommandSource() override;
    int updateCommandSource(float) override { return 0; }
    void subjectDispatch(SubjectInfo* info) override;

    virtual void requestBattleInfo();
    virtual void reciverBattleInfo(void* requester, void* message);
    virtual void requestCampaignData();
    virtual void reciverCampaignData(void* requester, void* message);
    virtual void requestAvataLoad();
    virtual void reciverMyAvataLoad(void* requester, void* message);
    virtual void reciverOtherAvataLoad(void* requester, void* message);
    virtual void requesSlotBarResource();
    virtual void reciverSlotBarResource(void* requester, void* message);
    virtual void returnMiniSlotResource();

    // A block sprite of the kind (scale 1, opacity 255, white), or of the kind whose block kind
    // has the picture `name`; a new one when the kind's pool is empty, none for a kind without
    // slot data. The caller holds one reference until it pushes the sprite back.
    Entity* popMiniSlot(int slotType);
    Entity* popMiniSlot(const std::string& name);
    // Stops the sprite, detaches it and puts it back into its kind's pool; after the pools have
    // been handed back, it goes straight to the resource pool.
    void pushMiniSlot(Entity* entity);
    // The block kind whose pictures include `name`; 0 for none.
    int getSlotType(const std::string& name) const;

    // Slides the fighting stage in or out (battle ready / battle finish).
    void requestStageIn();
    void requestStageOut();

    int getMode() const { return mode; }
    int getBattleCount() const { return battleCount; }
    const AvataDataInfoCopy* getMyData() const { return myData.get(); }
    const AvataDataInfoCopy* getOtherData() const { return otherData.get(); }
    float getMyHp() const { return myHp; }
    float getOtherHp() const { return otherHp; }
    AvataEntity* getMyAvata() const { return myAvata; }
    AvataEntity* getOtherAvata() const { return otherAvata; }
    const MapWrap<int, SlotData>& getSlotData() const { return slotData; }
    SlotEntityPool* getMiniSlotPool(int slotType) const { return miniSlotPool.getData(slotType); }
    gfx::Sprite* getBackground() const { return background.get(); }
    gfx::Node* getStage() const { return stage.get(); }
    CP_MatchControl* getMatchControl() const { return matchControl; }
    CP_BattleMyBarControl* getMyBar() const { return myBar; }
    CP_BattleOtherBarControl* getOtherBar() const { return otherBar; }
    bool isLoaded() const { return loaded; }

protected:
    // Makes the match control that plays this battle's fights (null: none), owned by the caller
    // until it is added to the command pool.
    virtual CP_MatchControl* createMatchControl();

private:
    void takeBattleResource(SI_BattleResource* resource);
    // Hands the fighters, the hit-point bars, the red-flash anchor, the stage and the menu item to
    // a new match control, once both the screen's nodes and the avatars are here.
    void addMatchControl();
    void chooseBackground();
    void avataLoaded();
    void reciverStageIn(gfx::Node*);
    void reciverStageOut(gfx::Node*);
    void sendCode(int code, int commandKind) const;

    const int poolSize;
    int mode = 0;
    int battleCount = 0;
    std::unique_ptr<AvataDataInfoCopy> myData;      // scaled here
    std::unique_ptr<AvataDataInfoCopy> otherData;
    float myHp = 0.0f;      // the hit points each side starts the fight with
    float otherHp = 0.0f;
    MapWrap<int, SlotData> slotData;            // by block kind
    MapWrap<int, SlotEntityPool> miniSlotPool;  // by block kind
    bool poolsReturned = false;                 // the pools went back at exit
    // One reference each, ended with the entity's release(); children of the background once it
    // is chosen.
    AvataEntity* myAvata = nullptr;
    AvataEntity* otherAvata = nullptr;
    bool myAvataLoaded = false;
    bool otherAvataLoaded = false;
    bool loaded = false;                        // the registry callback has run
    gfx::RefPtr<gfx::Node> screen;
    gfx::RefPtr<gfx::Sprite> barSprite;
    gfx::RefPtr<gfx::Sprite> myHpBar;           // the match control's
    gfx::RefPtr<gfx::Sprite> otherHpBar;
    gfx::RefPtr<gfx::Node> menuItem;
    gfx::RefPtr<gfx::Node> cover;
    gfx::RefPtr<gfx::Node> stage;
    gfx::Point stageHome;                       // where the stage rests between fights
    std::array<gfx::RefPtr<gfx::Sprite>, 5> backgrounds;
    gfx::RefPtr<gfx::Sprite> background;
    // The bars belong to the command pool; the control only lists them (valid while they are in
    // the pool).
    CP_BattleMyBarControl* myBar = nullptr;
    CP_BattleOtherBarControl* otherBar = nullptr;
    CP_MatchControl* matchControl = nullptr;    // likewise; made once per battle
};

} // namespace qv
