/*
 * Drives a battle from its heads-up display: nodes found by name while the layout is read are
 * packed into messages for the controls that animate them, and the round is started once the
 * screen enters the scene. From then on news arrives through subjectDispatch, which updates the
 * money, the cover and a few flags. Those flags decide in setTouchEnabled which menus take touches
 * and in requestPause whether a pause menu may open. The menu itself is a QuestUI, loaded on
 * request and reporting back through reciverMenuClosed. Both ways of paying for a retry end in
 * reciverRetrySpent, which alone calls retryBattle.
 */
#include "Scene/Stage/Resource/MatchUI.h"

#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/DataTextFormat.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Messages/SI_AddCubeInfo.h"
#include "Data/Messages/SI_GameMoenyInfo.h"
#include "Data/Messages/SI_MatchUIInfo.h"
#include "Data/Pool/TableRequest.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/Globals.h"
#include "Kernel/MakeString.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandKindProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CP_MessageBoxAlter.h"
#include "Scene/Global/Resource/CP_MessageBoxConfirm.h"
#include "Scene/Global/Resource/CoinShopUI.h"
#include "Scene/Global/Resource/HubText.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/Stage/Battle/CP_BattleCenterControl.h"
#include "Scene/Stage/Battle/CP_CheatBlockControl.h"
#include "Scene/Stage/Battle/SI_BattleResource.h"
#include "Scene/Stage/Battle/SI_LoseResource.h"
#include "Scene/Stage/Battle/SI_RoundResource.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/SI_SlotGuageResource.h"
#include "Scene/Stage/Board/SI_SlotTalbeResource.h"
#include "Scene/Stage/Board/SlotTableCode.h"
#include "Scene/Stage/Resource/MatchUILoader.h"
#include "Scene/Stage/Resource/QuestUI.h"
#include "Scene/UILayoutRequest.h"
#include "Scene/eGameScene_TransType.h"

namespace qv {

namespace {

// In this mode a retry costs one heart; in the other modes it costs retryPrice cubes.
constexpr int kModeCampaign = 4;
constexpr int kLoseSceneKind = 0x40011;
constexpr int kUIManagerKind = 13;
constexpr int kCheatBlockKind = 0x40013;
constexpr int kAttackplusPriority = 9;
constexpr int kCodeRetry = 0x40027;             // to the UI manager and the cheat blocks
constexpr int kCodeStageReset = 0x40016;        // to the data pool: the mode tables start over
constexpr int kLeaveDelayFrames = 2;
constexpr const char* kNoHeartText = "MSG_18";
constexpr const char* kNoCubeText = "MSG_4";
constexpr const char* kRetryPriceText = "MSG_3";

// A key without an entry gives an empty string, so a message box still opens, only without text.
std::string localText(const char* key)
{
    const XMLColum* entry = InternalDataPool::getPointer()->getLocalColum(key);
    return entry != nullptr ? entry->getValue() : std::string();
}

// The commandKind addresses the command: the same code can go to several controls, as retryBattle
// does with kCodeRetry.
void sendCommandCode(int code, int commandKind, int owner)
{
    auto* command = new SI_CommandProcess(code, owner);
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
}

// A table of 0 means that no single table is named: the message then carries no observe ID at all.
void sendDataCode(int code, int table, int owner)
{
    auto* message = new SI_Message(owner);
    message->code = code;
    if (table != 0) {
        message->addObserveID(table);
    }
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), message);
}

// Takes arrays of RefPtr as well as of raw pointers, and skips nulls, because a node missing from
// the layout leaves its member empty.
template <typename Sprites>
void hideEach(const Sprites& sprites)
{
    for (const auto& sprite : sprites) {
        if (sprite != nullptr) {
            sprite->setVisible(false);
        }
    }
}

} // namespace

MatchUI* MatchUI::create()
{
    // The new screen is autoreleased, so it must be added to a parent or retained before the pool
    // is next drained, or it is destroyed.
    auto* screen = new MatchUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* MatchUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<MatchUILoader>(kScreenID, "MatchUI", kLayout);
}

