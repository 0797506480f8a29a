/*
 * Plays the removal of blocks and sends their points to the gauges. `deleteSlot` takes the block
 * over from its slot and reports the cell empty at once, while flash, fade and a light flying to
 * the gauge run on as actions whose callbacks move things along. The maps `blocks`, `flashes`,
 * `lights` and `marks` record what is out and where it has to go back; a callback whose entity is
 * not recorded does nothing. Multipliers arrive separately, are kept by entity id and are spent
 * when the points are sent.
 */
#include "Scene/Stage/Board/CP_SlotDeleteActionControl.h"

#include "Data/Pool/InternalDataPool.h"
#include "Engine/Actions/CallFunc.h"
#include "Engine/Actions/DelayTime.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/Repeat.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Actions/Spawn.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Scene/Stage/Board/CP_SlotControl.h"
#include "Scene/Stage/Board/CP_SlotTableControl.h"
#include "Scene/Stage/Board/SI_SendSlotMultiType.h"
#include "Scene/Stage/Board/SI_SlotControlState.h"
#include "Scene/Stage/Board/SI_SlotDeleteActionInfo.h"
#include "Scene/Stage/Board/SI_SlotStopCheck.h"
#include "Scene/Stage/Board/SI_SlotTalbeResource.h"
#include "Scene/Stage/Board/SI_SlotToGuageControl.h"
#include "Scene/Stage/Board/SlotPictureRequest.h"
#include "Scene/Stage/Board/SlotTableGeometry.h"
#include "Scene/Stage/Board/eSlotBlockType.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace qv {

namespace {

constexpr float kFlashScale = 1.3f;
constexpr float kLightStartScale = 3.0f;
// The speed lies between 240 and 539, and the resulting time is cut to 0.7 of its value. A
// distance of 300 therefore takes from 300 / 539 * 0.7, about 0.39 s, up to 300 / 240 * 0.7 =
// 0.875 s.
constexpr long kLightSpeedSpread = 300;   // points per second added at random to the slowest
constexpr float kLightSpeedLeast = 240.0f;
constexpr float kLightFlightShare = 0.7f;
constexpr std::uint8_t kMarkStartOpacity = 25;
constexpr float kMarkStartScale = 3.0f;
constexpr float kMarkGrowSeconds = 0.3f;
constexpr float kShakeStepSeconds = 0.05f;
// Each round has five steps of 0.05 s, so two rounds last 0.5 s, as long as the glow. With 0.3 s
// of growing before it, a mark is shown for 0.8 s.
constexpr unsigned kShakeRounds = 2;
constexpr float kGlowSeconds = 0.5f;
constexpr float kGlowEndScale = 3.0f;

const char* pictureOf(CP_SlotDeleteActionControl::PoolType type)
{
    switch (type) {
    case CP_SlotDeleteActionControl::kLightPool:
        return "bright.png";
    case CP_SlotDeleteActionControl::kDoubleMarkPool:
        return "x2.png";
    case CP_SlotDeleteActionControl::kTripleMarkPool:
        return "x3.png";
    case CP_SlotDeleteActionControl::kDoubleGlowPool:
        return "x2_fx.png";
    default:
        return "x3_fx.png";
    }
}

bool isAdditive(CP_SlotDeleteActionControl::PoolType type)
{
    return type == CP_SlotDeleteActionControl::kLightPool || type == CP_SlotDeleteActionControl::kDoubleGlowPool ||
           type == CP_SlotDeleteActionControl::kTripleGlowPool;
}


// Takes `entity` off its parent and out of its actions, looking as a fresh one.
void reset(Entity* entity)
{
    entity->stopAllActions();
    entity->removeFromParent(false);
    entity->setScale(1.0f);
    entity->setOpacity(255);
}

} // namespace

CP_SlotDeleteActionControl::CP_SlotDeleteActionControl(CP_SlotTableControl* table, float effectTime, int poolSize)
    : CP_SlotActionControl(table, eSlotAction_Delete),
      effectTime(effectTime),
      poolSize(poolSize),
      pools{SlotEntityPool(pictureOf(kLightPool)), SlotEntityPool(pictureOf(kDoubleMarkPool)),
            SlotEntityPool(pictureOf(kTripleMarkPool)), SlotEntityPool(pictureOf(kDoubleGlowPool)),
            SlotEntityPool(pictureOf(kTripleGlowPool))}
{
}

