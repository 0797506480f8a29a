/*
 * Loads the item catalogue, the two draw prices and the player's inventory, then answers messages
 * that buy, sell, wear or show items. The catalogue has to be loaded before the inventory, because
 * saved entries are resolved against it. Each usable entry lives in inventory, while freeItems
 * points at the ones nobody wears, so code that changes a wearer or removes an entry must keep the
 * two in step. A purchase turns random numbers into a grade and then into an item of that grade.
 * Handlers that change the inventory finish with saveAndWrite, which rebuilds the save record
 * before the pool writes it.
 */
#include "Data/Tables/ItemInfo.h"

#include "Data/Messages/SI_AddInvenItem.h"
#include "Data/Messages/SI_CampaignCharSelectUIInfo.h"
#include "Data/Messages/SI_CampaignDataInfo.h"
#include "Data/Messages/SI_ItemEquipInfo.h"
#include "Data/Messages/SI_ItemSellInfo.h"
#include "Data/Messages/SI_ItemShopBuyInfo.h"
#include "Data/Messages/SI_ItemShopUIInfo.h"
#include "Data/Messages/SI_ItemUnEquipInfo.h"
#include "Data/Pool/DataLog.h"
#include "Data/Pool/InternalDataPool.h"
#include "Data/Records/AvataDataInfo.h"
#include "Data/Tables/CharacterInfo.h"
#include "Data/Tables/GameInfomation.h"
#include "Data/Xml/XMLAttributeRead.h"
#include "Data/Xml/XMLParser.h"
#include "Kernel/MessageCast.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace qv {

namespace {

constexpr const char* kRecord = "inveninfo";
constexpr const char* kEntry = "invendata";
// The drawn item reaches the character screen once the shop's item card has been shown.
constexpr float kAddItemDelay = 4.0f;

// The smaller of two draws divided by the larger; 0 when both are 0.
double ratio(long a, long b)
{
    // Draws of 30 and 60 give 0.5 in either order. The test on the larger value keeps two zero
    // draws from dividing by zero.
    const long larger = std::max(a, b);
    return larger <= 0 ? 0.0 : static_cast<double>(std::min(a, b)) / static_cast<double>(larger);
}

} // namespace

ItemInfo::ItemInfo() : GameDataObserve(eInternalData_ItemInfo) {}

ItemInfo::~ItemInfo()
{
    // Both containers hold plain pointers to objects that also sit in inventory and items, so
    // clearing them frees no item.
    freeItems.clear();
    grades.clear();
}

void ItemInfo::loadGameData(InternalDataPool* pool)
{
    const std::string folder = pool->getResourcePathWithNationFolder();
    loadCatalogue(folder);
    loadPrices(folder);
    loadInventory(*pool);
}