bool MatchUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    // Layout names count from 1 and the array from 0: "battlebg1:" fills battleBackgrounds[0] and
    // "battlebg5:" fills battleBackgrounds[4].
    for (std::size_t i = 0; i < battleBackgrounds.size(); ++i) {
        GFX_LAYOUT_MEMBER(target, name, node, "battlebg" + std::to_string(i + 1) + ":", battleBackgrounds[i]);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "battlebar:", battleBar);
    GFX_LAYOUT_MEMBER(target, name, node, "puzzlebox:", puzzleBox);
    // The order here is a contract: the index chosen by the name ("attackguage:" is 0,
    // "skillguage:" is 3) becomes the command kind in sendSlotGuageResource, so reordering the
    // words would hand the nodes to the wrong gauges.
    static const std::array<const char*, 4> kKinds{"attack", "magic", "guard", "skill"};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        GFX_LAYOUT_MEMBER(target, name, node, std::string(kKinds[i]) + "guage:", guages[i]);
        GFX_LAYOUT_MEMBER(target, name, node, std::string(kKinds[i]) + "pos:", guageAnchors[i]);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "round:", round);
    GFX_LAYOUT_MEMBER(target, name, node, "ready:", ready);
    GFX_LAYOUT_MEMBER(target, name, node, "go:", go);
    GFX_LAYOUT_MEMBER(target, name, node, "effectgo:", effectGo);
    // The place of the underscore tells tens from units: for digit 7, "round7_:" is the tens
    // sprite and "round_7:" the units sprite. The array index is the digit the sprite shows.
    for (std::size_t digit = 0; digit < roundTens.size(); ++digit) {
        const std::string d = std::to_string(digit);
        GFX_LAYOUT_MEMBER(target, name, node, "round" + d + "_:", roundTens[digit]);
        GFX_LAYOUT_MEMBER(target, name, node, "round_" + d + ":", roundUnits[digit]);
        GFX_LAYOUT_MEMBER(target, name, node, "time" + d + "_:", timeTens[digit]);
        GFX_LAYOUT_MEMBER(target, name, node, "time_" + d + ":", timeUnits[digit]);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "timered:", timeRed);
    GFX_LAYOUT_MEMBER(target, name, node, "timeup:", timeUp);
    GFX_LAYOUT_MEMBER(target, name, node, "charhp1:", charHp1);
    GFX_LAYOUT_MEMBER(target, name, node, "charhp2:", charHp2);
    GFX_LAYOUT_MEMBER(target, name, node, "battlenode:", battleNode);
    GFX_LAYOUT_MEMBER(target, name, node, "losenode:", loseNode);
    GFX_LAYOUT_MEMBER(target, name, node, "mainmenu:", mainMenu);
    GFX_LAYOUT_MEMBER(target, name, node, "retry:", retry);
    GFX_LAYOUT_MEMBER(target, name, node, "pause:", pause);
    GFX_LAYOUT_MEMBER(target, name, node, "cube:", cubeLabel);
    GFX_LAYOUT_MEMBER(target, name, node, "attackplus:", attackPlus);
    GFX_LAYOUT_MEMBER(target, name, node, "attackpluswhite:", attackPlusWhite);
    GFX_LAYOUT_MEMBER(target, name, node, "mainbg:", mainBg);
    GFX_LAYOUT_MEMBER(target, name, node, "cubetext:", cubeText);
    GFX_LAYOUT_MEMBER(target, name, node, "goldtext:", goldText);
    GFX_LAYOUT_MEMBER(target, name, node, "cubebtn:", cubeButton);
    GFX_LAYOUT_MEMBER(target, name, node, "goldbtn:", goldButton);
    return false;
}

