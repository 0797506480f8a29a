/*
 * Builds the board in a chain of requests and then runs it. Entering asks for the slot data; the
 * answer creates slots, lines, actions and gauges, then the block pictures load, then the effect
 * pictures, and after that the loaded callback runs. From then on battle codes drive filling,
 * fades and the time-up sign, while blocks and effects come from per-kind pools and are sorted
 * back by picture name. At round end a numbered series of rest questions repeats until every
 * target has stopped, which is reported once per round.
 */
#include "Scene/Stage/Board/CP_SlotTableControl.h"

#include "Data/Messages/SI_SlotTableInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/GameDataObserve.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Pool/TableRequest.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/Spawn.h"
#include "Kernel/GameCommandPool.h"
#include "Kernel/MessageCast.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_CommandProcess.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/Global/Resource/CP_BattleLoadFailure.h"
#include "Scene/Stage/Board/CP_ColSlotLineControl.h"
#include "Scene/Stage/Board/CP_RowSlotLineControl.h"
#include "Scene/Stage/Board/CP_SlotActionControl.h"
#include "Scene/Stage/Board/CP_SlotCheckActionControl.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotDeleteActionControl.h"
#include "Scene/Stage/Board/CP_SlotDropActionControl.h"
#include "Scene/Stage/Board/CP_SlotGuageControl.h"
#include "Scene/Stage/Board/CP_SlotHintControl.h"
#include "Scene/Stage/Board/CP_SlotMoveActionControl.h"
#include "Scene/Stage/Board/SI_SlotStopCheck.h"
#include "Scene/Stage/Board/SI_SlotTalbeResource.h"
#include "Scene/Stage/Board/SlotTableCode.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"
#include "Scene/Stage/Board/eSlotBlockType.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace qv {

namespace {

constexpr float kFadeSeconds = 1.0f;
constexpr float kStopCheckDelay = 1.0f;     // seconds between two rounds of the rest check
constexpr float kTimeUpRise = 30.0f;        // the sign drops into place from this far above
constexpr float kTimeUpMoveSeconds = 0.5f;
constexpr float kTimeUpFadeSeconds = 0.7f;
// A swap time the data does not give (or gives as nothing) would make falling blocks jump.
constexpr float kFallbackMoveTime = 0.2f;

// The process kind each rest-check target answers under, in the order the questions go out.
constexpr int kStopTargetKinds[CP_SlotTableControl::kStopTargetCount] = {
    CP_SlotControl::kKind,           CP_SlotActionControl::kKind,
    CP_SlotControl::kKind + eSlotBlock_Attack, CP_SlotControl::kKind + eSlotBlock_Magic,
    CP_SlotControl::kKind + eSlotBlock_Guard,  CP_SlotControl::kKind + eSlotBlock_Skill,
};

} // namespace

CP_SlotTableControl::CP_SlotTableControl(int poolSize)
    : GameCommandProcess(kKind, kFlagNone, 6), poolSize(poolSize)
{
    initSlotTableControl();
}

CP_SlotTableControl::~CP_SlotTableControl()
{
    destroySlotTableControl();
}

void CP_SlotTableControl::initSlotTableControl()
{
    moveTime = 0.0f;
    effectTime = 0.0f;
    stopReplies.fill(false);
    stopReported = false;
    slotDataRejected = false;
}

void CP_SlotTableControl::destroySlotTableControl()
{
    slotData.allDeleteData();
    // The row lists hold their slots as BorrowedItem, so clearing them deletes no slot; createslot
    // handed the slots to the command pool.
    slots.allDeleteData();
    // A loaded callback that never ran goes with the table.
    setFunctor(nullptr);
    colLines.allDeleteData();
    rowLines.allDeleteData();
}

void CP_SlotTableControl::enterCommandSource()
{
    requesSlotTableInfo();
}

