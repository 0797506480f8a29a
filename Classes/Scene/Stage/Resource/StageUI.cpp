/*
 * Prepares a battle behind a versus screen and hands over to MatchUI on a tap. Loading the layout
 * sends a table question; the answer gives the mode and both characters, which are copied and used
 * to ask for their standing pictures. When the pictures arrive, the battle's processes are started
 * and the labels filled, except that a campaign fight fills them after a second answer brings its
 * levels and items. Three load callbacks each set a flag, and once all are set a tap can start the
 * battle. The picture and campaign receivers need myData and otherData to exist already.
 */
#include "Scene/Stage/Resource/StageUI.h"

#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_StageUIInfo.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Show.h"
#include "Kernel/Globals.h"
#include "Kernel/MakeString.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/GameScenePool.h"
#include "Scene/Global/Resource/CharacterPicture.h"
#include "Scene/SI_GameUIInfo.h"
#include "Scene/SI_SceneLoader.h"
#include "Scene/Stage/Battle/BattleCharacterScale.h"
#include "Scene/Stage/Battle/CP_ArcadeBattleCenterControl.h"
#include "Scene/Stage/Battle/CP_BattleControl.h"
#include "Scene/Stage/Battle/CP_CampaignBattleCenterControl.h"
#include "Scene/Stage/Battle/CP_MultiplayerBattleCenterControl.h"
#include "Scene/Stage/Battle/CP_RoundControl.h"
#include "Scene/Stage/Battle/CP_SurviverBattleCenterControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Resource/MatchUI.h"
#include "Scene/Stage/Resource/StageUILoader.h"
#include "Scene/eGameScene_TransType.h"