gfx::LayoutHandler MatchUI::onResolveMenuSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedMainmenu:", &MatchUI::pressedMainMenu);
    GFX_LAYOUT_SELECTOR(target, name, "pressedRetry:", &MatchUI::pressedRetry);
    GFX_LAYOUT_SELECTOR(target, name, "pressedPause:", &MatchUI::pressedPause);
    GFX_LAYOUT_SELECTOR(target, name, "pressedAttackplus:", &MatchUI::pressedAttackplus);
    return nullptr;
}

gfx::LayoutHandler MatchUI::onResolveControlSelector(gfx::Ref* target, const std::string& name)
{
    GFX_LAYOUT_SELECTOR(target, name, "pressedCube:", &MatchUI::pressedCube);
    GFX_LAYOUT_SELECTOR(target, name, "pressedGold:", &MatchUI::pressedGold);
    return nullptr;
}

void MatchUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    // The cover is made in code, not in the layout, and starts hidden; the tutorial codes in
    // takeBattleCode switch it. Its order of 500 keeps it above the battle bar at 101.
    cover.reset(gfx::LayerColor::create(gfx::Color4B(0, 0, 0, kCoverOpacity), 384, 568));
    cover->setVisible(false);
    addChild(cover.get(), kCoverZOrder);
    if (battleBar != nullptr) {
        battleBar->setZOrder(kBarZOrder);
    }
    // The attack-plus offer belongs to the cheat-block control, which shows its menu.
    if (attackPlus != nullptr && attackPlus->getParent() != nullptr) {
        attackPlus->getParent()->setVisible(false);
    }
    // The money plates stay hidden until kCodeFightStart shows them, and kCodeFightOver hides them
    // again.
    moneyVisible(false);
    // Outside a running game (the layout checks) there is nobody to hand the nodes to.
    if (!gIsStart) {
        return;
    }
    // From here on the nodes are given away, so this has to stay in the load step, after
    // onAssignMember has filled the members; in the constructor they would all still be null.
    SI_GameCommandProcess::addGameCommand(new CP_CheatBlockControl(attackPlus.get(), this));
    sendBattleResource();
    sendSlotTableResource();
    sendSlotGuageResource();
    requestUIInfo();
    setTouchEnabled(true);
}

void MatchUI::onEnter()
{
    GfxBuilderUI::onEnter();
    // A node can enter the scene more than once, for example when it is taken out and added again.
    // The started flag keeps a second entry from filling the board and starting the round anew.
    if (!gIsStart || started) {
        return;
    }
    started = true;
    // The round control is sent its nodes before the battle centre is sent the start code, so that
    // the round's display is provided for when the round begins.
    sendRoundResource();
    sendSlotStart();
}

void MatchUI::sendBattleResource()
{
    auto* resource = new SI_BattleResource(getRegisterID());
    resource->commandKind = SI_BattleResource::kBattleControlKind;
    resource->screen.reset(this);
    resource->sprites = {battleBar, charHp1, charHp2};
    resource->cover = mainBg;
    resource->stage = battleNode;
    resource->menuItem = pause;
    // Every background is hidden before it is handed over, so none shows until a receiver picks
    // one. A missing one is passed on as null in its own slot, which keeps the indexes aligned.
    for (std::size_t i = 0; i < battleBackgrounds.size(); ++i) {
        if (battleBackgrounds[i] != nullptr) {
            battleBackgrounds[i]->setVisible(false);
        }
        resource->backgrounds[i] = battleBackgrounds[i];
    }
    GameCommandPool::sendSubjectInfo(resource);
}

void MatchUI::sendSlotTableResource()
{
    auto* resource = new SI_SlotTalbeResource(getRegisterID());
    resource->uiOwner.reset(this);
    resource->boardNode = puzzleBox;
    resource->timeUpNode = timeUp;
    // The board gets all four gauges in one message here; sendSlotGuageResource sends the same
    // nodes again, one pair to each gauge's own control.
    for (std::size_t i = 0; i < guages.size(); ++i) {
        resource->guageBars[i] = guages[i];
        resource->guageAnchors[i] = guageAnchors[i];
    }
    GameCommandPool::sendSubjectInfo(resource);
}