void ItemInfo::loadCatalogue(const std::string& folder)
{
    XMLParser document;
    if (document.loadFile(folder + "iteminfo.sm") != XMLParser::LoadResult::Loaded) {
        logDataError("cannot read %siteminfo.sm: no items", folder.c_str());
        return;
    }
    const XMLColum* list = document.getColum("itemlist");
    if (list == nullptr) {
        logDataError("iteminfo.sm has no itemlist: no items");
        return;
    }
    for (const XMLColum* element : *list) {
        if (element->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        // The index is known only once the record has been built, so a duplicate is built first
        // and then deleted here. The first item in the file keeps the index.
        auto* item = new ItemDataInfo(*element);
        if (items.isExist(item->index)) {
            logDataError("iteminfo.sm: a second item with index %d skipped", item->index);
            delete item;
            continue;
        }
        items.insertData(item->index, item);
        // The grade list shares the pointer stored in items, so a catalogue record must stay in
        // place as long as its grade list is used.
        grades[item->grade].push_back(item);
    }
}

void ItemInfo::loadPrices(const std::string& folder)
{
    XMLParser document;
    const XMLColum* shop = nullptr;
    if (document.loadFile(folder + "shopinfo.sm") == XMLParser::LoadResult::Loaded) {
        shop = document.getColum("shopinfo");
    }
    if (shop == nullptr) {
        logDataError("cannot read the prices of %sshopinfo.sm", folder.c_str());
        return;
    }
    // A negative price would pay the player for a draw, so it is raised to 0.
    cubeGamblePrice = std::max(0, readAttributeInt(*shop, "cube"));
    goldGamblePrice = std::max(0, readAttributeInt(*shop, "gold"));
}

void ItemInfo::loadInventory(InternalDataPool& pool)
{
    const XMLColum* record = pool.findSaveRecord(kRecord);
    if (record == nullptr) {
        lastInvenIndex = 0;
        return;
    }
    // The saved counter is only a starting point: the loop raises it to the highest index it
    // meets, unusable entries included. With a counter of 5 and an entry 9, the next new item gets
    // 10 and cannot collide.
    lastInvenIndex = std::max(0, readAttributeInt(*record, "invenindex", lastInvenIndex));
    for (const XMLColum* child : *record) {
        if (child->getKind() != XMLColum::KIND_ELEMENT) {
            continue;
        }
        const int invenIndex = readAttributeInt(*child, "index");
        lastInvenIndex = std::max(lastInvenIndex, invenIndex);
        const ItemDataInfo* item = hasAttribute(*child, "itemindex") ? items.getData(readAttributeInt(*child, "itemindex"))
                                                                      : nullptr;
        // Three cases end up in keptEntries: an item the catalogue lacks, a missing index, and an
        // index already taken by an earlier entry. The attributes are copied as text so that
        // saveInven can write them back unchanged.
        if (item == nullptr || !hasAttribute(*child, "index") || inventory.isExist(invenIndex)) {
            logDataError("inventory entry %d (item %s) is not in the catalogue or repeats an index; kept unused",
                         invenIndex, readAttributeString(*child, "itemindex").c_str());
            KeptEntry kept{invenIndex, {}};
            for (const XMLValue* attribute : child->getAttributes()) {
                kept.attributes.emplace_back(attribute->getName(), attribute->getValue());
            }
            keptEntries.push_back(std::move(kept));
            continue;
        }
        auto* entry = new InvenDataInfo(*item, invenIndex, InvenDataInfo::FREE);
        const int saved = readAttributeInt(*child, "reversion", InvenDataInfo::FREE);
        // This runs before the entry joins inventory, so wornItem sees only the entries loaded
        // earlier. When two saved items claim the same slot of one character, the first keeps it
        // and the second becomes free.
        entry->equippedBy = checkedWearer(*entry, saved);
        if (entry->equippedBy != saved) {
            logDataError("inventory entry %d cannot be worn by %d; it is free", invenIndex, saved);
        }
        inventory.insertData(invenIndex, entry);
        if (entry->isFree()) {
            freeItems[invenIndex] = entry;
        }
    }
}

bool ItemInfo::canWear(const ItemDataInfo& item, int character) const
{
    // The negative test also rejects FREE, so an unworn saved item comes back from checkedWearer
    // as free without a log line.
    if (character < 0 || !item.isJob(character)) {
        return false;
    }
    InternalDataPool* pool = getDataPool();
    auto* characters = pool != nullptr ? dynamic_cast<CharacterInfo*>(pool->getGameData(eInternalData_CharacterInfo))
                                       : nullptr;
    // When the character table cannot be reached, the job test alone decides.
    return characters == nullptr || characters->getCharacter(character) != nullptr;
}

int ItemInfo::checkedWearer(const InvenDataInfo& entry, int character) const
{
    if (!canWear(entry.item, character) || wornItem(character, entry.item.isWeapon()) != nullptr) {
        return InvenDataInfo::FREE;
    }
    return character;
}

void ItemInfo::saveInven(InternalDataPool* pool)
{
    XMLColum* record = pool->getSaveRecord(kRecord);
    record->setAttributeValue("invenindex", lastInvenIndex);
    record->allDeleteData();
    std::vector<std::pair<int, XMLColum*>> entries;
    for (const auto& [invenIndex, entry] : inventory) {
        auto* child = new XMLColum(record, kEntry, "");
        child->setAttributeValue("index", invenIndex);
        child->setAttributeValue("itemindex", entry->item.index);
        child->setAttributeValue("reversion", entry->equippedBy);
        entries.emplace_back(invenIndex, child);
    }
    for (const KeptEntry& kept : keptEntries) {
        auto* child = new XMLColum(record, kEntry, "");
        for (const auto& [name, value] : kept.attributes) {
            child->setAttributeValue(name, value);
        }
        entries.emplace_back(kept.invenIndex, child);
    }
    // Usable and kept entries are merged by index. The sort must be stable: for a shared index the
    // usable entry was added first and stays first, so the next load gives it the index again and
    // keeps the other one aside.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : entries) {
        record->insertData(entry.second);
    }
}