void CP_SlotTableControl::exitCommandSource()
{
    // The pools of both maps are gathered first, so that blocks and effects are released in a
    // single call under this table's id.
    std::vector<SlotEntityPool*> pools;
    for (MapWrap<int, SlotEntityPool>* byKind : {&slotPool, &effectPool}) {
        for (auto& [kind, pool] : *byKind) {
            pools.push_back(pool);
        }
    }
    SlotEntityPool::releaseAll(pools, getRegisterID());
}

void CP_SlotTableControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    // The resource message has the same kind as the plain commands and differs only in its code,
    // so the code must be tested before the cast.
    if (command->code == SI_SlotTalbeResource::kCode) {
        // The delete action reads the same message: it is not marked handled.
        takeTableResource(messageCast<SI_SlotTalbeResource>(command));
        return;
    }
    processCode(command);
}

void CP_SlotTableControl::processCode(SI_CommandProcess* command)
{
    // The slots hear the same codes: none is marked handled here.
    switch (command->code) {
    case eSlotCode_Fill:
        requestFill();
        break;
    case eSlotCode_RoundStart:
        requestRoundStart();
        break;
    case eSlotCode_RoundFinish:
        requestRoundFinish();
        break;
    case eSlotCode_BattleReady:
        requestBattleReady();
        break;
    case eSlotCode_RoundReady:
        requestRoundReady();
        break;
    default:
        break;
    }
}

void CP_SlotTableControl::requesSlotTableInfo()
{
    auto* question = new SI_SlotTableInfo(getRegisterID());
    requestTableData(this, question,
                     {eInternalData_ArcadeInfo, eInternalData_SurvivalInfo, eInternalData_CampaignInfo,
                      eInternalData_CharacterInfo, eInternalData_SlotInfo},
                     &CP_SlotTableControl::reciverSlotTableInfo);
}

void CP_SlotTableControl::reciverSlotTableInfo(void*, void* message)
{
    auto* answer = messageCast<SI_SlotTableInfo>(message);
    moveTime = answer->moveTime;
    effectTime = answer->effectTime;
    // Written as a negated comparison so that a NaN is caught as well; `moveTime <= 0.0f` would
    // let it through.
    if (!(moveTime > 0.0f)) {
        logDataError("slot data: move time %g is no time; %g seconds are used", static_cast<double>(moveTime),
                     static_cast<double>(kFallbackMoveTime));
        moveTime = kFallbackMoveTime;
    }
    // The table keeps its own copies, independent of the answer. The pools, gauges and picture
    // requests made later all read them, so this has to be filled before createslot runs.
    slotData.allDeleteData();
    for (const auto& [kind, data] : answer->slots) {
        slotData.insertData(kind, new SlotData(*data));
    }
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        if (!slotData.isExist(kind)) {
            // Every kind can be drawn for a new block: without all four the board cannot be filled.
            logDataError("slot data has no block of kind %d: the board is not built", kind);
            slotDataRejected = true;
            // The loaded callback never runs: the player is told instead of waiting on the
            // versus screen.
            setFunctor(nullptr);
            CP_BattleLoadFailure::show();
            return;
        }
    }
    createslot();
}