void MatchUI::sendSlotGuageResource()
{
    for (std::size_t i = 0; i < guages.size(); ++i) {
        auto* resource = new SI_SlotGuageResource(getRegisterID());
        // The gauge controls are numbered directly after the board's kind: index 0 (attack) goes
        // to kKind + 1 and index 3 (skill) to kKind + 4.
        resource->commandKind = CP_SlotControl::kKind + static_cast<int>(i) + 1;
        resource->uiOwner.reset(this);
        resource->bar = guages[i];
        resource->anchor = guageAnchors[i];
        GameCommandPool::sendSubjectInfo(resource);
    }
}

void MatchUI::sendRoundResource()
{
    auto* resource = new SI_RoundResource(getRegisterID());
    resource->commandKind = SI_RoundResource::kRoundControlKind;
    resource->round = round;
    resource->ready = ready;
    resource->go = go;
    resource->goEffect = effectGo;
    resource->timerRed = timeRed;
    resource->screen.reset(this);
    resource->roundTens = roundTens;
    resource->roundUnits = roundUnits;
    resource->timeTens = timeTens;
    resource->timeUnits = timeUnits;
    // Four sets of ten digits lie over each other in the layout's members; all forty are hidden so
    // that only the digits switched on later are seen.
    for (const auto* digits : {&roundTens, &roundUnits, &timeTens, &timeUnits}) {
        hideEach(*digits);
    }
    GameCommandPool::sendSubjectInfo(resource);
    hideEach(std::array<gfx::Sprite*, 4>{round.get(), ready.get(), go.get(), effectGo.get()});
}

void MatchUI::sendSlotStart()
{
    // The board is told to fill before the battle centre is told to start the round; swapping the
    // two would announce a round for a board not yet asked to fill.
    sendCommandCode(eSlotCode_Fill, CP_BattleCenterControl::kBoardKind, getRegisterID());
    sendCommandCode(CP_BattleCenterControl::kCodeRoundStart, CP_BattleCenterControl::kKind, getRegisterID());
}

void MatchUI::requestUIInfo()
{
    // The answer comes back to reciverUIInfo. Until then the money, the price and the mode keep
    // their initial 0.
    auto* question = new SI_MatchUIInfo(getRegisterID());
    requestTableData(this, question, InternalDataPool::allTables(), &MatchUI::reciverUIInfo);
}

void MatchUI::reciverUIInfo(void*, void* message)
{
    // The retry price and the mode are set only here. The cubes, gold and hearts are refreshed
    // later by takeMoney, so this copy of them is just the starting state.
    auto* answer = messageCast<SI_MatchUIInfo>(message);
    cubes = answer->cubes;
    gold = answer->gold;
    retryPrice = answer->retryPrice;
    mode = answer->mode;
    hearts = answer->hearts;
    showUIInfo();
}

void MatchUI::showUIInfo()
{
    if (cubeText != nullptr) {
        cubeText->setString(_fnMakeString("%d", cubes));
    }
    if (goldText != nullptr) {
        goldText->setString(_fnMakeString("%d", gold));
    }
}

void MatchUI::moneyVisible(bool visible)
{
    // The casts are needed because a braced list must have one element type, and these are buttons
    // and labels.
    for (gfx::Node* node : {static_cast<gfx::Node*>(cubeButton.get()), static_cast<gfx::Node*>(goldButton.get()),
                            static_cast<gfx::Node*>(cubeText.get()), static_cast<gfx::Node*>(goldText.get())}) {
        if (node != nullptr) {
            node->setVisible(visible);
        }
    }
}