namespace qv {

namespace {

constexpr int kModeArcade = 1;
constexpr int kModeSurvival = 2;
constexpr int kModeMultiplayer = 3;
constexpr int kModeCampaign = 4;
constexpr int kLeaveDelayFrames = 2;

// Seconds for one full turn of the glow, for half a breath, and for each half of a blink, so a
// whole breath and a whole blink take 1 second.
constexpr float kGlowTurnSeconds = 2.5f;
constexpr float kBreathSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;

// The battle centre of `mode`, or null for a mode the game does not have.
CP_BattleCenterControl* createBattleCenter(int mode)
{
    switch (mode) {
    case kModeArcade:
        return new CP_ArcadeBattleCenterControl();
    case kModeSurvival:
        return new CP_SurviverBattleCenterControl();
    case kModeMultiplayer:
        return new CP_MultiplayerBattleCenterControl();
    case kModeCampaign:
        return new CP_CampaignBattleCenterControl();
    // The caller adds no centre for a null result, and then battleCenterLoaded stays false, so the
    // screen never becomes ready for the tap.
    default:
        return nullptr;
    }
}

// Goes to the second scale first, then back to the first, and repeats. The opening half starts at
// whatever scale the node has: with 0.9 to 1.1, a node at 1.0 grows to 1.1, shrinks to 0.9 and
// from then on swings the full range.
gfx::RepeatForever* breathing(float fromX, float fromY, float toX, float toY)
{
    return gfx::RepeatForever::create(gfx::Sequence::create(
        {gfx::ScaleTo::create(kBreathSeconds, toX, toY), gfx::ScaleTo::create(kBreathSeconds, fromX, fromY)}));
}

} // namespace

StageUI* StageUI::create()
{
    auto* screen = new StageUI();
    screen->autorelease();
    return screen;
}

BuilderUIEntity* StageUI::createUI(UIEntityObserve*, SI_BuilderUIEntityLoader*)
{
    return createScreenEntity<StageUILoader>(kScreenID, "StageUI", kLayout);
}

bool StageUI::onAssignMember(gfx::Ref* target, const std::string& name, gfx::Node* node)
{
    GFX_LAYOUT_MEMBER(target, name, node, "vseffect1:", vsEffect1);
    GFX_LAYOUT_MEMBER(target, name, node, "vseffect2:", vsEffect2);
    GFX_LAYOUT_MEMBER(target, name, node, "vs:", vs);
    GFX_LAYOUT_MEMBER(target, name, node, "stage:", stageCaption);
    // Digit 3, for example, is looked up as 3_: for the tens and _3: for the units. One counter
    // serves both arrays, so unitsDigits must be at least as long as tensDigits.
    for (std::size_t digit = 0; digit < tensDigits.size(); ++digit) {
        GFX_LAYOUT_MEMBER(target, name, node, std::to_string(digit) + "_:", tensDigits[digit]);
        GFX_LAYOUT_MEMBER(target, name, node, "_" + std::to_string(digit) + ":", unitsDigits[digit]);
    }
    for (auto [side, labels] : {std::pair{std::string("char1"), &myLabels}, std::pair{std::string("char2"), &otherLabels}}) {
        GFX_LAYOUT_MEMBER(target, name, node, side + "name:", labels->name);
        GFX_LAYOUT_MEMBER(target, name, node, side + "level:", labels->level);
        GFX_LAYOUT_MEMBER(target, name, node, side + "physicattack:", labels->physicAttack);
        GFX_LAYOUT_MEMBER(target, name, node, side + "physicneeds:", labels->physicNeeds);
        GFX_LAYOUT_MEMBER(target, name, node, side + "magicattack:", labels->magicAttack);
        GFX_LAYOUT_MEMBER(target, name, node, side + "magicneeds:", labels->magicNeeds);
        GFX_LAYOUT_MEMBER(target, name, node, side + "defence:", labels->defence);
        GFX_LAYOUT_MEMBER(target, name, node, side + "defenceneeds:", labels->defenceNeeds);
        GFX_LAYOUT_MEMBER(target, name, node, side + "attack:", labels->attack);
        GFX_LAYOUT_MEMBER(target, name, node, side + "needs:", labels->needs);
    }
    GFX_LAYOUT_MEMBER(target, name, node, "leftskillname:", leftSkillName);
    GFX_LAYOUT_MEMBER(target, name, node, "rightskillname:", rightSkillName);
    GFX_LAYOUT_MEMBER(target, name, node, "start:", start);
    GFX_LAYOUT_MEMBER(target, name, node, "char1:", myHolder);
    GFX_LAYOUT_MEMBER(target, name, node, "char2:", otherHolder);
    return false;
}

void StageUI::onLayoutLoaded(gfx::Node*, const gfx::NodeLoader*)
{
    // Outside a running game (the layout checks) there is nobody to ask.
    if (!gIsStart) {
        return;
    }
    // Hidden until there is something to show; stageinfoReciver or resoruceReciver brings it back.
    // Touches may be on from here because endTouch does nothing before ready is set.
    setVisible(false);
    setTouchEnabled(true);

    auto* question = new SI_StageUIInfo(getRegisterID());
    requestTableData(this, question,
                     {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                      eInternalData_CharacterInfo},
                     &StageUI::stageinfoReciver);

    auto* questReset = new SI_Message(getRegisterID());
    questReset->code = kCodeQuestBattleReset;
    SubjectInfoPool::postSubjectInfo(InternalDataPool::vObject.load(), questReset);
}

void StageUI::stageinfoReciver(void*, void* message)
{
    auto* answer = messageCast<SI_StageUIInfo>(message);
    mode = answer->mode;
    stageNumber = answer->stageNumber;
    // An empty opponent name ends the run only outside the campaign. The screen is still hidden
    // here and stays so.
    if (mode != kModeCampaign && answer->opponentName.empty()) {
        // No opponent left: the run is over.
        SI_SceneLoader::requestScene(eGameScene_MainMenu, eGameScene_TransFade, getRegisterID(), kLeaveDelayFrames);
        return;
    }
    // On this path no pictures are asked for and myData and otherData stay null, so the later
    // receivers that dereference them are not reached.
    if (answer->myCharacter == nullptr || answer->opponent == nullptr) {
        // The battle's own processes report a battle that cannot be set up; the screen shows
        // what it has.
        requestGameLoad();
        setVisible(true);
        textLoading();
        return;
    }
    myData = std::make_unique<AvataDataInfoCopy>(*answer->myCharacter);
    otherData = std::make_unique<AvataDataInfoCopy>(*answer->opponent);
    // My character is scaled to kDefaultLevel and the opponent to the stage number, so at stage 7
    // the opponent is scaled to level 7. A campaign fight is left as it is here because its levels
    // come with the later answer.
    if (mode != kModeCampaign) {
        scaleToLevels(*myData, *otherData, kDefaultLevel, stageNumber);
    }

    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    for (const AvataDataInfoCopy* character : {myData.get(), otherData.get()}) {
        batch->addEntityInfo(standingPictureSource(*character));
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &StageUI::resoruceReciver);
}

void StageUI::resoruceReciver(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    // A key without a picture is skipped. A result is at first only looked at, and is taken out of
    // the batch when one of the two places claims it, which passes it to myPicture or
    // otherPicture.
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        Entity* picture = batch->getResult(key);
        if (picture == nullptr) {
            continue;
        }
        // Two characters of one name: the first picture is mine, the second the opponent's.
        if (myPicture == nullptr && picture->getEntityName() == myData->name) {
            myPicture.reset(batch->takeResult(key));
        } else if (otherPicture == nullptr && picture->getEntityName() == otherData->name) {
            otherPicture.reset(batch->takeResult(key));
        }
    }
    if (myPicture != nullptr && myHolder != nullptr) {
        myHolder->addChild(myPicture.get());
    }
    if (otherPicture != nullptr && otherHolder != nullptr) {
        otherPicture->setFlipX(true);
        otherHolder->addChild(otherPicture.get());
    }
    // Outside the campaign the numbers are final by now, so texts and effects go up at once. In
    // the campaign they wait for reciverCampainDataInfo, while the battle's loading starts without
    // waiting.
    if (mode == kModeCampaign) {
        requestCampainDataInfo();
        requestGameLoad();
    } else {
        requestGameLoad();
        vsEffect();
        stage(stageNumber);
        charEffect();
        textChar();
        textLoading();
    }
    setVisible(true);
}