CP_SlotDeleteActionControl::~CP_SlotDeleteActionControl()
{
    // Whatever is still out holds a pool's reference (a process that ends without its exit, at a
    // scene change); the pools let go of their own.
    for (MapWrap<int, Entity, BorrowedItem<Entity>>* playing : {&blocks, &flashes}) {
        while (Entity* entity = playing->pop()) {
            reset(entity);
            entity->dropReference();
        }
    }
    for (auto& [light, flight] : lights) {
        reset(light);
        light->dropReference();
    }
    for (auto& [mark, pool] : marks) {
        reset(mark);
        mark->dropReference();
    }
}

void CP_SlotDeleteActionControl::enterCommandSource()
{
    // The pictures must be requested in PoolType order with the same count each, because
    // `reciverEntity` works out the pool from the position in the batch.
    requestSlotPictures(this,
                        {{pictureOf(kLightPool), poolSize},
                         {pictureOf(kDoubleMarkPool), poolSize},
                         {pictureOf(kTripleMarkPool), poolSize},
                         {pictureOf(kDoubleGlowPool), poolSize},
                         {pictureOf(kTripleGlowPool), poolSize}},
                        &CP_SlotDeleteActionControl::reciverEntity);
}

void CP_SlotDeleteActionControl::reciverEntity(void*, void* message)
{
    auto* batch = messageCast<SI_NormalEntityLoaderContain>(message);
    for (int key = 0; key < batch->getSourceCount(); ++key) {
        Entity* entity = batch->takeResult(key);
        // A picture that failed to load leaves its pool one short; the key still advances, so the
        // entities after it reach the right pool.
        if (entity == nullptr) {
            continue;
        }
        // With a pool size of 10, keys 0 to 9 belong to the first picture requested, and key 23
        // gives 23 / 10 = 2, the third.
        const auto type = PoolType(key / poolSize);
        if (isAdditive(type)) {
            entity->setBlendFunc(gfx::BlendMode::Additive);
        }
        entity->setZOrder(type == kDoubleMarkPool || type == kTripleMarkPool ? kMarkZOrder : type == kLightPool ? 0 : kGlowZOrder);
        pools[type].addEntity(entity);
    }
}

void CP_SlotDeleteActionControl::exitCommandSource()
{
    // Entities still on show have to be back in their pools before the pools are released.
    stopAnimations();
    std::vector<SlotEntityPool*> all;
    for (SlotEntityPool& pool : pools) {
        all.push_back(&pool);
    }
    SlotEntityPool::releaseAll(all, getRegisterID());
}

void CP_SlotDeleteActionControl::cancelCommand()
{
    stopAnimations();
}

void CP_SlotDeleteActionControl::stopAnimations()
{
    // Popping until null empties each map. Blocks and flashes come from two different pools of the
    // table, so the map they were in decides where they return.
    for (MapWrap<int, Entity, BorrowedItem<Entity>>* playing : {&blocks, &flashes}) {
        while (Entity* entity = playing->pop()) {
            entity->stopAllActions();
            if (playing == &blocks) {
                table->slotEntitypush(entity);
            } else {
                table->effectEntitypush(entity);
            }
        }
    }
    removedTypes.clear();
    // Lights withdrawn in flight send no points, since those are sent on arrival.
    for (auto& [light, flight] : lights) {
        pools[kLightPool].push(light);
    }
    lights.clear();
    for (auto& [mark, pool] : marks) {
        pool->push(mark);
    }
    marks.clear();
    // The blocks are back in the table's pools: their marks must not follow them.
    doubleIDs.clear();
    tripleIDs.clear();
}