void MatchUI::subjectDispatch(SubjectInfo* info)
{
    // Messages of other kinds pass by without effect, so a new kind needs its own case here.
    switch (info->kind) {
    case SI_Message::kKind:
        takeBattleCode(messageCast<SI_Message>(*info).code);
        break;
    case SI_CommandProcess::kKind:
        // Of the commands, only the lose screen's question is for the battle screen.
        if (auto* lose = messageAs<SI_LoseResource>(info)) {
            giveLoseResource(*lose);
        }
        break;
    case SI_GameMoenyInfo::kKind:
        takeMoney(messageCast<const SI_GameMoenyInfo>(*info));
        break;
    default:
        break;
    }
}

void MatchUI::takeBattleCode(int code)
{
    switch (code) {
    // The outcome is stored before the menu is asked for, because reciverMenu reads it when the
    // layout has loaded and passes it to the menu's role.
    case kCodeWon:
        won = true;
        requestResult();
        break;
    case kCodeLost:
        won = false;
        requestResult();
        break;
    case kCodeBattleOver:
        // The flag is never cleared in this class, so a later setTouchEnabled(true), such as the
        // one after the result menu closes, does not bring the pause button back.
        battleOver = true;
        setMenuTouchEnabled(pause.get(), false);
        setMenuTouchEnabled(attackPlus.get(), false);
        break;
    case kCodeFightStart:
        moneyVisible(true);
        break;
    case kCodeFightOver:
        moneyVisible(false);
        break;
    case kCodeTutorialIn:
        cover->setVisible(true);
        break;
    case kCodeTutorialOut:
        cover->setVisible(false);
        break;
    default:
        break;
    }
}

// Keeps the counts used by pressedRetry in step with the player's record, so that money bought in
// the coin shop counts for the next retry.
void MatchUI::takeMoney(const SI_GameMoenyInfo& money)
{
    cubes = money.cube;
    gold = money.gold;
    hearts = money.heartCount;
    showUIInfo();
}

// Fills in the asker's own message rather than sending a new one: the nodes, the mode and the
// price label are set first, and successMsg comes last, when the answer is complete.
void MatchUI::giveLoseResource(SI_LoseResource& lose)
{
    lose.loseNode = loseNode;
    lose.nodes = {mainMenu, retry, cubeLabel};
    lose.mode = mode;
    if (cubeLabel != nullptr) {
        cubeLabel->setString(_fnMakeString("%d", retryPrice));
    }
    for (gfx::Node* node : {static_cast<gfx::Node*>(battleBar.get()), static_cast<gfx::Node*>(charHp1.get()),
                            static_cast<gfx::Node*>(charHp2.get()), static_cast<gfx::Node*>(pause.get())}) {
        if (node != nullptr) {
            node->setVisible(false);
        }
    }
    // Setting the flag does not itself open the menu to touches; it takes effect at the next
    // setTouchEnabled(true).
    loseButtonsGiven = true;
    lose.successMsg();
}

// Each menu has its own condition besides the argument. With the battle over and the lose scene
// not yet served, setTouchEnabled(true) leaves both the pause and the main-menu side closed.
void MatchUI::setTouchEnabled(bool enabled)
{
    GfxBuilderUI::setTouchEnabled(enabled);
    setMenuTouchEnabled(pause.get(), enabled && !battleOver);
    // The lose scene's buttons lie over the board, unseen until the lose scene fades them in:
    // their menu takes touches only once the lose scene has them.
    setMenuTouchEnabled(mainMenu.get(), enabled && loseButtonsGiven);
}

void MatchUI::pressedPause(gfx::Ref*)
{
    playButtonSound();
    requestPause();
}

void MatchUI::pressedAttackplus(gfx::Ref*)
{
    playButtonSound();
    // Touches are stopped before the press is sent, so a second tap cannot send a second press
    // while the first is being dealt with.
    setTouchEnabled(false);
    auto* press = new SI_CommandProcess(CP_CheatBlockControl::kCodePressed, getRegisterID());
    press->commandKind = CP_CheatBlockControl::kKind;
    press->priority = kAttackplusPriority;
    GameCommandPool::sendSubjectInfo(press);
}

