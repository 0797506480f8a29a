/*
 * Checks the comparison functions and list sorts that put entities in order by z-order, position,
 * age and height. The first test asks a comparison both ways round, since a strict order must not
 * answer true twice; the second runs four sorts on one starting list.
 */
#include "EntityTestSupport.h"

#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Layers/EntitySort.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

NormalEntity* placed(float x, float y, int zOrder, float height = 10)
{
    NormalEntity* entity = NormalEntity::create();
    entity->setAnchorPoint(gfx::Point(0, 0));   // the world position is then the position itself
    entity->setContentSize(gfx::Size(10, height));
    entity->setPosition(gfx::Point(x, y));
    entity->setZOrder(zOrder);
    return entity;
}

TEST(EntitySortTest, EqualZOrdersSortByAgeAndEqualPositionsByHeight)
{
    // Creation order matters here: it decides between equal z-orders.
    NormalEntity* older = placed(0, 0, 3);
    NormalEntity* newer = placed(0, 0, 3);
    EXPECT_TRUE(EntitySort::zOrderProcess(older, newer));
    EXPECT_FALSE(EntitySort::zOrderProcess(newer, older));

    NormalEntity* shortOne = placed(50, 50, 0, 10);
    NormalEntity* tallOne = placed(50, 50, 0, 40);
    EXPECT_TRUE(EntitySort::positionProcess(tallOne, shortOne));
    EXPECT_FALSE(EntitySort::positionProcess(shortOne, tallOne));
}

TEST(EntitySortTest, EachSortOrdersByItsOwnKeys)
{
    NormalEntity* high = placed(0, 300, 1);
    NormalEntity* lowLeft = placed(0, 100, 2);
    NormalEntity* lowRight = placed(90, 100, 0);
    struct Case {
        const char* what;
        void (*sort)(std::vector<Entity*>&);
        std::vector<Entity*> expected;
    };
    // The third row shows z-order beating x once y is equal: lowRight (z 0) goes before lowLeft (z
    // 2), the reverse of the second row.
    const Case cases[] = {
        {"z-order", &EntitySort::zOrderSort, {lowRight, high, lowLeft}},
        {"position: higher first, then left", &EntitySort::positionSort, {high, lowLeft, lowRight}},
        {"position, then z-order", &EntitySort::positionWithZOrderSort, {high, lowRight, lowLeft}},
        {"z-order, then position", &EntitySort::zOrderWithPositionSort, {lowRight, high, lowLeft}},
    };
    for (const Case& c : cases) {
        // The starting order matches none of the expected ones, so a sort that did nothing would
        // fail.
        std::vector<Entity*> list{lowLeft, lowRight, high};
        c.sort(list);
        EXPECT_EQ(list, c.expected) << c.what;
    }
}

} // namespace
} // namespace qv::test