// Works in passes, because a slot needs neighbours that must exist first. The first pass makes
// every slot and its row list, the second links neighbours and builds the row lines, and the third
// builds the column lines from the finished grid. The actions come last and take the times stored
// by reciverSlotTableInfo.
void CP_SlotTableControl::createslot()
{
    slots.allDeleteData();
    for (int row = 0; row < kSlotRows; ++row) {
        auto* line = new VectorWrap<CP_SlotControl, BorrowedItem<CP_SlotControl>>();
        for (int column = 0; column < kSlotColumns; ++column) {
            auto* slot = new CP_SlotControl(column, row, this);
            slot->setSlotArea(slotLeft(column), slotBottom(row), slotLeft(column) + kSlotSize,
                              slotBottom(row) + kSlotSize);
            // The board node may arrive before or after the slot data. If it is already here the
            // new slot gets its offset now; otherwise takeTableResource gives it to the existing
            // slots later.
            if (boardNode != nullptr) {
                slot->setBGPos(static_cast<int>(boardNode->getPosition().x), static_cast<int>(boardNode->getPosition().y));
            }
            line->insertData(slot);
        }
        slots.insertData(line);
    }
    for (int row = 0; row < kSlotRows; ++row) {
        auto* line = new CP_RowSlotLineControl(row);
        rowLines.insertData(row, line);
        for (int column = 0; column < kSlotColumns; ++column) {
            CP_SlotControl* slot = getSlot(column, row);
            // The slot at row + 1 was not there yet during the first pass. Places outside the
            // board come back as null, so an edge slot has a null neighbour on that side.
            slot->setNeighbours(getSlot(column - 1, row), getSlot(column + 1, row), getSlot(column, row + 1),
                                getSlot(column, row - 1));
            SI_GameCommandProcess::addGameCommand(slot);
            line->addSlot(slot);
        }
        SI_GameCommandProcess::addGameCommand(line);
    }
    for (int column = 0; column < kSlotColumns; ++column) {
        auto* line = new CP_ColSlotLineControl(column);
        colLines.insertData(column, line);
        // Rows are added in rising order because a line keeps its slots in line order. Of each
        // column, only the slot in the last row is given the column line.
        for (int row = 0; row < kSlotRows; ++row) {
            line->addSlot(getSlot(column, row));
        }
        getSlot(column, kSlotRows - 1)->setColSlotLine(line);
        SI_GameCommandProcess::addGameCommand(line);
    }
    createAction();
    SI_GameCommandProcess::addGameCommand(new CP_SlotHintControl(this));
    requesSlotTableResource();
}

void CP_SlotTableControl::createAction()
{
    SI_GameCommandProcess::addGameCommand(new CP_SlotDropActionControl(this, moveTime));
    SI_GameCommandProcess::addGameCommand(new CP_SlotCheckActionControl(this));
    // One pool size shrinks every pool of the board (the lights, marks and glows too).
    const int effectPoolSize = std::min(poolSize, CP_SlotDeleteActionControl::kPoolSize);
    SI_GameCommandProcess::addGameCommand(new CP_SlotDeleteActionControl(this, effectTime, effectPoolSize));
    SI_GameCommandProcess::addGameCommand(new CP_SlotMoveActionControl(this, moveTime));
}

// Orders `poolSize` copies of one picture per kind in a single batch. With four kinds and a pool
// size of 30 that makes 120 entries. The member pointer chooses the block or the effect picture,
// so both loading steps share this code.
void CP_SlotTableControl::requestPictures(std::string SlotData::*pictureOf,
                                          void (CP_SlotTableControl::*reciver)(void*, void*))
{
    auto* batch = new SI_NormalEntityLoaderContain(getRegisterID());
    for (const auto& [kind, data] : slotData) {
        for (int i = 0; i < poolSize; ++i) {
            batch->addEntityInfo(data->*pictureOf);
        }
    }
    postRequest(ResourcePool::getPointer(), this, batch, {ResourcePool::kNomalEntityObserve}, reciver);
}

// Sorts the loaded entities into pools by their picture name, not by their place in the batch. A
// picture that failed to load is skipped, so a pool can end up with fewer than `poolSize`
// entities.
void CP_SlotTableControl::fillPools(void* message, MapWrap<int, SlotEntityPool>& pools)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        Entity* entity = batch->takeResult(key);
        if (entity == nullptr) {
            continue;
        }
        if (SlotEntityPool* pool = pools.getData(getSlotType(entity->getEntityName()))) {
            pool->addEntity(entity);
        }
    }
}

