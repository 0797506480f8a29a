#pragma once

#include "Data/Records/AvataDataInfoCopy.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/Sprite.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Screens/GfxBuilderUI.h"

#include <array>
#include <memory>
#include <string>

namespace qv {

class BuilderUIEntity;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;

// The versus screen (layout stageui), shown while a battle loads: both fighters standing on
// "char1:" and "char2:" with their numbers, the stage number, the turning glows behind the 'VS',
// and "Loading..." until the battle control, the board and the battle centre have loaded; then
// "Tap To Start!!", and the first tap swaps it for the battle screen. It creates the battle's
// command processes. It has no buttons: every tap on it is its own.
//
// Made by the stage's UI manager, which shows it in the UI layer. The two character records are
// the screen's own copies, scaled as the battle will scale them.
class StageUI : public GfxBuilderUI {
public:
    static constexpr int kScreenID = 0x40001;
    static constexpr const char* kLayout = "stageui.layout";
    static constexpr int kCodeQuestBattleReset = 0x40012;   // to the data pool: quests start a battle
    static constexpr int kDefaultLevel = 4;                 // the player's level outside campaign
    static constexpr const char* kLoadingText = "Loading...";
    static constexpr const char* kStartText = "Tap To Start!!";

    static StageUI* create();
    // The screen entity read from the layout, or null when the layout cannot be read.
    static BuilderUIEntity* createUI(UIEntityObserve* observer, SI_BuilderUIEntityLoader* message);

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    // The load step: the screen hides itself and asks for the battle's characters.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // Every touch is the screen's; a tap once everything has loaded starts the battle.
    bool beginTouch(GfxSingleTouchInfo* touch) override;
    bool moveTouch(GfxSingleTouchInfo* touch) override;
    bool endTouch(GfxSingleTouchInfo* touch) override;

    void stageinfoReciver(void* requester, void* message);
    void resoruceReciver(void* requester, void* message);
    void requestCampainDataInfo();
    void reciverCampainDataInfo(void* requester, void* message);
    // Creates and adds the battle control, the board, the round control and the mode's battle
    // centre, each reporting to its loaded callback.
    void requestGameLoad();
    void battleLoaderFinish(void* requester, void* message);
    void slotTableLoaderFinish(void* requester, void* message);
    void battleCenterLoaderFinish(void* requester, void* message);
    void loadFinish();

    void vsEffect();
    // Shows the two digits of stage `number` (no tens digit from 100 on).
    void stage(int number);
    void charEffect();
    void textChar();
    void textLoading();
    void textLoadFinish();

    bool isReady() const { return ready; }
    int getMode() const { return mode; }
    int getStageNumber() const { return stageNumber; }
    const AvataDataInfoCopy* getMyData() const { return myData.get(); }
    const AvataDataInfoCopy* getOtherData() const { return otherData.get(); }

private:
    StageUI() = default;

    // The processes that the tap starts: the versus screen goes, the battle screen comes.
    void startBattle();
    void setLabel(const gfx::RefPtr<gfx::LabelBMFont>& label, const std::string& text);

    // The ten labels of one fighter, in the layout's order.
    struct FighterLabels {
        gfx::RefPtr<gfx::LabelBMFont> name, level, physicAttack, physicNeeds, magicAttack, magicNeeds, defence,
            defenceNeeds, attack, needs;
    };
    void textFighter(const FighterLabels& labels, const AvataDataInfoCopy& data);

    gfx::RefPtr<gfx::Sprite> vsEffect1, vsEffect2, vs, stageCaption;
    std::array<gfx::RefPtr<gfx::Sprite>, 10> tensDigits, unitsDigits;
    FighterLabels myLabels, otherLabels;
    gfx::RefPtr<gfx::LabelBMFont> leftSkillName, rightSkillName, start;
    gfx::RefPtr<gfx::Node> myHolder, otherHolder;

    std::unique_ptr<AvataDataInfoCopy> myData, otherData;
    gfx::RefPtr<Entity> myPicture, otherPicture;   // the fighters' "idle" pictures
    int stageNumber = 0;
    int mode = 0;
    bool battleLoaded = false;
    bool slotTableLoaded = false;
    bool battleCenterLoaded = false;
    bool ready = false;
};

} // namespace qv
