/*
 * Prepares both fighters and the pools of block sprites, then slides the fighting stage in and out
 * between puzzle and fight. Loading is a chain in which each answer starts the next request:
 * battle data, campaign data in that mode only, block sprites, and last the two avatars, whose
 * arrival runs the loaded callback. The screen's nodes come separately in a resource message, from
 * which the two bars and the match control are made. From then on the ready and finish codes drive
 * the slides, while the bars borrow blocks here and give them back.
 */
#include "Scene/Stage/Battle/CP_BattleControl.h"

#include "Data/Pool/DataLog.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Messages/SI_BattleInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/EaseElastic.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/Sequence.h"
#include "Kernel/Globals.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryGfxCallFunctor.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/AvataEntity.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Stage/Battle/BattleCharacterScale.h"
#include "Scene/Global/Resource/CP_BattleLoadFailure.h"
#include "Scene/Stage/Battle/CP_BattleMyBarControl.h"
#include "Scene/Stage/Battle/CP_BattleOtherBarControl.h"
#include "Scene/Stage/Battle/CP_MatchControl.h"
#include "Scene/Stage/Battle/SI_BattleResource.h"
#include "Scene/Stage/Board/SlotPictureRequest.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace qv {

CP_BattleControl::CP_BattleControl(int poolSize) : GameCommandProcess(kKind, kFlagNone, 6), poolSize(poolSize)
{
    initBattleControl();
}

CP_BattleControl::~CP_BattleControl()
{
    destroyBattleControl();
    for (AvataEntity** avata : {&myAvata, &otherAvata}) {
        // Gives up the reference taken in `requestAvataLoad`. That reference keeps the avatar
        // alive while it is detached, and the field is already null by the time it is released.
        if (AvataEntity* entity = std::exchange(*avata, nullptr)) {
            entity->removeFromParent(false);
            entity->release();
        }
    }
}

void CP_BattleControl::initBattleControl()
{
    mode = 0;
    battleCount = 0;
    myHp = 0.0f;
    otherHp = 0.0f;
    poolsReturned = false;
    loaded = false;
}

void CP_BattleControl::destroyBattleControl()
{
    // A loaded callback that never ran goes with the control.
    setFunctor(nullptr);
    for (gfx::RefPtr<gfx::Sprite>& sprite : backgrounds) {
        sprite.reset();
    }
    slotData.allDeleteData();
}

void CP_BattleControl::enterCommandSource()
{
    requestBattleInfo();
}

void CP_BattleControl::exitCommandSource()
{
    // A bar may still hold blocks at this point; `pushMiniSlot` accepts them afterwards by its
    // second path.
    returnMiniSlotResource();
}

void CP_BattleControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    switch (command->code) {
    case SI_BattleResource::kCode:
        takeBattleResource(messageCast<SI_BattleResource>(command));
        break;
    case kCodeBattleReady:
        requestStageIn();
        break;
    case kCodeBattleFinish:
        requestStageOut();
        break;
    default:
        break;
    }
}

void CP_BattleControl::requestBattleInfo()
{
    auto* question = new SI_BattleInfo(getRegisterID());
    // The mode tables name the opponent and the fight count before the character table fills
    // both characters and their hit points.
    requestTableData(this, question,
                     {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                      eInternalData_CharacterInfo, eInternalData_SlotInfo},
                     &CP_BattleControl::reciverBattleInfo);
}

void CP_BattleControl::reciverBattleInfo(void*, void* message)
{
    auto* answer = messageCast<SI_BattleInfo>(message);
    if (answer->myCharacter == nullptr || answer->opponent == nullptr) {
        logDataError("battle: no %s character; the battle is not set up",
                     answer->myCharacter == nullptr ? "selected" : "opponent");
        // The loaded callback never runs: the player is told instead of waiting on the versus
        // screen.
        setFunctor(nullptr);
        // The chain ends here, so no pools are filled and no avatars are made. A resource message
        // that still arrives finds no avatars, and `addMatchControl` then adds nothing.
        CP_BattleLoadFailure::show();
        return;
    }
    mode = answer->mode;
    battleCount = answer->battleCount;
    // Both characters are copied because the levels, and in a campaign the items, are worked into
    // them below, and because they are needed long after this answer.
    myData = std::make_unique<AvataDataInfoCopy>(*answer->myCharacter);
    otherData = std::make_unique<AvataDataInfoCopy>(*answer->opponent);
    myHp = answer->myHp;
    otherHp = answer->otherHp;
    // Emptied first, so the slots of an earlier answer do not mix with the new ones. The control
    // owns the copies made in the loop.
    slotData.allDeleteData();
    for (const auto& [kind, data] : answer->slots) {
        slotData.insertData(kind, new SlotData(*data));
    }
    // A campaign does not know its levels yet, so it asks a second question and joins the common
    // path again at the end of `reciverCampaignData`.
    if (mode == kModeCampaign) {
        requestCampaignData();
        return;
    }
    // Outside a campaign the fight count serves as the opponent's level, while the player stays at
    // the default level: in the third fight the opponent is scaled to level 3. If the player came
    // out of the second fight with 40 hit points of 100, the third begins at 40, against an
    // opponent at its full scaled maximum.
    scaleToLevels(*myData, *otherData, kDefaultLevel, battleCount);
    // The first fight starts at the scaled maximum; later ones (survival) carry the hit points
    // the data pool kept from the fight before.
    if (battleCount == 1) {
        myHp = static_cast<float>(myData->hp);
    }
    otherHp = static_cast<float>(otherData->hp);
    requesSlotBarResource();
}

