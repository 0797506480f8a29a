#pragma once

#include "Data/Pool/GameDataObserve.h"
#include "Data/Records/InvenDataInfo.h"
#include "Data/Records/ItemDataInfo.h"
#include "Kernel/MapWrap.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace qv {

class SI_CampaignCharSelectUIInfo;
class SI_CampaignDataInfo;
class SI_ItemEquipInfo;
class SI_ItemSellInfo;
class SI_ItemShopBuyInfo;
class SI_ItemShopUIInfo;
class SI_ItemUnEquipInfo;
class SubjectInfo;

// Data table 8: the item catalogue (iteminfo.sm), the prices of the item shop's two draws
// (shopinfo.sm) and the player's inventory (save record `inveninfo`). Items are only ever drawn:
// a draw picks a grade, leaning to the low ones, then an item of that grade. Each owned item is
// free or worn by one character; at most 15 may be free.
class ItemInfo : public GameDataObserve {
public:
    static constexpr int CURRENCY_CUBE = 1;
    static constexpr int CURRENCY_GOLD = 2;
    static constexpr std::size_t kMaxFreeItems = 15;

    ItemInfo();
    ~ItemInfo() override;

    void loadGameData(InternalDataPool* pool) override;
    void saveGameData(InternalDataPool* pool) override { saveInven(pool); }
    void processObserve(SubjectInfo* info) override;

    // A random number from 0 to `range`, leaning to small numbers the more as `power` grows.
    int getGambleNumber(int range, int power);
    // A random catalogue item of a grade drawn for the cube draw (4 to 7) or the gold draw (1 to 4);
    // null when that grade has no items.
    const ItemDataInfo* getCubeGamble();
    const ItemDataInfo* getGoldGamble();
    // Draws an item with `currency` and adds it to the inventory as a free item; null when nothing
    // could be drawn (unknown currency, empty grade) or no index is left. Nothing is charged here.
    InvenDataInfo* addInvenItem(int currency);
    // The catalogue record of what `character` wears in the weapon slot (attack or magic) or the
    // armour slot; null when nothing.
    const ItemDataInfo* getAttackItem(int character) const;
    const ItemDataInfo* getDefenceItem(int character) const;
    // Rewrites the `inveninfo` record in memory; the caller saves the file.
    void saveInven(InternalDataPool* pool);

    const MapWrap<int, ItemDataInfo>& getItems() const { return items; }
    const std::vector<const ItemDataInfo*>* getGrade(int grade) const;
    const MapWrap<int, InvenDataInfo>& getInventory() const { return inventory; }
    const std::map<int, InvenDataInfo*>& getFreeItems() const { return freeItems; }
    int getCubeGamblePrice() const { return cubeGamblePrice; }
    int getGoldGamblePrice() const { return goldGamblePrice; }
    int getLastInvenIndex() const { return lastInvenIndex; }

private:
    // A saved inventory entry the game cannot use (its item is not in the catalogue, or its index
    // is taken): kept as it was and written back, so nothing the player had is lost.
    struct KeptEntry {
        int invenIndex;
        std::vector<std::pair<std::string, std::string>> attributes;
    };

    // A random catalogue item of a grade from `lowest` to `lowest` + 3; null when it has none.
    const ItemDataInfo* drawItem(int lowest);
    // Adds a copy of `item` to the inventory as a free item under the next index; null when the
    // indexes are used up.
    InvenDataInfo* insertInvenItem(const ItemDataInfo& item);
    long nextRandom();
    void loadCatalogue(const std::string& folder);
    void loadPrices(const std::string& folder);
    void loadInventory(InternalDataPool& pool);
    // Whether `character` is a character that may use `item`.
    bool canWear(const ItemDataInfo& item, int character) const;
    // Who may wear a saved item: -1 unless `character` is a character that may use it and does
    // not already wear something in that slot.
    int checkedWearer(const InvenDataInfo& entry, int character) const;
    void buy(SI_ItemShopBuyInfo& message);
    void sell(SI_ItemSellInfo& message);
    void fillItemShop(SI_ItemShopUIInfo& message) const;
    // The items the character of `message.myIndex` wears.
    void fillCampaignData(SI_CampaignDataInfo& message) const;
    void fillCampaignCharSelect(SI_CampaignCharSelectUIInfo& message);
    void equip(const SI_ItemEquipInfo& message);
    void unEquip(const SI_ItemUnEquipInfo& message);
    void makeFree(InvenDataInfo& entry);
    // The first worn item of `character` in the slot `weapon` (or armour), in index order.
    const InvenDataInfo* wornItem(int character, bool weapon) const;
    void saveAndWrite();

    MapWrap<int, ItemDataInfo> items;                          // the catalogue by index
    std::map<int, std::vector<const ItemDataInfo*>> grades;    // catalogue items by grade, file order
    MapWrap<int, InvenDataInfo> inventory;                     // by inventory index
    std::map<int, InvenDataInfo*> freeItems;                   // the inventory items worn by nobody
    std::vector<KeptEntry> keptEntries;
    int cubeGamblePrice = 0;
    int goldGamblePrice = 0;
    int lastInvenIndex = 0;                                    // the highest index handed out
};

} // namespace qv
