/*
 * Checks a screen-sized tree that files entities under the leaf rectangles they overlap and finds
 * them again by point, area or touch. An entity registered as moving is taken out of the leaves
 * and looked up through a separate list until it is unregistered, when it is filed by its current
 * position. The tests erase what they pushed, and the leaves helper lets them look at where an
 * entity is filed.
 */
#include "EntityTestSupport.h"

#include "Kernel/GfxSingleTouchInfo.h"
#include "Kernel/SI_TouchInfo.h"
#include "Resource/Entity/Collision/DepthEntity.h"
#include "Resource/Entity/Entities/NormalEntity.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// An entity covering (x, y)-(x + w, y + h) in its layer.
NormalEntity* block(float x, float y, float w, float h)
{
    NormalEntity* entity = NormalEntity::create();
    entity->setAnchorPoint(gfx::Point(0, 0));
    entity->setContentSize(gfx::Size(w, h));
    entity->setPosition(gfx::Point(x, y));
    return entity;
}

// A quadtree over a 320 x 568 screen, one level deep unless a test builds it again.
class DepthEntityTest : public ::testing::Test {
protected:
    DepthEntityTest() { build(1); }

    void build(int depth) { tree.createDepth(nullptr, 0, 0, 320, 568, depth); }
    std::vector<DepthEntity*> leaves()
    {
        std::vector<DepthEntity*> found;
        tree.getDepthArea(found);
        return found;
    }
    // Turns the leaf bounds into plain number lists, which EXPECT_EQ can compare and print.
    std::vector<std::vector<int>> rectangles()
    {
        std::vector<CollisionArea> areas;
        tree.getDepthArea(areas);
        std::vector<std::vector<int>> out;
        for (const CollisionArea& leaf : areas) {
            out.push_back({leaf.x1, leaf.y1, leaf.x2, leaf.y2});
        }
        return out;
    }

    DepthEntity tree;
};

TEST_F(DepthEntityTest, ADepthOneTreeHasFourQuartersInOrder)
{
    // Columns run faster than rows, so index 3 is the quarter from (160, 284), which the moving
    // test relies on.
    EXPECT_EQ(rectangles(), (std::vector<std::vector<int>>{
                                      {0, 0, 160, 284}, {160, 0, 320, 284}, {0, 284, 160, 568}, {160, 284, 320, 568}}));
}

TEST_F(DepthEntityTest, AnEntityStraddlingTheMiddleIsInEveryLeafAndReportedOnce)
{
    // It spans x 150 to 170 and y 270 to 300, across both dividing lines at 160 and 284, and so
    // sits in four leaves at once.
    NormalEntity* middle = block(150, 270, 20, 30);
    NormalEntity* corner = block(10, 10, 5, 5);
    tree.pushEntity(middle);
    tree.pushEntity(corner);
    for (DepthEntity* leaf : leaves()) {
        EXPECT_EQ(std::count(leaf->getEntities().begin(), leaf->getEntities().end(), middle), 1);
    }
    std::vector<Entity*> found;
    tree.areaEntity(0, 0, 320, 568, found);
    EXPECT_EQ(found, (std::vector<Entity*>{middle, corner}));
    EXPECT_EQ(tree.collisionEntity(12, 12), corner);
    EXPECT_EQ(tree.collisionEntity(160, 290), middle);
    EXPECT_EQ(tree.collisionEntity(300, 500), nullptr);
    EXPECT_EQ(tree.collisionEntity(400, 10), nullptr) << "outside the tree";
    tree.eraseEntity(middle);
    tree.eraseEntity(corner);
}

TEST_F(DepthEntityTest, MovingEntitiesAreTestedApartAndComeBack)
{
    NormalEntity* runner = block(10, 10, 20, 20);
    tree.pushEntity(runner);
    tree.moveRegister(runner);
    EXPECT_TRUE(leaves()[0]->getEntities().empty()) << "a moving entity leaves the tree";
    // No call tells the tree about this move; the moving list is checked against the entity's
    // position at the time of the query.
    runner->setPosition(gfx::Point(200, 400));
    EXPECT_EQ(tree.collisionEntity(210, 410), runner) << "found through the moving list";
    std::vector<Entity*> found;
    tree.areaEntity(160, 284, 320, 568, found);
    EXPECT_EQ(found, (std::vector<Entity*>{runner}));
    tree.unMoveRegister(runner);
    EXPECT_TRUE(tree.getMoveEntities().empty());
    EXPECT_EQ(leaves()[3]->getEntities(), (std::vector<Entity*>{runner}));
    tree.eraseEntity(runner);
}

TEST_F(DepthEntityTest, ErasingReachesEveryLeafEvenAfterTheEntityMoved)
{
    build(2);
    NormalEntity* wanderer = block(10, 10, 20, 20);
    tree.pushEntity(wanderer);
    wanderer->setPosition(gfx::Point(250, 500));  // moved without telling the tree
    // The new position points to another leaf than the one holding the entity, so erasing by
    // position alone would leave a stale pointer behind.
    tree.eraseEntity(wanderer);
    for (DepthEntity* leaf : leaves()) {
        EXPECT_TRUE(leaf->getEntities().empty()) << "a leaf kept an entity its layer let go";
    }
}

TEST_F(DepthEntityTest, ATouchFindsTheEntityUnderItsWorldPoint)
{
    NormalEntity* target = block(100, 100, 20, 20);
    tree.pushEntity(target);
    SI_TouchInfo touch(0);
    touch.phase = SI_TouchInfo::kSingleBegan;
    touch.singleTouch = std::make_unique<GfxSingleTouchInfo>();
    touch.singleTouch->x = 150;   // layout point; the layer sits 40 points to the right
    touch.singleTouch->y = 110;
    touch.xOffset = 40;
    // The offset is taken off before the lookup: 150 - 40 = 110 lies within 100 to 120, while 150
    // itself would miss.
    EXPECT_EQ(tree.collisionEntity(&touch), target);
    tree.eraseEntity(target);
}

} // namespace
} // namespace qv::test
