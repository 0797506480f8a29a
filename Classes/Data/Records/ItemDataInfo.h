#pragma once

#include <set>
#include <string>

namespace qv {

class XMLColum;

// One item of the catalogue: a weapon (type "attack" or "magic") or an armour ("armor") of one
// grade, what it raises and by how much, and the characters that may wear it. Copied by value
// into inventory entries and messages.
class ItemDataInfo {
public:
    ItemDataInfo() = default;
    // Reads an item element of iteminfo.sm; the text of each child is a character number.
    explicit ItemDataInfo(const XMLColum& item);
    virtual ~ItemDataInfo() = default;
    ItemDataInfo(const ItemDataInfo&) = default;
    ItemDataInfo& operator=(const ItemDataInfo&) = default;

    // Whether character number `n` may wear the item.
    bool isJob(int n) const { return jobs.count(n) != 0; }
    // Weapon slot ("attack" or "magic") or armour slot ("armor").
    bool isWeapon() const { return type == "attack" || type == "magic"; }
    bool isArmor() const { return type == "armor"; }

    int index = 0;
    std::string name;
    std::string type;
    std::string upType;   // the stat it raises: physical, magic, defence or special (skill damage)
    std::string file;     // picture resource
    float upValue = 0.0f;
    int grade = 0;
    int price = 0;
    int sell = 0;
    std::set<int> jobs;   // character numbers that may wear it
};

} // namespace qv
