#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/LabelBMFont.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Ui/MenuItemImage.h"
#include "Kernel/RegistryTargetGuard.h"
#include "Platform/Tz_FacebookDelegate.h"
#include "Scene/Global/Resource/PopupUI.h"

#include <array>
#include <string>

namespace qv {

class MatchUI;
class QuestSource;
class SI_BuilderUIEntityLoader;
class UIEntityObserve;
struct MapDataInfo;

// The quest popup (layout questui) over the battle screen, in the stage's exclusive UI layer, in
// one of two roles (setResult):
// - the pause menu: the three quests with their rewards and skips; "esc:" goes back to the battle
//   exactly where it was, "achivements:" leaves for the main menu;
// - the result screen after a battle: finished quests are paid (once, through the quest table's
//   check) and replaced by new ones, each with its burst; "next:" leads on, "esc:" after a win
//   leaves for the main menu, "facebook:" posts the result of a won campaign map.
// A quest is skipped for cubes ("MSG_3"), or the coin shop is offered ("MSG_4"). Gameplay is paused
// while it is open. It is the social bridge's delegate while it lives; the share text from the
// data is filled, never used as a format.
class QuestUI : public PopupUI, public Tz_FacebookDelegate {
public:
    static constexpr int kScreenID = 0x40003;
    static constexpr const char* kLayout = "questui.layout";
    static constexpr int kQuests = 3;
    static constexpr int kQuestTextSize = 12;

    static QuestUI* create();
    static BuilderUIEntity* createUI(UIEntityObserve* observer = nullptr, SI_BuilderUIEntityLoader* message = nullptr);
    ~QuestUI() override;

    bool onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node) override;
    gfx::LayoutHandler onResolveMenuSelector(gfx::Ref* target, const std::string& name) override;
    // Hidden, shade, gameplay paused, the effect sprites and then the quests asked for.
    void onLayoutLoaded(gfx::Node* node, const gfx::NodeLoader* loader) override;
    // With the menus of all seven buttons.
    void setTouchEnabled(bool enabled) override;
    // The player record's money broadcasts: the cubes a skip is checked against.
    void subjectDispatch(SubjectInfo* info) override;

    // The role over `screen`'s battle: the result screen (after a battle that `won` or was lost)
    // or the pause menu. `screen` hears when the popup has closed, if it is still there.
    void setRole(MatchUI* screen, bool result, bool won);
    void setResult(bool result);
    void setWon(bool battleWon) { won = battleWon; }

    void requestEffect();
    void reciverEffect();
    void requestQuestInfo();
    void reciverQuestInfo(void* requester, void* message);
    void showQuest();
    void requestQuestResult();
    void reciverQuestResult(void* requester, void* message);
    // The burst over quest `slot`'s done mark, and its three steps.
    void effectQuest(int slot);
    void stepEffectReciver(gfx::Node* node, void* slot);
    void step1EffectReciver(gfx::Node* node, void* slot);
    void step2EffectReciver(gfx::Node* node, void* slot);
    void requestSkip(QuestSource* quest);
    void reciverSkip(void* requester, void* message);
    void reciverQuestSkip(void* requester, void* message);
    void reciverCoinUI(void* requester, void* message);
    void requestExit();

    void pressedESC(gfx::Ref* sender);
    void pressedExit(gfx::Ref* sender) override { pressedESC(sender); }
    void pressedSkip1(gfx::Ref*) { pressedSkip(0); }
    void pressedSkip2(gfx::Ref*) { pressedSkip(1); }
    void pressedSkip3(gfx::Ref*) { pressedSkip(2); }
    void pressedAchivements(gfx::Ref* sender);
    void pressedNext(gfx::Ref* sender);
    void pressedFacebook(gfx::Ref* sender);

    void resultConnectionOk(const std::string& text) override;
    void resultConnectionFailed(const std::string& text) override;
    void resultFeedOk(const std::string& text) override;
    void resultFeedFailed(const std::string& text) override;

    bool isResult() const;
    int getCubes() const { return cubes; }
    int getSkipPrice() const { return skipPrice; }
    QuestSource* getQuest(int slot) const { return quests[static_cast<std::size_t>(slot)]; }

private:
    QuestUI();

    void pressedSkip(int slot);
    void leaveToMainMenu();
    // A social-network answer: the popup takes touches again and leaves the bridge.
    void socialAnswered();
    static void resetEffect(gfx::Sprite* sprite, gfx::Node* mark);

    gfx::RefPtr<gfx::Sprite> bg, result;
    std::array<gfx::RefPtr<gfx::Sprite>, kQuests> winMarks;
    std::array<gfx::RefPtr<gfx::LabelTTF>, kQuests> texts;
    std::array<gfx::RefPtr<gfx::LabelBMFont>, kQuests> rewards;
    gfx::RefPtr<gfx::LabelBMFont> skipCost;
    std::array<gfx::RefPtr<gfx::MenuItemImage>, kQuests> skips;
    gfx::RefPtr<gfx::MenuItemImage> esc, achivements, next, facebook;

    std::array<QuestSource*, kQuests> quests{};          // the quest table's, not owned
    std::array<QuestSource*, kQuests> waitingQuests{};   // drawn to replace finished ones
    bool won = false;
    std::string shareUrl, shareText, shareIcon;
    const MapDataInfo* campaignMap = nullptr;            // the campaign table's, not owned
    int skipPrice = 0;
    int cubes = 0;
    QuestSource* skipping = nullptr;                     // the quest the skip question is about
    std::array<gfx::RefPtr<gfx::Sprite>, kQuests> firstBursts;   // result_fx1.png
    std::array<gfx::RefPtr<gfx::Sprite>, kQuests> secondBursts;  // result_fx2.png
    MatchUI* owner = nullptr;   // borrowed, reached only while still registered
    RegistryTargetGuard ownerGuard;
};

} // namespace qv