void ItemInfo::saveAndWrite()
{
    if (InternalDataPool* pool = getDataPool()) {
        // The record in memory has to be rebuilt before saveData, or the file would get the
        // previous inventory.
        saveInven(pool);
        pool->saveData();
    }
}

long ItemInfo::nextRandom()
{
    InternalDataPool* pool = getDataPool();
    return pool != nullptr ? pool->getRandom().next() : 0;
}

int ItemInfo::getGambleNumber(int range, int power)
{
    const long a = nextRandom();
    const long b = nextRandom();
    const double w = ratio(a, b);
    const long c = nextRandom();
    const long d = nextRandom();
    const double q = ratio(c, d);
    // w blends two curves of q: the square root, which lifts small values, and the power, which
    // crushes them. Draws of 50 and 100 give w = 0.5, and 25 and 100 give q = 0.25; with power 10
    // that makes m about 0.5 * 0.5 + 0.5 * 0.000001 = 0.25, and a range of 3 yields 0.
    float m = static_cast<float>((1.0 - w) * std::sqrt(q) + w * std::pow(q, power));
    // The cast below truncates, so the top number would need m to be exactly 1. Rounding up from
    // 0.98 gives it a real chance: with range 3, an m of 0.99 would give 2 but now gives 3.
    if (m > 0.98f) {
        m = 1.0f;
    }
    return static_cast<int>(static_cast<float>(range) * m);
}

const ItemDataInfo* ItemInfo::drawItem(int lowest)
{
    // The gamble number runs from 0 to 3, so a cube draw with lowest 4 and a result of 2 looks in
    // grade 6.
    const int grade = getGambleNumber(3, 10) + lowest;
    const std::vector<const ItemDataInfo*>* list = getGrade(grade);
    // An empty list must be turned away here, since the modulo below would divide by zero.
    if (list == nullptr || list->empty()) {
        logDataError("no item of grade %d to draw", grade);
        return nullptr;
    }
    return (*list)[static_cast<std::size_t>(nextRandom()) % list->size()];
}

const ItemDataInfo* ItemInfo::getCubeGamble()
{
    return drawItem(4);
}

const ItemDataInfo* ItemInfo::getGoldGamble()
{
    return drawItem(1);
}

const std::vector<const ItemDataInfo*>* ItemInfo::getGrade(int grade) const
{
    // A lookup with find leaves the map alone, so asking for an unknown grade adds no empty list.
    const auto found = grades.find(grade);
    return found == grades.end() ? nullptr : &found->second;
}

InvenDataInfo* ItemInfo::insertInvenItem(const ItemDataInfo& item)
{
    // Tested before the increment, which would otherwise overflow. Indexes are not reused: after
    // item 7 is sold, the next one still gets 8.
    if (lastInvenIndex == INT_MAX) {
        return nullptr;
    }
    lastInvenIndex += 1;
    auto* entry = new InvenDataInfo(item, lastInvenIndex, InvenDataInfo::FREE);
    inventory.insertData(lastInvenIndex, entry);
    freeItems[lastInvenIndex] = entry;
    return entry;
}

InvenDataInfo* ItemInfo::addInvenItem(int currency)
{
    const ItemDataInfo* item = nullptr;
    if (currency == CURRENCY_CUBE) {
        item = getCubeGamble();
    } else if (currency == CURRENCY_GOLD) {
        item = getGoldGamble();
    }
    // Neither the limit on free items nor saving is handled here; buy does both itself, because it
    // has to charge between the draw and the insertion.
    return item != nullptr ? insertInvenItem(*item) : nullptr;
}