void CP_SlotTableControl::requesSlotTableResource()
{
    // The pools must exist before the pictures are requested, since fillPools only adds to pools
    // it finds. The gauge of each kind is made in the same loop from the same data.
    for (const auto& [kind, data] : slotData) {
        slotPool.insertData(kind, new SlotEntityPool(data->tableSlot));
        SI_GameCommandProcess::addGameCommand(new CP_SlotGuageControl(CP_SlotGuageControl::kindOf(kind), *data));
    }
    requestPictures(&SlotData::tableSlot, &CP_SlotTableControl::reciverSlotTableResource);
}

void CP_SlotTableControl::reciverSlotTableResource(void*, void* message)
{
    fillPools(message, slotPool);
    // The effect pictures are requested only now, so the two batches never load side by side and
    // the last answer marks the end of loading.
    requesSlotEffectResource();
}

void CP_SlotTableControl::requesSlotEffectResource()
{
    for (const auto& [kind, data] : slotData) {
        effectPool.insertData(kind, new SlotEntityPool(data->effect));
    }
    requestPictures(&SlotData::effect, &CP_SlotTableControl::reciverSlotEffectResource);
}

void CP_SlotTableControl::reciverSlotEffectResource(void*, void* message)
{
    fillPools(message, effectPool);
    // Both picture sets are in. The callback is cleared after it has run, so it runs at most once
    // and destroySlotTableControl finds nothing left to drop.
    if (getFunctor() != nullptr) {
        registryExcute();
        setFunctor(nullptr);
    }
}

int CP_SlotTableControl::getSlotType(const std::string& name) const
{
    return SlotData::slotTypeOfName(slotData, name);
}

Entity* CP_SlotTableControl::slotEntityPop()
{
    // Every kind equally likely, whatever the board holds.
    return slotEntityPop(static_cast<int>(InternalDataPool::drawRandom() % kSlotBlockTypeCount) + 1);
}

Entity* CP_SlotTableControl::slotEntityPop(int kind)
{
    return popFrom(slotPool, kind);
}

Entity* CP_SlotTableControl::effectEntityPop(int kind)
{
    return popFrom(effectPool, kind);
}

// Returns null for a kind without a pool. Otherwise the entity is put on the board node, if there
// is one.
Entity* CP_SlotTableControl::popFrom(MapWrap<int, SlotEntityPool>& pools, int kind)
{
    SlotEntityPool* pool = pools.getData(kind);
    if (pool == nullptr) {
        return nullptr;
    }
    Entity* entity = pool->pop();
    // A pooled entity may come back shrunk, faded, tinted or hidden from its last use, so the
    // whole look is reset before it is shown again.
    entity->setScale(1.0f);
    entity->setOpacity(255);
    entity->setColor(gfx::Color3B::WHITE);
    entity->setVisible(true);
    if (boardNode != nullptr) {
        boardNode->addChild(entity);
    }
    return entity;
}

void CP_SlotTableControl::slotEntitypush(Entity* entity)
{
    pushTo(slotPool, entity);
}

void CP_SlotTableControl::effectEntitypush(Entity* entity)
{
    pushTo(effectPool, entity);
}

void CP_SlotTableControl::pushTo(MapWrap<int, SlotEntityPool>& pools, Entity* entity)
{
    if (entity == nullptr) {
        return;
    }
    // The pool is found by the entity's name, so callers need not remember which kind they popped.
    if (SlotEntityPool* pool = pools.getData(getSlotType(entity->getEntityName()))) {
        pool->push(entity);
        return;
    }
    // Not a picture of the board: let it go.
    entity->stopAllActions();
    entity->removeFromParent(false);
    // The reference goes last, because the entity may not outlive it.
    entity->dropReference();
}

CP_RowSlotLineControl* CP_SlotTableControl::getRowSlotLine(int row) const
{
    return rowLines.getData(row);
}

CP_ColSlotLineControl* CP_SlotTableControl::getColSlotLine(int column) const
{
    return colLines.getData(column);
}

