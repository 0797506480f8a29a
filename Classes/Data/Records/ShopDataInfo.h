#pragma once

#include <string>

namespace qv {

// One coin-shop offer of gameinformation.sm: an amount of gold or cubes for a store product.
// Owned by the player record's offer lists; messages hand out pointers to it.
class ShopDataInfo {
public:
    virtual ~ShopDataInfo() = default;

    float price = 0.0f;       // the real price (attribute buyinfo); kept, never charged by the game
    int count = 0;            // the gold or cubes the offer gives
    std::string priceText;    // the price as shown to the player (attribute strbuyinfo)
    std::string countText;    // the count attribute as written in the file
    std::string aid;          // store product identifiers of the offer
    std::string pid;
};

} // namespace qv