void StageUI::requestCampainDataInfo()
{
    auto* question = new SI_CampaignDataInfo(getRegisterID());
    requestTableData(this, question, {eInternalData_CampaignInfo, eInternalData_CharacterInfo, eInternalData_ItemInfo},
                     &StageUI::reciverCampainDataInfo);
}

void StageUI::reciverCampainDataInfo(void*, void* message)
{
    auto* answer = messageCast<SI_CampaignDataInfo>(message);
    // Levels first, then items, and only then textChar, so the labels show the finished numbers.
    scaleToLevels(*myData, *otherData, answer->myLevel, answer->opponentLevel);
    wearCampaignItems(*myData, answer->attackItem, answer->defenceItem);
    vsEffect();
    stage(stageNumber);
    charEffect();
    textChar();
    textLoading();
}

void StageUI::requestGameLoad()
{
    // Generic because the three processes have different types. The callback is attached before
    // the process is added, so that it is in place by the time loading can finish.
    auto loadedCallback = [this](auto* process, void (StageUI::*reciver)(void*, void*)) {
        RegistryExcute::resetCallFuctor(RegistryGfxCallFunctor::createFunctor(this, this, nullptr, reciver), process);
    };
    auto* battle = new CP_BattleControl();
    loadedCallback(battle, &StageUI::battleLoaderFinish);
    SI_GameCommandProcess::addGameCommand(battle);

    auto* table = new CP_SlotTableControl();
    loadedCallback(table, &StageUI::slotTableLoaderFinish);
    SI_GameCommandProcess::addGameCommand(table);

    // The round control gets no callback, so loadFinish does not wait for it.
    SI_GameCommandProcess::addGameCommand(new CP_RoundControl());

    if (CP_BattleCenterControl* centre = createBattleCenter(mode)) {
        loadedCallback(centre, &StageUI::battleCenterLoaderFinish);
        SI_GameCommandProcess::addGameCommand(centre);
    }
}

void StageUI::battleLoaderFinish(void*, void*)
{
    battleLoaded = true;
    loadFinish();
}

void StageUI::slotTableLoaderFinish(void*, void*)
{
    slotTableLoaded = true;
    loadFinish();
}

void StageUI::battleCenterLoaderFinish(void*, void*)
{
    battleCenterLoaded = true;
    loadFinish();
}

void StageUI::loadFinish()
{
    // The three reports may come in any order; the last one to arrive passes the test. The check
    // on ready keeps the start text from being set again while the screen waits for the tap.
    if (battleLoaded && slotTableLoaded && battleCenterLoaded && !ready) {
        textLoadFinish();
        ready = true;
    }
}

bool StageUI::beginTouch(GfxSingleTouchInfo*)
{
    return true;
}

bool StageUI::moveTouch(GfxSingleTouchInfo*)
{
    return true;
}

bool StageUI::endTouch(GfxSingleTouchInfo*)
{
    // The tap counts at its end and anywhere on the screen, as its position is not read. Before
    // ready is set it is accepted without effect.
    if (ready) {
        startBattle();
    }
    return true;
}