void CP_SlotDeleteActionControl::subjectDispatch(SubjectInfo* info)
{
    if (info->kind != SI_CommandProcess::kKind) {
        return;
    }
    auto* command = messageCast<SI_CommandProcess>(info);
    switch (command->code) {
    case SI_SlotDeleteActionInfo::kCode:
        takeDeleteRequest(messageCast<SI_SlotDeleteActionInfo>(*command));
        break;
    case SI_SendSlotMultiType::kCode:
        command->successMsg();
        requestMultiType(messageCast<SI_SendSlotMultiType>(*command));
        break;
    case SI_SlotTalbeResource::kCode:
        takeTableResource(messageCast<SI_SlotTalbeResource>(*command));
        break;
    case SI_SlotStopCheck::kCode:
        if (!isAtRest()) {
            messageCast<SI_SlotStopCheck>(*command).reportBusy();
        }
        break;
    default:
        break;
    }
}

void CP_SlotDeleteActionControl::takeDeleteRequest(SI_SlotDeleteActionInfo& request)
{
    request.successMsg();
    deleteSlot(request.slot);
}

void CP_SlotDeleteActionControl::takeTableResource(const SI_SlotTalbeResource& resource)
{
    for (int kind = eSlotBlock_Attack; kind <= eSlotBlock_Skill; ++kind) {
        // Block kinds start at 1 and the array at 0, hence the shift, which `getGuageAnchor`
        // repeats after checking the range.
        guageAnchors[static_cast<std::size_t>(kind - 1)].reset(resource.getGuageAnchor(kind));
    }
}

void CP_SlotDeleteActionControl::actionFinish()
{
    registryExcute();
}

bool CP_SlotDeleteActionControl::isAtRest() const
{
    // The maps show what is still being animated, and the pools are asked as well for anything not
    // yet returned. The table's stop check gets a busy report until both agree.
    if (!blocks.empty() || !flashes.empty() || !lights.empty() || !marks.empty()) {
        return false;
    }
    for (const SlotEntityPool& pool : pools) {
        if (!pool.isAllBack()) {
            return false;
        }
    }
    return true;
}

gfx::Node* CP_SlotDeleteActionControl::getGuageAnchor(int blockType) const
{
    return isSlotBlockType(blockType) ? guageAnchors[static_cast<std::size_t>(blockType - 1)].get() : nullptr;
}

void CP_SlotDeleteActionControl::deleteSlot(CP_SlotControl* slot)
{
    if (slot == nullptr) {
        return;
    }
    // A slot without a block skips the effects but still gets eSlot_DeleteEnd below; without it
    // the cell would remain in eSlot_Delete.
    if (Entity* block = slot->getSlotEntity()) {
        const int blockType = slot->getSlotEntityType();
        // The flash is optional: when the pool gives none, the block is removed without it.
        if (Entity* flash = table->effectEntityPop(blockType)) {
            flash->setPosition(block->getPosition());
            flash->runAction(gfx::Spawn::create(
                {gfx::Sequence::create({gfx::ScaleBy::create(effectTime, kFlashScale),
                                        gfx::CallFunc::create(this, &CP_SlotDeleteActionControl::reciverFlashEnd)}),
                 gfx::FadeOut::create(effectTime)}));
            flashes.insertData(flash->getEntityID(), flash);
        }
        block->stopAllActions();
        // The light is launched first, then the block fades for `effectTime` and lingers before
        // `reciverBlockEnd` returns it. The points do not wait for this sequence, as the light
        // travels on its own.
        block->runAction(gfx::Sequence::create({gfx::CallFunc::create(this, &CP_SlotDeleteActionControl::reciverLaunchLight),
                                                gfx::FadeOut::create(effectTime), gfx::DelayTime::create(kBlockLinger),
                                                gfx::CallFunc::create(this, &CP_SlotDeleteActionControl::reciverBlockEnd)}));
        blocks.insertData(block->getEntityID(), block);
        // The kind is kept here because the slot, through which it is looked up, loses the block
        // on the next line. Without this entry `reciverLaunchLight` would send neither light nor
        // points.
        removedTypes[block] = blockType;
        // From here on `blocks` stands for the borrowed block; clearing the slot keeps it from
        // returning the same block a second time.
        slot->setSlotEntity(nullptr);
    }
    // The cell is empty from now on: the column above may start to fall at once.
    SI_SlotControlState::sendState(slot, eSlot_DeleteEnd, getRegisterID());
}