void CP_BattleControl::requestCampaignData()
{
    auto* question = new SI_CampaignDataInfo(getRegisterID());
    // The campaign names the opponent's level, the character table the player's character, and
    // the item table then finds what that character wears.
    requestTableData(this, question, {eInternalData_CampaignInfo, eInternalData_CharacterInfo, eInternalData_ItemInfo},
                     &CP_BattleControl::reciverCampaignData);
}

void CP_BattleControl::reciverCampaignData(void*, void* message)
{
    auto* answer = messageCast<SI_CampaignDataInfo>(message);
    if (myData == nullptr || otherData == nullptr) {
        return;
    }
    scaleToLevels(*myData, *otherData, answer->myLevel, answer->opponentLevel);
    wearCampaignItems(*myData, answer->attackItem, answer->defenceItem);
    // Read after both scaling and items, so whatever they change in the maximum counts. This
    // replaces the hit points from the first answer: in a campaign both sides begin every fight
    // full.
    myHp = static_cast<float>(myData->hp);
    otherHp = static_cast<float>(otherData->hp);
    requesSlotBarResource();
}

void CP_BattleControl::requesSlotBarResource()
{
    miniSlotPool.allDeleteData();
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    // Each slot kind gets a pool under the same key as its data, and `poolSize` separate sprites
    // are asked for: 5 kinds with a pool size of 10 make a batch of 50. One batch means one
    // answer, so the next step waits for all kinds together.
    for (const auto& [kind, data] : slotData) {
        miniSlotPool.insertData(kind, new SlotEntityPool(data->barSlot));
        for (int i = 0; i < poolSize; ++i) {
            batch->addEntityInfo(data->barSlot);
        }
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve},
                &CP_BattleControl::reciverSlotBarResource);
}

void CP_BattleControl::reciverSlotBarResource(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        Entity* entity = batch->takeResult(key);
        // An empty result is skipped, which leaves that kind's pool smaller but does not stop the
        // loading.
        if (entity == nullptr) {
            continue;
        }
        // The key is only a place in the batch and says nothing about the slot kind, so the kind
        // is found again from the sprite's name.
        if (SlotEntityPool* pool = miniSlotPool.getData(getSlotType(entity->getEntityName()))) {
            pool->addEntity(entity);
        }
    }
    requestAvataLoad();
}

void CP_BattleControl::requestAvataLoad()
{
    struct Side {
        AvataEntity** avata;
        AvataDataInfoCopy* data;
        void (CP_BattleControl::*reciver)(void*, void*);
    };
    for (const Side& side : {Side{&myAvata, myData.get(), &CP_BattleControl::reciverMyAvataLoad},
                             Side{&otherAvata, otherData.get(), &CP_BattleControl::reciverOtherAvataLoad}}) {
        AvataEntity* avata = AvataEntity::create(side.data);
        // The field holds its own reference, given up in the destructor, so the avatar survives
        // being moved between parents.
        avata->addReference();
        *side.avata = avata;
        // Set before the animation is requested, so an avatar that is ready at once is still
        // heard.
        avata->setReadyCallback(RegistryGfxCallFunctor::createFunctor(this, this, nullptr, side.reciver));
        avata->requestAnimation();
    }
}

void CP_BattleControl::reciverMyAvataLoad(void*, void*)
{
    myAvataLoaded = true;
    avataLoaded();
}

void CP_BattleControl::reciverOtherAvataLoad(void*, void*)
{
    otherAvataLoaded = true;
    avataLoaded();
}