CP_SlotControl* CP_SlotTableControl::getSlot(int column, int row) const
{
    // The row is looked up first, then the column within it. A row outside the board, or a board
    // that is not built yet, gives null, and callers rely on that instead of checking the range.
    const auto* line = slots.getData(row);
    return line != nullptr ? line->getData(column) : nullptr;
}

void CP_SlotTableControl::takeTableResource(SI_SlotTalbeResource* resource)
{
    uiOwner = resource->uiOwner;
    boardNode = resource->boardNode;
    guageBars = resource->guageBars;
    timeUpNode = resource->timeUpNode;
    if (timeUpNode != nullptr) {
        // The resting place is read before any animation moves the sign. requestStartTimeUp starts
        // from an offset to it, and requestFinishTimeUp returns to it.
        timeUpRest = timeUpNode->getPosition();
    }
    if (boardNode == nullptr) {
        return;
    }
    // The offset is passed on in whole units; a board at x 12.7 gives its slots 12. createslot
    // converts in the same way, so slots get the same offset whichever message came first.
    const int x = static_cast<int>(boardNode->getPosition().x);
    const int y = static_cast<int>(boardNode->getPosition().y);
    for (auto* line : slots) {
        for (CP_SlotControl* slot : *line) {
            slot->setBGPos(x, y);
        }
    }
}

void CP_SlotTableControl::requestFill()
{
    // Filling starts by opening the slot in row 0 of every column. The null test covers a board
    // that has not been built.
    for (int column = 0; column < kSlotColumns; ++column) {
        if (CP_SlotControl* slot = getSlot(column, 0)) {
            slot->slotOpen(nullptr);
        }
    }
    clearStopReplies();
}

void CP_SlotTableControl::requestRoundStart()
{
    clearStopReplies();
    // Allows one new report for this round; reciverSlotStopCheck sets the flag again once the
    // board has come to rest.
    stopReported = false;
    ++stopCheckSerial;   // a rest check of the last round no longer counts
}

void CP_SlotTableControl::requestRoundFinish()
{
    clearStopReplies();
    requestSlotStopCheck();
    requestStartTimeUp();
}

// The one place that decides what fades with the board: the board node and those gauge bars that
// exist. Both fade directions use it, so whatever is faded out is also faded in again.
template <typename Visit>
void CP_SlotTableControl::eachFadedNode(Visit visit)
{
    if (boardNode != nullptr) {
        visit(boardNode.get());
    }
    for (const gfx::RefPtr<gfx::Sprite>& bar : guageBars) {
        if (bar != nullptr) {
            visit(bar.get());
        }
    }
}

void CP_SlotTableControl::tableFadeIn()
{
    eachFadedNode([](gfx::Node* node) {
        // An earlier fade may still be running. Without the stop, two actions would set the
        // opacity of the same node in each frame.
        node->stopAllActions();
        node->runAction(gfx::FadeIn::create(kFadeSeconds));
    });
}

void CP_SlotTableControl::tableFadeOut()
{
    eachFadedNode([](gfx::Node* node) {
        node->stopAllActions();
        node->runAction(gfx::FadeOut::create(kFadeSeconds));
    });
}

void CP_SlotTableControl::requestRoundReady()
{
    // The slots are faded by their own calls, next to the board node and the bars that tableFadeIn
    // covers. requestBattleReady mirrors both steps for the fade out.
    for (auto* line : slots) {
        for (CP_SlotControl* slot : *line) {
            slot->slotFadeIn();
        }
    }
    tableFadeIn();
}

void CP_SlotTableControl::requestBattleReady()
{
    for (auto* line : slots) {
        for (CP_SlotControl* slot : *line) {
            slot->slotFadeOut();
        }
    }
    tableFadeOut();
}

