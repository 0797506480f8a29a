/*
 * Takes the steps between battles as a small state machine. Each beforeFrame call either follows
 * up the last touch, while something is awaited, or looks over the shown screens for a new goal. A
 * purchase goes from touch through Question to HeartRefill or LevelUp; an item goes from a tap on
 * its icon through EquipPopup to Equipped. awaitOutcome moves these states on and counts a success
 * only when the game's record or screen shows it. Frames have to run between calls, or the awaited
 * outcome cannot appear.
 */
#include "Host/Headless/MetaPlayer.h"

#include "Host/Headless/GameRecords.h"
#include "Host/Headless/ScreenTouch.h"

#include "Data/Pool/DataTextFormat.h"
#include "Data/Records/AvataDataInfo.h"
#include "Data/Records/InvenDataInfo.h"
#include "Data/Tables/ItemInfo.h"
#include "Engine/Backend/HeadlessBackend.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Campaign/Resource/CampaignCharSelectUI.h"
#include "Scene/Campaign/Resource/EquipInfo.h"
#include "Scene/Campaign/Resource/EquipUI.h"
#include "Scene/Global/Resource/HeartUI.h"
#include "Scene/Global/Resource/MessageBoxAlter.h"
#include "Scene/MainMenu/Resource/MainUI.h"