const InvenDataInfo* ItemInfo::wornItem(int character, bool weapon) const
{
    for (const auto& [invenIndex, entry] : inventory) {
        if (entry->equippedBy == character && (weapon ? entry->item.isWeapon() : entry->item.isArmor())) {
            return entry;
        }
    }
    return nullptr;
}

const ItemDataInfo* ItemInfo::getAttackItem(int character) const
{
    const InvenDataInfo* worn = wornItem(character, true);
    // Returns the record held by items instead of the one inside the entry, so the pointer does
    // not depend on the entry staying in the inventory.
    return worn != nullptr ? items.getData(worn->item.index) : nullptr;
}

const ItemDataInfo* ItemInfo::getDefenceItem(int character) const
{
    const InvenDataInfo* worn = wornItem(character, false);
    return worn != nullptr ? items.getData(worn->item.index) : nullptr;
}

void ItemInfo::makeFree(InvenDataInfo& entry)
{
    entry.equippedBy = InvenDataInfo::FREE;
    // Writing the same key again changes nothing, so an entry that is already free may be passed.
    freeItems[entry.invenIndex] = &entry;
}

void ItemInfo::processObserve(SubjectInfo* info)
{
    // The kind decides which type the message is cast to, so each case must pair a kKind with its
    // own class. Other kinds are ignored.
    switch (info->kind) {
    case SI_ItemShopUIInfo::kKind:
        fillItemShop(messageCast<SI_ItemShopUIInfo>(*info));
        break;
    case SI_ItemShopBuyInfo::kKind:
        buy(messageCast<SI_ItemShopBuyInfo>(*info));
        break;
    case SI_ItemSellInfo::kKind:
        sell(messageCast<SI_ItemSellInfo>(*info));
        break;
    case SI_ItemEquipInfo::kKind:
        equip(messageCast<SI_ItemEquipInfo>(*info));
        break;
    case SI_ItemUnEquipInfo::kKind:
        unEquip(messageCast<SI_ItemUnEquipInfo>(*info));
        break;
    case SI_CampaignDataInfo::kKind:
        fillCampaignData(messageCast<SI_CampaignDataInfo>(*info));
        break;
    case SI_CampaignCharSelectUIInfo::kKind:
        fillCampaignCharSelect(messageCast<SI_CampaignCharSelectUIInfo>(*info));
        break;
    default:
        break;
    }
}

void ItemInfo::fillItemShop(SI_ItemShopUIInfo& message) const
{
    message.cubePrice = cubeGamblePrice;
    message.goldPrice = goldGamblePrice;
}

void ItemInfo::fillCampaignData(SI_CampaignDataInfo& message) const
{
    message.attackItem = getAttackItem(message.myIndex);
    message.defenceItem = getDefenceItem(message.myIndex);
}

void ItemInfo::fillCampaignCharSelect(SI_CampaignCharSelectUIInfo& message)
{
    // Cleared first so that a message used twice carries no entries that have since been sold.
    message.inventory.clear();
    for (const auto& [invenIndex, entry] : inventory) {
        message.inventory[invenIndex] = entry;
    }
    // The message gets the address of the live map, not a copy: later changes show through it, and
    // it must not be used after this table is gone.
    message.freeItems = &freeItems;
}