void CP_BattleControl::avataLoaded()
{
    // The avatars may finish in either order. If the opponent's comes first, this returns because
    // the player's flag is still false; the player's arrival then passes. `loaded` stops any
    // further report from running the callback again.
    if (!myAvataLoaded || !otherAvataLoaded || loaded) {
        return;
    }
    loaded = true;
    if (getFunctor() != nullptr) {
        registryExcute();
        setFunctor(nullptr);
    }
}

void CP_BattleControl::returnMiniSlotResource()
{
    std::vector<SlotEntityPool*> pools;
    for (auto& [kind, pool] : miniSlotPool) {
        pools.push_back(pool);
    }
    // The pools are emptied before the next line deletes them, since the collected pointers refer
    // to those same objects.
    SlotEntityPool::releaseAll(pools, getRegisterID());
    miniSlotPool.allDeleteData();
    poolsReturned = true;
}

Entity* CP_BattleControl::popMiniSlot(int slotType)
{
    SlotEntityPool* pool = miniSlotPool.getData(slotType);
    if (pool == nullptr) {
        return nullptr;
    }
    Entity* entity = pool->pop();
    // A block may come back from a bar still enlarged, faded or tinted by an effect; a shown
    // block, for instance, has a scale of 1.5. Resetting it here gives every borrower a plain
    // sprite. A kind without a pool has already returned null above.
    entity->setScale(1.0f);
    entity->setOpacity(255);
    entity->setColor(gfx::Color3B::WHITE);
    return entity;
}

Entity* CP_BattleControl::popMiniSlot(const std::string& name)
{
    return popMiniSlot(getSlotType(name));
}

void CP_BattleControl::pushMiniSlot(Entity* entity)
{
    if (entity == nullptr) {
        return;
    }
    // Takes over the caller's reference on both paths, so the caller must not use or release the
    // block afterwards. The flag matters because blocks can come back after `exitCommandSource`
    // has handed in the pools.
    if (SlotEntityPool* pool = miniSlotPool.getData(getSlotType(entity->getEntityName())); pool != nullptr && !poolsReturned) {
        pool->push(entity);
        return;
    }
    // The pools are gone (or the sprite is no block): it goes straight back to the resource pool.
    entity->stopAllActions();
    entity->removeFromParent(false);
    // `adopt` takes the caller's reference as it is, without adding one, so the count stays
    // balanced when the block is handed on.
    SlotEntityPool::releaseAll({}, getRegisterID(), {gfx::RefPtr<Entity>::adopt(entity)});
}

int CP_BattleControl::getSlotType(const std::string& name) const
{
    // The names are matched against `slotData`, so this works only after the battle answer has
    // filled it.
    return SlotData::slotTypeOfName(slotData, name);
}

void CP_BattleControl::takeBattleResource(SI_BattleResource* resource)
{
    screen = resource->screen;
    barSprite.reset(resource->getBarSprite());
    cover = resource->cover;
    stage = resource->stage;
    if (stage != nullptr) {
        // `requestStageOut` returns the stage to this point, so it has to be read while the stage
        // is at rest in its starting place, before the first slide.
        stageHome = stage->getPosition();
    }
    myHpBar = resource->sprites[1];
    otherHpBar = resource->sprites[2];
    menuItem = resource->menuItem;
    backgrounds = resource->backgrounds;
    // Made once: a repeated resource message renews the node pointers above but does not add a
    // second pair of bars. Both bars share the one bar sprite, which this control keeps for them.
    if (myBar == nullptr && barSprite != nullptr) {
        myBar = new CP_BattleMyBarControl(this, barSprite.get());
        otherBar = new CP_BattleOtherBarControl(this, barSprite.get());
        SI_GameCommandProcess::addGameCommand(myBar);
        SI_GameCommandProcess::addGameCommand(otherBar);
    }
    chooseBackground();
    addMatchControl();
}

CP_MatchControl* CP_BattleControl::createMatchControl()
{
    return new CP_MatchControl();
}

void CP_BattleControl::addMatchControl()
{
    // The avatars stand on the chosen background before the match control places its effects by
    // them; a battle whose characters never loaded has nothing to fight with.
    if (matchControl != nullptr || screen == nullptr || myAvata == nullptr || otherAvata == nullptr ||
        myData == nullptr || otherData == nullptr) {
        return;
    }
    matchControl = createMatchControl();
    if (matchControl == nullptr) {
        return;
    }
    matchControl->setAvataInfo(myAvata, otherAvata, *myData, *otherData);
    // The red flash covers the background the fighters stand on: placed by it, it lies over it
    // wherever the screen puts the stage.
    matchControl->setMatchResource(background.get(), myHpBar.get(), otherHpBar.get(), stage.get(), menuItem.get());
    // Passed apart from the character data, because the current hit points can be lower than the
    // maximum there, as in a later survival fight. Everything is set before the control joins the
    // command pool, so the pool never runs it half prepared.
    matchControl->setHP(myHp, otherHp);
    SI_GameCommandProcess::addGameCommand(matchControl);
}