void CP_SlotDeleteActionControl::reciverLaunchLight(gfx::Node* node)
{
    auto found = removedTypes.find(static_cast<Entity*>(node));
    if (found == removedTypes.end()) {
        return;
    }
    Entity* block = found->first;
    const int blockType = found->second;
    gfx::Node* anchor = getGuageAnchor(blockType);
    if (anchor == nullptr) {
        // Nowhere to show the light: the gauge still gets its points.
        SI_SlotToGuageControl::sendGuage(blockType, 1, takeMultiplier(block->getEntityID()), getRegisterID());
        return;
    }
    Entity* light = pools[kLightPool].pop();
    reset(light);
    light->setOpacity(0);
    const float half = kSlotSize * 0.5f;
    // The block's origin is carried through world space into the anchor's space, because the light
    // becomes a child of the anchor. Half a slot is then added to start from the block's centre.
    const gfx::Point corner = anchor->convertToNodeSpace(block->convertToWorldSpace(gfx::Point(0, 0)));
    const gfx::Point start(corner.x + half, corner.y + half);
    light->setPosition(start);
    light->setScale(kLightStartScale);
    anchor->addChild(light);
    // The target is the anchor's origin, so the distance is the length of the start vector: (180,
    // 240) gives 300.
    const float distance = std::sqrt(start.x * start.x + start.y * start.y);
    const float flight = distance / (static_cast<float>(InternalDataPool::drawRandom() % kLightSpeedSpread) + kLightSpeedLeast) * kLightFlightShare;
    light->runAction(gfx::Sequence::create({gfx::FadeIn::create(effectTime), gfx::MoveTo::create(flight, gfx::Point(0, 0)),
                                            gfx::CallFunc::create(this, &CP_SlotDeleteActionControl::reciverLightArrive)}));
    // Runs beside the sequence above and lasts as long as its fade and flight together, so the
    // light reaches normal size just as it lands.
    light->runAction(gfx::ScaleTo::create(flight + effectTime, 1.0f));
    // The id is copied because the block may be back in its pool, or in use again, before the
    // light arrives.
    lights[light] = Flight{blockType, block->getEntityID()};
}

void CP_SlotDeleteActionControl::reciverLightArrive(gfx::Node* node)
{
    auto found = lights.find(static_cast<Entity*>(node));
    if (found == lights.end()) {
        return;
    }
    Entity* light = found->first;
    // Copied by value, since erasing the entry on the next line destroys the original.
    const Flight flight = found->second;
    lights.erase(found);
    SI_SlotToGuageControl::sendGuage(flight.blockType, 1, takeMultiplier(flight.entityID), getRegisterID());
    reset(light);
    light->setOpacity(0);
    pools[kLightPool].push(light);
}

int CP_SlotDeleteActionControl::takeMultiplier(int entityID)
{
    // A block marked both ways counts double, and loses both marks: the block goes back to the
    // pool and comes again as a new block, which must not count triple when it goes.
    const bool marksDouble = doubleIDs.erase(entityID) > 0;
    const bool marksTriple = tripleIDs.erase(entityID) > 0;
    return marksDouble ? 2 : marksTriple ? 3 : 1;
}

void CP_SlotDeleteActionControl::reciverBlockEnd(gfx::Node* node)
{
    auto* block = static_cast<Entity*>(node);
    // Guards against a callback for a block that `stopAnimations` has already handed back, or
    // whose id now belongs to another entry.
    if (blocks.getData(block->getEntityID()) != block) {
        return;
    }
    // Dropped from the list before the push, so the block is not returned again by
    // `stopAnimations`. The list does not own it, so the entity itself survives.
    blocks.deleteContain(block->getEntityID());
    removedTypes.erase(block);
    table->slotEntitypush(block);
}

void CP_SlotDeleteActionControl::reciverFlashEnd(gfx::Node* node)
{
    auto* flash = static_cast<Entity*>(node);
    // The same guard as for blocks: a flash that is no longer listed has been returned already.
    if (flashes.getData(flash->getEntityID()) != flash) {
        return;
    }
    flashes.deleteContain(flash->getEntityID());
    table->effectEntitypush(flash);
}