void MatchUI::pressedCube(gfx::Ref*)
{
    playButtonSound();
    CoinShopUI::openFor(getRegisterID());
}

void MatchUI::pressedGold(gfx::Ref* sender)
{
    pressedCube(sender);
}

void MatchUI::requestPause()
{
    // Before the first round there is nothing to pause. Since menuShown is set when the menu is
    // requested, not when it appears, a quick second press does not load a second menu.
    if (!started || battleOver || menuShown) {
        return;
    }
    // No pause code is sent here: the menu sends it itself from QuestUI::onLayoutLoaded, so the
    // battle runs on while the layout loads.
    openMenu(false);
}

void MatchUI::pauseForBackground()
{
    if (!started || battleOver || menuShown) {
        return;
    }
    // Handed straight to the pool rather than posted: a posted pause would arrive only after
    // the first frame back had already run the round timer and the AI.
    SI_Message pauseNow(getRegisterID());
    // This message lives on the stack, unlike the others in this file, so it may only be used in a
    // direct call and must not be posted or kept.
    pauseNow.code = GameCommandPool::kPauseCode;
    GameCommandPool::getPointer()->processSubject(&pauseNow);
    openMenu(false);
}

void MatchUI::requestResult()
{
    openMenu(true);
}

void MatchUI::openMenu(bool result)
{
    // The role is remembered because the layout arrives later, in reciverMenu. Touches are off
    // from the request onward, and reciverMenuClosed turns them on again, also when loading fails.
    menuShown = true;
    menuAsResult = result;
    setTouchEnabled(false);
    requestUILayout(this, QuestUI::kLayout, &QuestUI::createUI, &MatchUI::reciverMenu);
}

void MatchUI::reciverMenu(void*, void* message)
{
    auto* loader = messageCast<SI_BuilderUIEntityLoader>(message);
    // Both a missing entity and a root of another type end as a null root, so one test covers
    // every failed load.
    auto* menu = static_cast<BuilderUIEntity*>(loader->getEntity());
    auto* root = menu != nullptr ? dynamic_cast<QuestUI*>(menu->getRoot()) : nullptr;
    if (root == nullptr) {
        // No menu to show: the battle goes on rather than waiting under a menu that never comes.
        reciverMenuClosed();
        return;
    }
    // The role is set before the menu is sent to the scene, because the menu decides from it
    // whether to show itself as a pause menu or to work out the quest results first.
    root->setRole(this, menuAsResult, won);
    GameScenePool::sendEntity(menu, kLayerExclusiveUI, eGameScene_Stage, getRegisterID());
    loader->takeEntity();
}

// Called by the menu through QuestUI::requestExit, and by reciverMenu when there is no menu.
// Clearing menuShown allows the next pause.
void MatchUI::reciverMenuClosed()
{
    menuShown = false;
    setTouchEnabled(true);
}

void MatchUI::pressedMainMenu(gfx::Ref*)
{
    playButtonSound();
    // The lose scene and the UI manager are both removed, since the stage is being left for good.
    // A retry removes only the lose scene, because the UI manager must still receive kCodeRetry.
    SI_GameCommandKindProcess::removeGameCommand(kLoseSceneKind);
    SI_GameCommandKindProcess::removeGameCommand(kUIManagerKind);
    sendCommandCode(CP_BattleCenterControl::kCodeLeave, CP_BattleCenterControl::kKind, getRegisterID());
    SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransFade, getRegisterID(), kLeaveDelayFrames);
    sendDataCode(kCodeStageReset, 0, getRegisterID());
    // Touches go off so that a second press cannot ask for the main menu twice during the
    // transition.
    setTouchEnabled(false);
}