namespace qv {

namespace {

// False when there is no player record, so nothing is bought while no game runs.
bool outOfHearts()
{
    const GameInfomation* player = playerRecord();
    return player != nullptr && player->getHeartCount() < 1;
}

int cubes()
{
    const GameInfomation* player = playerRecord();
    return player != nullptr ? player->getCube() : 0;
}

} // namespace

MetaPlayer::MetaPlayer(gfx::HeadlessBackend& backend, Policy policy) : backend(backend), policy(policy) {}

MetaPlayer::Step MetaPlayer::beforeFrame()
{
    if (awaiting != Awaiting::Nothing) {
        return awaitOutcome();
    }
    // The first screen that wants a step gets it, and the others are not looked at in this call.
    if (const Step step = onHeartShop(); step != Step::None) {
        return step;
    }
    if (const Step step = onMainMenu(); step != Step::None) {
        return step;
    }
    return onCharacterScreen();
}

MetaPlayer::Step MetaPlayer::touch(int screenID, const std::string& member, Awaiting next, std::string asked)
{
    // A missing member changes no state, so the same step can be tried again at the next call.
    if (!tapScreenMember(backend, screenID, member)) {
        return Step::None;
    }
    question = std::move(asked);
    // With a question, the box comes first and `next` is kept in afterQuestion until yes is
    // tapped. With neither a question nor an outcome to await, as for an exit, the next call looks
    // at the screens afresh.
    awaiting = question.empty() ? next : Awaiting::Question;
    afterQuestion = next;
    return Step::Touched;
}

MetaPlayer::Step MetaPlayer::awaitOutcome()
{
    switch (awaiting) {
    case Awaiting::Question:
        if (auto* box = findReadyScreen<MessageBoxAlter>(MessageBoxAlter::kScreenID)) {
            // The text is the only sign that the box belongs to this player's touch. Any other box
            // is left unanswered and the wait is dropped.
            if (box->getMessage() != question) {
                awaiting = Awaiting::Nothing;   // someone else's question (the star-cube offer)
                return Step::None;
            }
            tapScreenMember(backend, MessageBoxAlter::kScreenID, "yes:");
            awaiting = afterQuestion;
            return Step::Touched;
        }
        return Step::Waiting;
    case Awaiting::HeartRefill:
        // The shop closes itself once the record has the answer.
        if (findShownScreen(HeartUI::kScreenID) != nullptr) {
            return Step::Waiting;
        }
        // Still no heart after the shop has closed means the refill did not happen. The cube count
        // is remembered so that onMainMenu does not reopen the shop with the same sum.
        if (outOfHearts()) {
            cubesWhenRefused = cubes();
        } else {
            ++tally.heartRefills;
        }
        break;
    case Awaiting::EquipPopup:
        if (findReadyScreen<EquipUI>(EquipUI::kScreenID) == nullptr) {
            return Step::Waiting;
        }
        // Returns directly: touch has just set Equipped, which the reset after the switch would
        // wipe out.
        return touch(EquipUI::kScreenID, "equip:", Awaiting::Equipped);
    case Awaiting::Equipped: {
        // Worn once the item table's answer has taken the icon off the free ones.
        const auto* screen = findReadyScreen<CampaignCharSelectUI>(CampaignCharSelectUI::kScreenID);
        if (screen == nullptr || screen->getFreeIcons().count(awaitedItem) != 0) {
            return Step::Waiting;
        }
        ++tally.itemsWorn;
        break;
    }
    case Awaiting::LevelUp: {
        const auto* screen = findReadyScreen<CampaignCharSelectUI>(CampaignCharSelectUI::kScreenID);
        const AvataDataInfo* character = screen != nullptr ? screen->getSelected() : nullptr;
        // The level must rise on the very character that was touched, and its effect must be over:
        // from levelBefore 4, level 5 or more counts.
        if (character == nullptr || screen->isLevelUpRunning() || character->name != grownCharacter ||
            character->level <= levelBefore) {
            return Step::Waiting;
        }
        ++tally.levelUps;
        break;
    }
    case Awaiting::Nothing:
        break;
    }
    awaiting = Awaiting::Nothing;
    return Step::Waiting;   // the outcome has shown; the next step is taken before the next frame
}

MetaPlayer::Step MetaPlayer::onHeartShop()
{
    const auto* shop = findReadyScreen<HeartUI>(HeartUI::kScreenID);
    if (shop == nullptr) {
        return Step::None;
    }
    const bool wanted = policy.buyHearts && outOfHearts();
    if (wanted) {
        // Learnt even when the refill cannot be bought, so onMainMenu can compare prices without
        // opening the shop again.
        refillPrice = shop->getRefillPrice();
        if (!shop->areHeartsFull() && shop->getCubes() >= shop->getRefillPrice()) {
            // Built from the same text and price as the expected box, because awaitOutcome
            // compares the whole message.
            return touch(HeartUI::kScreenID, "buy:", Awaiting::HeartRefill,
                         formatDataText(InternalDataPool::localizedText("MSG_3"), {shop->getRefillPrice()}));
        }
        // With a price of 30 and 20 cubes, 20 is remembered and the shop closed. The main menu
        // then leaves the shop alone while the cubes are 20 or below 30.
        cubesWhenRefused = cubes();
    }
    return touch(HeartUI::kScreenID, "exit:", Awaiting::Nothing);
}

MetaPlayer::Step MetaPlayer::onMainMenu()
{
    // Cheap checks on policy and hearts come before the search for the screen.
    if (!policy.buyHearts || !outOfHearts() || findReadyScreen<MainUI>(MainUI::kScreenID) == nullptr) {
        return Step::None;
    }
    const int held = cubes();
    if (held == cubesWhenRefused || (refillPrice && held < *refillPrice)) {
        return Step::None;   // the shop would refuse: wait for the next heart
    }
    return touch(MainUI::kScreenID, "heart:", Awaiting::Nothing);
}

MetaPlayer::Step MetaPlayer::onCharacterScreen()
{
    if (!policy.grow) {
        return Step::None;
    }
    if (findReadyScreen<EquipUI>(EquipUI::kScreenID) != nullptr) {
        return touch(EquipUI::kScreenID, "exit:", Awaiting::Nothing);   // not opened by this player
    }
    const auto* screen = findReadyScreen<CampaignCharSelectUI>(CampaignCharSelectUI::kScreenID);
    const ItemInfo* items = gameTable<ItemInfo>(eInternalData_ItemInfo);
    const GameInfomation* player = playerRecord();
    const AvataDataInfo* character = screen != nullptr ? screen->getSelected() : nullptr;
    // While a level-up runs the character is still changing, so neither items nor price are judged
    // yet.
    if (character == nullptr || screen->isLevelUpRunning() || items == nullptr || player == nullptr) {
        return Step::None;
    }

    // The best free item the character may wear, better than what it wears in that slot; the
    // icons go by inventory number, so the first of equals is kept.
    const EquipInfo* worn = screen->getEquipInfo(character->name);
    // One best item is sought over both slots together; the other slot gets its turn in a later
    // call. With weapon 10 and armour 18 worn, and weapons 12 and 15 and armour 20 free, the
    // armour 20 goes on first, then the weapon 15; the 12 no longer improves anything.
    const InvenDataInfo* best = nullptr;
    const Entity* bestIcon = nullptr;
    for (const auto& [invenIndex, icon] : screen->getFreeIcons()) {
        const InvenDataInfo* held = items->getInventory().getData(invenIndex);
        if (held == nullptr || icon == nullptr || !held->item.isJob(character->index) ||
            !(held->item.isWeapon() || held->item.isArmor())) {
            continue;
        }
        const InvenDataInfo* current = worn == nullptr ? nullptr : held->item.isWeapon() ? worn->weapon : worn->armor;
        // An equal item is passed over as well, otherwise two equal items could be swapped for
        // each other without end.
        if (current != nullptr && current->item.upValue >= held->item.upValue) {
            continue;
        }
        if (best == nullptr || held->item.upValue > best->item.upValue) {
            best = held;
            bestIcon = icon.get();
        }
    }
    if (best != nullptr) {
        const gfx::Rect box = bestIcon->getWorldBoundingBox();
        // The icon is reached by its node, not by a layout name, so touch cannot be used and the
        // awaited state is set by hand below.
        backend.tap(gfx::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
        awaitedItem = best->invenIndex;
        awaiting = Awaiting::EquipPopup;
        return Step::Touched;
    }

    // Reached only when no better item is free, so equipment comes before gold is spent on levels.
    if (character->level < character->getMaxLevel()) {
        const long long price = AvataDataInfo::getLevelUpPrice(character->level);
        if (player->getGold() >= price) {
            // Noted before the touch, as awaitOutcome measures the new level against them.
            grownCharacter = character->name;
            levelBefore = character->level;
            return touch(CampaignCharSelectUI::kScreenID, "levelup:", Awaiting::LevelUp,
                         formatDataText(InternalDataPool::localizedText("MSG_5"), {price}));
        }
    }
    return Step::None;
}

} // namespace qv