void StageUI::startBattle()
{
    ready = false;   // one tap starts one battle
    setTouchEnabled(false);
    SI_GameUIInfo::requestUI(kScreenID, false, getRegisterID());
    SI_GameUIInfo::requestUI(MatchUI::kScreenID, true, getRegisterID());
}

void StageUI::vsEffect()
{
    for (gfx::Sprite* shown : {vs.get(), vsEffect1.get()}) {
        if (shown != nullptr) {
            shown->setVisible(true);
        }
    }
    if (vsEffect2 != nullptr) {
        vsEffect2->setVisible(false);
        vsEffect2->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(kGlowTurnSeconds, -360.0f)));
    }
    // RotateBy adds to the current angle, so each full turn runs into the next without a jump, at
    // 144 degrees a second.
    if (vsEffect1 != nullptr) {
        vsEffect1->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(kGlowTurnSeconds, 360.0f)));
    }
    if (vs != nullptr) {
        vs->runAction(breathing(0.9f, 0.9f, 1.1f, 1.1f));
    }
}

// Two digits at most: 37 lights tens 3 and units 7, 7 shows as 07, and 123 shows only its 3.
// Everything is hidden first so that a new number leaves no old digit behind, and a negative
// number shows nothing. The indexes run from 0 to 9, so each digit array needs ten entries.
void StageUI::stage(int number)
{
    for (auto* digits : {&tensDigits, &unitsDigits}) {
        for (const auto& digit : *digits) {
            if (digit != nullptr) {
                digit->setVisible(false);
            }
        }
    }
    if (number < 0) {
        return;
    }
    // From 100 on there is no tens digit to show (a third digit has no sprite).
    if (number < 100) {
        if (const auto& tens = tensDigits[static_cast<std::size_t>(number / 10)]) {
            tens->setVisible(true);
        }
    }
    if (const auto& units = unitsDigits[static_cast<std::size_t>(number % 10)]) {
        units->setVisible(true);
    }
}

void StageUI::charEffect()
{
    for (Entity* picture : {myPicture.get(), otherPicture.get()}) {
        if (picture != nullptr) {
            // Only the height moves, between 1.0 and 0.95, so the figure sinks by a twentieth and
            // rises again.
            picture->runAction(breathing(1.0f, 1.0f, 1.0f, 0.95f));
        }
    }
}

void StageUI::setLabel(const gfx::RefPtr<gfx::LabelBMFont>& label, const std::string& text)
{
    if (label != nullptr) {
        label->setString(text);
    }
}

void StageUI::textFighter(const FighterLabels& labels, const AvataDataInfoCopy& data)
{
    setLabel(labels.name, data.name);
    setLabel(labels.level, _fnMakeString("%d", data.level));
    setLabel(labels.physicAttack, _fnMakeString("%d", data.demage.physical));
    setLabel(labels.physicNeeds, _fnMakeString("%d", data.needsSlot.physical));
    setLabel(labels.magicAttack, _fnMakeString("%d", data.demage.magic));
    setLabel(labels.magicNeeds, _fnMakeString("%d", data.needsSlot.magic));
    setLabel(labels.defence, "-");
    setLabel(labels.defenceNeeds, _fnMakeString("%d", data.needsSlot.defence));
    setLabel(labels.attack, _fnMakeString("%d", data.demage.skill));
    setLabel(labels.needs, _fnMakeString("%d", data.needsSlot.skill));
}

void StageUI::textChar()
{
    if (myData == nullptr || otherData == nullptr) {
        return;
    }
    textFighter(myLabels, *myData);
    textFighter(otherLabels, *otherData);
    setLabel(leftSkillName, myData->skillName);
    setLabel(rightSkillName, otherData->skillName);
}

void StageUI::textLoading()
{
    if (start == nullptr) {
        return;
    }
    start->setString(kLoadingText);
    // Clears an earlier blink so that two never run on the same label. The new one hides the label
    // for half a second and shows it for half a second, without end.
    start->stopAllActions();
    start->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
        {gfx::Hide::create(), gfx::DelayTime::create(kBlinkSeconds), gfx::Show::create(),
         gfx::DelayTime::create(kBlinkSeconds)})));
}

void StageUI::textLoadFinish()
{
    // Only the text changes; the blink set up by textLoading goes on under the start text.
    if (start != nullptr) {
        start->setString(kStartText);
    }
}

} // namespace qv