void CP_SlotDeleteActionControl::requestMultiType(const SI_SendSlotMultiType& multi)
{
    const bool triple = multi.multipleType == SI_SendSlotMultiType::kTriple;
    // A message with any other type is ignored, so no ids are marked.
    if (!triple && multi.multipleType != SI_SendSlotMultiType::kDouble) {
        return;
    }
    std::set<int>& marked = triple ? tripleIDs : doubleIDs;
    // Walk the blocks in entity id order, so every run shows its marks in the same order.
    std::map<int, Entity*> byID;
    for (Entity* block : multi.entities) {
        if (block != nullptr) {
            byID[block->getEntityID()] = block;
        }
    }
    for (const auto& [entityID, block] : byID) {
        // `insert` reports whether the id is new to this set, so a block named again in a later
        // message gets no second mark of the same type. Double and triple are separate sets, and a
        // block may show one of each.
        if (marked.insert(entityID).second) {
            showMark(block, triple ? kTripleMarkPool : kDoubleMarkPool);
        }
    }
}

void CP_SlotDeleteActionControl::showMark(Entity* block, PoolType markPool)
{
    gfx::Node* parent = block->getParent();
    // A block that is off the board shows no mark, but its id was stored before this call and its
    // points are still multiplied.
    if (parent == nullptr) {
        return;
    }
    Entity* mark = pools[markPool].pop();
    reset(mark);
    const gfx::Point rest = block->getPosition();
    mark->setPosition(rest);
    mark->setScale(kMarkStartScale);
    mark->setOpacity(kMarkStartOpacity);
    // The mark is added beside the block and not under it, so it does not fade or vanish along
    // with the block.
    parent->addChild(mark, kMarkZOrder);
    std::vector<gfx::FiniteTimeAction*> shake;
    // The rises are measured from the resting place and not from the previous step, and the last
    // one is 0, so the second round starts where the first did and the mark ends in place.
    for (const float rise : {4.0f, -4.0f, 2.0f, -2.0f, 0.0f}) {
        shake.push_back(gfx::MoveTo::create(kShakeStepSeconds, gfx::Point(rest.x, rest.y + rise)));
    }
    mark->runAction(gfx::Sequence::create(
        {gfx::Spawn::create({gfx::FadeIn::create(kMarkGrowSeconds), gfx::ScaleTo::create(kMarkGrowSeconds, 1.0f)}),
         gfx::CallFunc::create(this, &CP_SlotDeleteActionControl::reciverGlowStart),
         gfx::Repeat::create(gfx::Sequence::create(shake), kShakeRounds),
         gfx::CallFunc::create(this, &CP_SlotDeleteActionControl::reciverMarkEnd)}));
    // Remembering the pool with the mark lets `reciverMarkEnd` return marks and glows of both
    // types without telling them apart.
    marks[mark] = &pools[markPool];
}

void CP_SlotDeleteActionControl::reciverGlowStart(gfx::Node* node)
{
    auto found = marks.find(static_cast<Entity*>(node));
    if (found == marks.end() || node->getParent() == nullptr) {
        return;
    }
    // The pool a mark came from tells its type, since the entity itself is not asked for it.
    const PoolType glowPool = found->second == &pools[kTripleMarkPool] ? kTripleGlowPool : kDoubleGlowPool;
    Entity* glow = pools[glowPool].pop();
    reset(glow);
    glow->setPosition(node->getPosition());
    // The glow joins the mark's parent at its own z order and plays while the mark goes on
    // shaking.
    node->getParent()->addChild(glow, kGlowZOrder);
    glow->runAction(gfx::Sequence::create(
        {gfx::Spawn::create({gfx::FadeOut::create(kGlowSeconds), gfx::ScaleTo::create(kGlowSeconds, kGlowEndScale)}),
         gfx::CallFunc::create(this, &CP_SlotDeleteActionControl::reciverMarkEnd)}));
    // This insertion may invalidate `found`, so the iterator must not be used after it.
    marks[glow] = &pools[glowPool];
}

void CP_SlotDeleteActionControl::reciverMarkEnd(gfx::Node* node)
{
    auto found = marks.find(static_cast<Entity*>(node));
    if (found == marks.end()) {
        return;
    }
    Entity* mark = found->first;
    SlotEntityPool* pool = found->second;
    // Entity and pool were copied out first because the entry is gone after this; erasing it
    // before the push keeps `stopAnimations` from returning the entity again.
    marks.erase(found);
    reset(mark);
    pool->push(mark);
}

} // namespace qv