void MatchUI::pressedRetry(gfx::Ref*)
{
    playButtonSound();
    if (mode == kModeCampaign) {
        // With 0 hearts only a notice opens. Touches are left as they are and nothing is spent, so
        // the button can be pressed again once a heart is there.
        if (hearts < 1) {
            auto* box = new CP_MessageBoxConfirm(CP_MessageBox::kGameFlags, CP_MessageBox::kGameImportance);
            box->message = localText(kNoHeartText);
            SI_GameCommandProcess::addGameCommand(box);
            return;
        }
        // The heart is spent first; the battle is retried only once the record has taken it.
        auto* spend = new SI_Message(getRegisterID());
        spend->code = GameInfomation::kCodeHeartSpend;
        requestTableData(this, spend, {eInternalData_GameInfomation}, &MatchUI::reciverRetrySpent);
        setTouchEnabled(false);
        return;
    }
    // Having exactly the price is enough: with a price of 5, 5 cubes go on to the question and 4
    // get the notice.
    if (cubes < retryPrice) {
        auto* box = new CP_MessageBoxConfirm(CP_MessageBox::kGameFlags, CP_MessageBox::kGameImportance);
        box->message = localText(kNoCubeText);
        SI_GameCommandProcess::addGameCommand(box);
        return;
    }
    requestRetryCube();
}

// Asks before spending: the price is written into the text, and both yes and no call back, because
// a no has to turn the touches on again.
void MatchUI::requestRetryCube()
{
    auto* box = new CP_MessageBoxAlter(CP_MessageBox::kGameFlags, CP_MessageBox::kGameImportance);
    box->message = formatDataText(localText(kRetryPriceText), {retryPrice});
    box->behaviour = CP_MessageBox::kYesCallback | CP_MessageBox::kNoCallback;
    // The callback is attached before the box is handed over, so no answer can arrive without a
    // receiver.
    RegistryExcute::resetCallFuctor(
        RegistryGfxCallFunctor::createFunctor(this, this, nullptr, &MatchUI::reciverRetryCube), box);
    SI_GameCommandProcess::addGameCommand(box);
    setTouchEnabled(false);
}

void MatchUI::reciverRetryCube(void*, void* message)
{
    auto* box = static_cast<CP_MessageBox*>(message);
    if (box->answer != CP_MessageBox::kAnswerYes) {
        setTouchEnabled(true);
        return;
    }
    // The record takes the price; the retry follows only when it could.
    auto* spend = new SI_AddCubeInfo(getRegisterID());
    // A spend is an addition of a negative amount: a price of 5 is sent as -5.
    spend->cube = -retryPrice;
    requestTableData(this, spend, {eInternalData_GameInfomation}, &MatchUI::reciverRetrySpent);
}

void MatchUI::reciverRetrySpent(void*, void* message)
{
    // Serves both payments. The heart message reports through handled alone; the cube message has
    // its own success flag, which overrides handled, and brings the new balance for the label.
    auto* answer = static_cast<SubjectInfo*>(message);
    bool spent = answer->handled;
    if (auto* cubeSpend = messageAs<SI_AddCubeInfo>(answer)) {
        spent = cubeSpend->success;
        if (spent) {
            cubes = cubeSpend->cubeAfter;
            showUIInfo();
        }
    }
    // A refused payment leaves the battle as it was and only gives the touches back, so the player
    // can choose again.
    if (!spent) {
        setTouchEnabled(true);
        return;
    }
    retryBattle();
}

void MatchUI::retryBattle()
{
    // The lose scene goes first, then the battle centre leaves the battle, and only then do the UI
    // manager and the cheat blocks hear of the retry. Touches stay off, as nothing more is to be
    // chosen on this screen.
    SI_GameCommandKindProcess::removeGameCommand(kLoseSceneKind);
    sendCommandCode(CP_BattleCenterControl::kCodeLeave, CP_BattleCenterControl::kKind, getRegisterID());
    sendCommandCode(kCodeRetry, kUIManagerKind, getRegisterID());
    sendCommandCode(kCodeRetry, kCheatBlockKind, getRegisterID());
    setTouchEnabled(false);
}

} // namespace qv