void CP_SlotTableControl::requestStartTimeUp()
{
    if (timeUpNode == nullptr) {
        return;
    }
    // Starts from a fixed state even if the sign is still moving. With a resting height of 200 it
    // begins at 230, fully transparent, reaches 200 after 0.5 seconds and is fully visible after
    // 0.7.
    timeUpNode->stopAllActions();
    timeUpNode->setVisible(true);
    timeUpNode->setOpacity(0);
    timeUpNode->setPosition(gfx::Point(timeUpRest.x, timeUpRest.y + kTimeUpRise));
    timeUpNode->runAction(gfx::Spawn::create(
        {gfx::MoveTo::create(kTimeUpMoveSeconds, timeUpRest), gfx::FadeIn::create(kTimeUpFadeSeconds)}));
}

void CP_SlotTableControl::requestFinishTimeUp()
{
    if (timeUpNode == nullptr) {
        return;
    }
    timeUpNode->stopAllActions();
    // A sign stopped halfway would otherwise stay between its start and its resting place.
    timeUpNode->setPosition(timeUpRest);
    timeUpNode->setOpacity(0);
    timeUpNode->setVisible(false);
}

// Puts one question to each rest-check target, every one with a delay of a second, so a board that
// keeps moving is polled and not asked in every frame. The new serial makes answers to earlier
// questions stale.
void CP_SlotTableControl::requestSlotStopCheck()
{
    ++stopCheckSerial;
    for (const int target : kStopTargetKinds) {
        auto* question = new SI_SlotStopCheck(getRegisterID());
        question->commandKind = target;
        question->delayTime = kStopCheckDelay;
        // The serial rides as the callback's first argument, so an answer of an older round is known.
        RegistryExcute::resetCallFuctor(
            RegistryCallFunctor::createFunctor(this, reinterpret_cast<void*>(static_cast<std::intptr_t>(stopCheckSerial)),
                                               nullptr, &CP_SlotTableControl::reciverSlotStopCheck),
            question);
        GameCommandPool::sendSubjectInfo(question);
    }
    clearStopReplies();
}

void CP_SlotTableControl::reciverSlotStopCheck(void* requester, void* message)
{
    // Suppose series 7 is out and one target answers that it still moves: series 8 starts, and the
    // remaining answers of 7 end here. Without this test each moving target would start a series
    // of its own, and old answers would mix with new ones.
    if (reinterpret_cast<std::intptr_t>(requester) != stopCheckSerial) {
        return;
    }
    auto* answer = messageCast<SI_SlotStopCheck>(message);
    for (int target = 0; target < kStopTargetCount; ++target) {
        // The answer still carries the kind it was addressed to, which gives its place in the
        // replies.
        if (kStopTargetKinds[target] == answer->commandKind) {
            stopReplies[static_cast<std::size_t>(target)] = answer->stopped;
        }
    }
    // One moving target voids the whole series, including the targets that have already stopped,
    // because its movement can set them going again.
    if (!answer->stopped) {
        requestSlotStopCheck();
        return;
    }
    // Goes on only when every target of this series has answered that it stopped; until then each
    // answer just fills its place.
    for (const bool stopped : stopReplies) {
        if (!stopped) {
            return;
        }
    }
    // Keeps the report to one per round, even if a later series finds the board at rest again.
    if (stopReported) {
        return;
    }
    // The flag is set before the codes go out, so anything they trigger already sees the report as
    // made. The battle centre is told first, then the slots, and the sign is hidden last.
    stopReported = true;
    sendCode(eSlotCode_BoardStopped, kBattleCenterKind);
    sendCode(eSlotCode_BoardStopped, CP_SlotControl::kKind);
    requestFinishTimeUp();
}

// `commandKind` names the process kind the code is meant for, so the same code can go to the
// battle centre and to the slots in separate messages.
void CP_SlotTableControl::sendCode(int code, int commandKind)
{
    auto* command = new SI_CommandProcess(code, getRegisterID());
    command->commandKind = commandKind;
    GameCommandPool::sendSubjectInfo(command);
}

void CP_SlotTableControl::clearStopReplies()
{
    stopReplies.fill(false);
}

} // namespace qv