void ItemInfo::buy(SI_ItemShopBuyInfo& message)
{
    // The purchase is settled here, charge included: the player record never sees the message.
    message.successMsg();
    // Set to a refusal up front, so every early return below reports failure without further work.
    message.success = false;
    message.cubePrice = cubeGamblePrice;
    message.goldPrice = goldGamblePrice;
    InternalDataPool* pool = getDataPool();
    GameInfomation* player = pool != nullptr ? pool->getGameInfomation() : nullptr;
    if (player == nullptr) {
        return;
    }
    message.cubes = player->getCube();
    message.gold = player->getGold();
    const bool cube = message.currency == CURRENCY_CUBE;
    // With 15 free items the purchase is refused before anything is drawn or charged.
    if ((!cube && message.currency != CURRENCY_GOLD) || freeItems.size() >= kMaxFreeItems) {
        return;
    }
    const int price = cube ? cubeGamblePrice : goldGamblePrice;
    // Checking the index here means insertInvenItem cannot return null after the player has paid,
    // which the dereference of entry below relies on.
    if ((cube ? message.cubes : message.gold) < price || lastInvenIndex == INT_MAX) {
        return;
    }
    const ItemDataInfo* item = cube ? getCubeGamble() : getGoldGamble();
    // The order matters: the price is taken only once an item has been drawn, so an empty grade
    // costs nothing, and a failed charge leaves the inventory untouched.
    if (item == nullptr || !(cube ? player->spendCube(price) : player->spendGold(price))) {
        return;
    }
    InvenDataInfo* entry = insertInvenItem(*item);
    saveAndWrite();
    message.newItem = *entry;
    // Read again because the balances stored earlier were taken before the charge.
    message.cubes = player->getCube();
    message.gold = player->getGold();
    message.success = true;

    auto* added = new SI_AddInvenItem(getRegisterID());
    added->item = entry;
    added->delayTime = kAddItemDelay;
    pool->getOutput().postToScenePool(added);
}

void ItemInfo::sell(SI_ItemSellInfo& message)
{
    // Settled here, credit included: the player record never sees the message.
    message.successMsg();
    InvenDataInfo* entry = inventory.getData(message.invenIndex);
    InternalDataPool* pool = getDataPool();
    GameInfomation* player = pool != nullptr ? pool->getGameInfomation() : nullptr;
    if (entry == nullptr || player == nullptr) {
        return;
    }
    // Widened so that the square cannot overflow int. Grade 5 sells for 5 * 5 * 100 = 2500; a
    // product beyond INT_MAX is capped there.
    const long long grade = entry->item.grade;
    message.price = static_cast<int>(std::clamp<long long>(grade * grade * 100, 0, INT_MAX));
    // The free list must drop its pointer before the entry is removed. For a worn item the erase
    // finds nothing, and the sale goes ahead all the same.
    freeItems.erase(entry->invenIndex);
    inventory.deleteData(entry->invenIndex);
    player->addGold(message.price);
    saveAndWrite();
    message.goldAfter = player->getGold();
    message.cubeAfter = player->getCube();
}

void ItemInfo::equip(const SI_ItemEquipInfo& message)
{
    // An index of -1 means there is nothing to put on, and only the replaced item below is
    // handled. An unknown index or an unsuitable character returns early, leaving the replaced
    // item as it was and saving nothing.
    if (message.invenIndex != -1) {
        InvenDataInfo* entry = inventory.getData(message.invenIndex);
        if (entry == nullptr) {
            return;
        }
        if (message.character == InvenDataInfo::FREE) {
            makeFree(*entry);
        } else {
            if (!canWear(entry->item, message.character)) {
                return;
            }
            // One item per slot: whatever the character wore there comes off.
            const bool weapon = entry->item.isWeapon();
            // Each pass frees one item, so the loop ends. It must run before the new wearer is
            // set, or it would take the new item off again. If the character already wears this
            // very item, it is freed here and put back below.
            while (const InvenDataInfo* worn = wornItem(message.character, weapon)) {
                makeFree(*inventory.getData(worn->invenIndex));
            }
            // An item worn by another character simply changes hands, since an entry has a single
            // wearer.
            entry->equippedBy = message.character;
            freeItems.erase(entry->invenIndex);
        }
    }
    // Without the second test, a message naming the same item twice would free the item that was
    // just put on.
    if (message.replacedInvenIndex != -1 && message.replacedInvenIndex != message.invenIndex) {
        if (InvenDataInfo* replaced = inventory.getData(message.replacedInvenIndex)) {
            makeFree(*replaced);
        }
    }
    saveAndWrite();
}

void ItemInfo::unEquip(const SI_ItemUnEquipInfo& message)
{
    // An unknown index changes nothing and skips the save.
    if (InvenDataInfo* entry = inventory.getData(message.invenIndex)) {
        makeFree(*entry);
        saveAndWrite();
    }
}

} // namespace qv