void CP_BattleControl::chooseBackground()
{
    // Shuffles the backgrounds and takes the first. With A, B, C and the draws 4 and 7, step 1
    // gives 4 % 2 = 0 and swaps to B, A, C; step 2 gives 7 % 3 = 1 and swaps to B, C, A, so B is
    // used. The modulus grows with `i` so that each element can also stay where it is.
    for (std::size_t i = 1; i < backgrounds.size(); ++i) {
        const auto j = static_cast<std::size_t>(InternalDataPool::drawRandom()) % (i + 1);
        std::swap(backgrounds[i], backgrounds[j]);
    }
    background = backgrounds[0];
    if (background == nullptr) {
        return;
    }
    background->setZOrder(kBackgroundDepth);
    background->setVisible(true);
    struct Place {
        AvataEntity* avata;
        gfx::Point position;
    };
    for (const Place& place : {Place{myAvata, kMyAvataPosition}, Place{otherAvata, kOtherAvataPosition}}) {
        if (place.avata == nullptr) {
            continue;
        }
        // A node can have only one parent, so an avatar is detached before it joins the chosen
        // background. Its position is then relative to that background and moves with it.
        place.avata->removeFromParent(false);
        background->addChild(place.avata);
        place.avata->setPosition(place.position);
        place.avata->setCurrentAnimation("idle", nullptr);
    }
    if (otherAvata != nullptr) {
        // Only the opponent is mirrored, so the two fighters do not face the same way.
        otherAvata->setFlipX(true);
    }
}

void CP_BattleControl::requestStageIn()
{
    // Without a stage nothing slides and neither code is sent, so the centre is not told to start
    // the fight.
    if (stage == nullptr) {
        return;
    }
    // Only the height changes: on a screen 1136 high the stage moves to y = 568 and keeps its own
    // x.
    const float halfHeight = static_cast<float>(gScreenHeight) * 0.5f;
    // Stopping the old sequence also drops its final callback. Otherwise a slide cut short could
    // still report its end during the new one.
    stage->stopAllActions();
    stage->runAction(gfx::Sequence::create(
        {gfx::EaseElastic::create(gfx::MoveTo::create(kSlideSeconds, gfx::Point(stageHome.x, halfHeight)),
                                  gfx::EaseElastic::Curve::InOut, kSlidePeriod),
         gfx::CallFunc::create(this, &CP_BattleControl::reciverStageIn)}));
    if (cover != nullptr) {
        cover->stopAllActions();
        cover->runAction(gfx::FadeOut::create(kSlideSeconds));
    }
    // Sent as the slide begins; the fight-start code follows only when the sequence reaches
    // `reciverStageIn`.
    sendCode(kCodeStageSliding, kBattleCenterKind);
}

void CP_BattleControl::reciverStageIn(gfx::Node*)
{
    // The centre answers this by starting the match, so the fighters do not act before the stage
    // is in place.
    sendCode(kCodeFightStart, kBattleCenterKind);
    sendCode(kCodeBattleReady, kCheatBlockKind);
}

void CP_BattleControl::requestStageOut()
{
    if (stage == nullptr) {
        return;
    }
    // Cancels a slide in that is still running, together with its pending fight-start report.
    stage->stopAllActions();
    stage->runAction(gfx::Sequence::create(
        {gfx::EaseElastic::create(gfx::MoveTo::create(kSlideSeconds, stageHome), gfx::EaseElastic::Curve::InOut,
                                  kSlidePeriod),
         gfx::CallFunc::create(this, &CP_BattleControl::reciverStageOut)}));
    if (cover != nullptr) {
        cover->stopAllActions();
        cover->runAction(gfx::FadeIn::create(kSlideSeconds));
    }
}

void CP_BattleControl::reciverStageOut(gfx::Node*)
{
    // Sent only when the stage is back at its starting place, so the next puzzle phase does not
    // begin under a moving stage.
    sendCode(kCodeNextRound, kRoundControlKind);
}

void CP_BattleControl::sendCode(int code, int commandKind) const
{
    auto* command = new SI_CommandProcess(code, getRegisterID());
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
}

} // namespace qv
