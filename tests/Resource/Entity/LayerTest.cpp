/*
 * Drives a scene's two UI layers through the message system and checks what happens to the
 * entities in them. A test takes a message from the subject info pool, addresses it to a layer by
 * observer ID and posts it to the scene; stepping frames then delivers it, a deletion on the sixth
 * pass and the other messages on the next one. Entities are reference counted and autoreleased, so
 * a test has to put each one into a message in the frame that made it, or hold a reference itself.
 */
#include "EntityTestSupport.h"

#include "Kernel/GfxSingleTouchInfo.h"
#include "Kernel/MessageCast.h"
#include "Kernel/Observe.h"
#include "Kernel/SI_Message.h"
#include "Kernel/SI_TouchInfo.h"
#include "Resource/Entity/Entities/EntityLine.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Layers/LayerExclusiveUI.h"
#include "Resource/Entity/Layers/LayerUI.h"
#include "Resource/Entity/Loading/EntityObserveProcess.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_EntitySort.h"
#include "Support/ListeningObserve.h"

#include <gtest/gtest.h>

#include <memory>

namespace qv::test {
namespace {

// The initializer does the work: it registers the environment before main starts the tests, and
// GoogleTest takes ownership of the object. Nothing reads the pointer afterwards, hence
// maybe_unused.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new EntityEnvironment(/*withJobs=*/false));

// A sprite entity that tells when it ends.
class CountedEntity : public NormalEntity {
public:
    // The caller gets no reference of its own. Once the frame's autorelease pool drains, the
    // entity ends unless a message, a layer or a RefPtr holds it.
    static CountedEntity* create(int* ended)
    {
        auto* entity = new CountedEntity(ended);
        entity->autorelease();
        return entity;
    }

private:
    explicit CountedEntity(int* ended) : ended(ended) {}
    // Being private, it cannot be reached by a delete in a test, so a rise in the count means that
    // the last reference was released.
    ~CountedEntity() override { ++*ended; }

    int* ended;
};

// The observer of the resource pool that records the senders reaching it.
constexpr int kSenderRecorderID = 9;

// A scene's two UI layers, added as every scene adds them: the UI layer first, the exclusive UI
// layer second.
class LayerTest : public ::testing::Test {
protected:
    LayerTest() : ui(LayerUI::create()), exclusive(LayerExclusiveUI::create())
    {
        scene()->addLayer(ui);
        scene()->addLayer(exclusive);
    }
    // The layers go first, so that the entities they hold are let go before the frame step drains
    // the autorelease pool. The scene pool is shared by the tests, and layers left in it would
    // still be there for the next one.
    ~LayerTest() override
    {
        scene()->clearLayers();
        stepFrame();   // the autorelease pool lets go of what the test made
        settle();
    }

    static TestScenePool* scene() { return EntityEnvironment::scenePool(); }

    // Posting is not delivery: the entities join the layer on the next stepFrame. Until then the
    // message keeps them alive.
    static void send(int layerID, std::initializer_list<Entity*> entities)
    {
        auto* sender = messageCast<SI_EntitySender>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_EntitySender::kKind, 0));
        for (Entity* entity : entities) {
            sender->addEntity(entity);
        }
        sender->sceneType = SI_EntitySender::kCurrentScene;
        sender->addObserveID(layerID);
        scene()->addSubjectInfo(sender);
    }

    // Builds the message without posting it, so that a test can also dispatch it straight to a
    // layer. A test that does not post it has to give it back with releaseSubjectInfo.
    static SI_EntityDelete* makeDelete(int layerID, int mode, std::initializer_list<Entity*> entities)
    {
        auto* deletion = messageCast<SI_EntityDelete>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_EntityDelete::kKind, 0));
        for (Entity* entity : entities) {
            deletion->addEntity(entity);
        }
        deletion->removeMode = mode;
        deletion->addObserveID(layerID);
        return deletion;
    }

    // The entities stay in the layer until the sixth pass after this call, so a check after a
    // single stepFrame still finds them there.
    static void remove(int layerID, int mode, std::initializer_list<Entity*> entities)
    {
        scene()->addSubjectInfo(makeDelete(layerID, mode, entities));
    }

    // Code 24 switches a layer's touch off and code 23 switches it on again.
    static void sendCode(int layerID, int code)
    {
        auto* message = messageCast<SI_Message>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_Message::kKind, 0));
        message->code = code;
        message->addObserveID(layerID);
        scene()->addSubjectInfo(message);
    }

    static void touch(int layerID, float x, float y)
    {
        auto* info = messageCast<SI_TouchInfo>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_TouchInfo::kKind, 0));
        info->phase = SI_TouchInfo::kSingleBegan;
        // The coordinates live in a separate object owned by the message, so it has to exist
        // before x and y are written.
        info->singleTouch = std::make_unique<GfxSingleTouchInfo>();
        info->singleTouch->x = x;
        info->singleTouch->y = y;
        info->addObserveID(layerID);
        scene()->addSubjectInfo(info);
    }

    // Enough passes for a deletion (delivered on the sixth).
    static void passDeletion() { stepFrames(6); }

    // Plain pointers to layers that the scene holds; they are not to be used once the scene has
    // cleared its layers.
    LayerUI* ui;
    LayerExclusiveUI* exclusive;
};

// A value out of range is moved to the nearer limit, not refused. The kept values 0.5, 1.25 and
// 2.0 are exact as floats, so EXPECT_EQ needs no tolerance.
TEST_F(LayerTest, ScaleIsClampedToHalfAndDouble)
{
    const std::pair<float, float> cases[] = {{3.0f, 2.0f}, {0.1f, 0.5f}, {1.25f, 1.25f}, {2.0f, 2.0f}, {0.5f, 0.5f}};
    for (const auto& [given, kept] : cases) {
        ui->setScale(given);
        EXPECT_EQ(ui->getScaleX(), kept) << "given " << given;
        EXPECT_EQ(ui->getScaleY(), kept) << "given " << given;
    }
}

TEST_F(LayerTest, SentEntitiesJoinTheLayerRunningAndSortedByZOrder)
{
    NormalEntity* back = NormalEntity::create();
    NormalEntity* front = NormalEntity::create();
    NormalEntity* middle = NormalEntity::create();
    back->setZOrder(1);
    front->setZOrder(9);
    middle->setZOrder(5);
    // Sent with z-orders 9, 1, 5, the entities have to come out as 1, 5, 9, so order of arrival
    // cannot pass for sorting.
    send(kLayerUI, {front, back, middle});
    stepFrame();
    EXPECT_EQ(std::vector<Entity*>(ui->getEntities().begin(), ui->getEntities().end()),
              (std::vector<Entity*>{back, middle, front}));
    for (Entity* entity : ui->getEntities()) {
        EXPECT_TRUE(entity->isRunning());
        EXPECT_EQ(entity->getLayer(), ui);
    }
}

TEST_F(LayerTest, EachRemovalModeDoesWhatItSays)
{
    int ended = 0;
    CountedEntity* removed = CountedEntity::create(&ended);
    CountedEntity* erased = CountedEntity::create(&ended);
    gfx::RefPtr<CountedEntity> kept(erased);   // the test keeps what it erases
    send(kLayerUI, {removed, erased});
    stepFrame();

    // Both modes empty the layer, and the difference shows in the references. Nothing else holds
    // `removed`, so it ends and the count becomes 1, while `erased` lives on through `kept`.
    remove(kLayerUI, SI_EntityDelete::kModeRemove, {removed});
    remove(kLayerUI, SI_EntityDelete::kModeErase, {erased});
    passDeletion();
    stepFrame();   // the frame's autorelease pool lets go of what it was handed
    EXPECT_TRUE(ui->getEntities().empty());
    EXPECT_EQ(ended, 1) << "mode 17 releases, mode 16 leaves the entity be";
    EXPECT_EQ(erased->getLayer(), nullptr);
    EXPECT_TRUE(erased->isRunning()) << "an erased entity is not stopped";
    // The RefPtr is now the last holder. The count reaching 2 shows that erasing left no reference
    // behind.
    kept.reset();
    stepFrame();
    EXPECT_EQ(ended, 2);
}

TEST_F(LayerTest, ReturnModeHandsTheEntitiesToTheResourcePoolInOneSenderInOrder)
{
    std::vector<std::vector<Entity*>> senders;
    // The entities of every SI_EntitySender that reaches the resource pool, in order.
    ResourcePool::getPointer()->attachObserve(kSenderRecorderID, new ListeningObserve(kSenderRecorderID, [&](SubjectInfo* info) {
        if (info->kind == SI_EntitySender::kKind) {
            auto* sender = messageCast<SI_EntitySender>(info);
            senders.emplace_back(sender->entities.begin(), sender->entities.end());
        }
    }));
    EntityLine* first = EntityLine::create();
    EntityLine* second = EntityLine::create();
    send(kLayerUI, {first, second});
    stepFrame();
    // The deletion names the entities in the opposite order to the one they were sent in, so the
    // expected {second, first} can come just from the deletion message.
    remove(kLayerUI, SI_EntityDelete::kModeReturn, {second, first});
    passDeletion();
    stepFrame();
    // Detached before the ASSERT below, which leaves the test when it fails. The pool outlives the
    // test, and the listener writes into the local `senders`.
    ResourcePool::getPointer()->removeObserve(kSenderRecorderID);
    ASSERT_EQ(senders.size(), 1u);
    EXPECT_EQ(senders[0], (std::vector<Entity*>{second, first}));
    EXPECT_TRUE(ui->getEntities().empty());
}

TEST_F(LayerTest, ReturnedSpritesWaitInTheReuseCacheByName)
{
    NormalEntity* sprite = NormalEntity::create();
    // The name is the key under which the cache counts the sprite, so it has to be set before the
    // sprite is returned.
    sprite->setEntityName("reused-block.png");
    send(kLayerUI, {sprite});
    stepFrame();
    remove(kLayerUI, SI_EntityDelete::kModeReturn, {sprite});
    passDeletion();
    stepFrame();
    // The cast is unchecked and relies on an EntityObserveProcess being registered under this ID.
    auto* sprites = static_cast<EntityObserveProcess*>(ResourcePool::getPointer()->getObserve(ResourcePool::kNomalEntityObserve));
    EXPECT_EQ(sprites->getCachedCount("reused-block.png"), 1);
    EXPECT_FALSE(sprite->isRunning()) << "stopped while it waits";
}

TEST_F(LayerTest, ADeletionReachesItsLayerOnTheSixthPassAfterPosting)
{
    NormalEntity* entity = NormalEntity::create();
    send(kLayerUI, {entity});
    stepFrame();
    remove(kLayerUI, SI_EntityDelete::kModeRemove, {entity});
    // Passes 1 to 5 have to leave the entity in place. ASSERT stops at the first early removal, so
    // the message names the right pass. passDeletion depends on the same count of six, and a
    // change to the delay has to be made in both places.
    for (int pass = 1; pass <= 5; ++pass) {
        stepFrame();
        ASSERT_TRUE(ui->holdsEntity(entity)) << "removed on pass " << pass;
    }
    stepFrame();
    EXPECT_FALSE(ui->holdsEntity(entity)) << "not removed on the sixth pass";
}

TEST_F(LayerTest, ADeletionOfAnEntityTheLayerDoesNotHoldChangesNothing)
{
    int ended = 0;
    CountedEntity* elsewhere = CountedEntity::create(&ended);
    CountedEntity* kept = CountedEntity::create(&ended);
    send(kLayerExclusiveUI, {elsewhere});
    send(kLayerUI, {kept});
    stepFrame();
    // Made after the frame step, because the autorelease of that step would end an entity that no
    // message holds yet.
    CountedEntity* nowhere = CountedEntity::create(&ended);
    SI_EntityDelete* deletion = makeDelete(kLayerUI, SI_EntityDelete::kModeRemove, {elsewhere, nowhere});
    // Dispatched directly instead of posted, so the layer acts at once and the message is still at
    // hand for the check of what remains in it.
    ui->subjectDispatch(deletion);
    EXPECT_TRUE(exclusive->holdsEntity(elsewhere));
    EXPECT_TRUE(elsewhere->isRunning());
    EXPECT_EQ(deletion->entities.size(), 2u) << "what the layer does not hold stays in the message";
    EXPECT_EQ(std::vector<Entity*>(ui->getEntities().begin(), ui->getEntities().end()), (std::vector<Entity*>{kept}));
    // Giving the message back drops its hold on both entities. `elsewhere` is still held by the
    // exclusive layer, while `nowhere` has no holder left and ends by the next frame step, which
    // makes the count 1.
    SubjectInfoPool::releaseSubjectInfo(deletion);
    stepFrame();
    EXPECT_EQ(ended, 1) << "only the entity in no layer ends, with the message";
}

TEST_F(LayerTest, TheExclusiveLayerSwitchesTheScreensBelowOffWhileItHoldsPopUps)
{
    BuilderUIEntity* screen = makeTestScreenEntity(1);
    send(kLayerUI, {screen});
    stepFrame();
    ASSERT_TRUE(rootOf(screen)->isTouchEnabled());

    // Made entities are autoreleased: each goes into its message in the frame it is made.
    BuilderUIEntity* first = makeTestScreenEntity(2);
    send(kLayerExclusiveUI, {first});
    stepFrames(2);   // the layer's code 24 travels one more pass
    EXPECT_FALSE(rootOf(screen)->isTouchEnabled()) << "the first pop-up switches the screens off";
    EXPECT_FALSE(screen->enabled);

    // With two pop-ups in the layer, a layer that switches the screens on at any removal can be
    // told from one that waits until it is empty.
    BuilderUIEntity* second = makeTestScreenEntity(3);
    send(kLayerExclusiveUI, {second});
    stepFrames(2);
    remove(kLayerExclusiveUI, SI_EntityDelete::kModeRemove, {second});
    passDeletion();
    stepFrame();
    EXPECT_FALSE(rootOf(screen)->isTouchEnabled()) << "removing one of two leaves them off";
    EXPECT_TRUE(rootOf(first)->isTouchEnabled()) << "the remaining pop-up takes touches again";

    remove(kLayerExclusiveUI, SI_EntityDelete::kModeRemove, {first});
    passDeletion();
    // The deletion arrives on the sixth pass, and the code that switches the screens back on needs
    // one more to reach the UI layer.
    stepFrame();
    EXPECT_TRUE(rootOf(screen)->isTouchEnabled()) << "removing the last switches them on";
    EXPECT_TRUE(screen->enabled);
}

TEST_F(LayerTest, OnlyTheTopmostPopUpTakesTouches)
{
    // The second argument is the z-order. `raised` is the older of the two but has 5 against 1, so
    // age and z-order disagree and z-order has to win.
    BuilderUIEntity* raised = makeTestScreenEntity(1, 5);
    BuilderUIEntity* newer = makeTestScreenEntity(2, 1);
    send(kLayerExclusiveUI, {raised, newer});
    stepFrame();
    EXPECT_TRUE(rootOf(raised)->isTouchEnabled()) << "the higher z-order is on top";
    EXPECT_FALSE(rootOf(newer)->isTouchEnabled());
    touch(kLayerExclusiveUI, 100, 100);
    stepFrame();
    EXPECT_EQ(rootOf(raised)->touches, 1);
    EXPECT_EQ(rootOf(newer)->touches, 0);

    // Now the three share z-order 1. Sorting 5 and 1 had put `newer` before `raised`, yet `raised`
    // is expected first, so equal z-orders are settled by age and not by the previous place in the
    // list. The last in the list, `newest`, is the topmost and takes the touches.
    raised->setZOrder(1);
    BuilderUIEntity* newest = makeTestScreenEntity(3, 1);
    send(kLayerExclusiveUI, {newest});
    stepFrame();
    EXPECT_EQ(std::vector<Entity*>(exclusive->getEntities().begin(), exclusive->getEntities().end()),
              (std::vector<Entity*>{raised, newer, newest}))
        << "equal z-orders oldest first";
    EXPECT_TRUE(rootOf(newest)->isTouchEnabled());
    EXPECT_FALSE(rootOf(raised)->isTouchEnabled());
}

TEST_F(LayerTest, AnEntityAddedWhileTheLayersTouchIsOffGetsItOff)
{
    // The layer is still empty when the code arrives, so it has to remember the state and apply it
    // to entities that join later. Code 23 then reaches the ones it holds.
    sendCode(kLayerUI, 24);
    stepFrame();
    NormalEntity* sprite = NormalEntity::create();
    BuilderUIEntity* screen = makeTestScreenEntity(1);
    send(kLayerUI, {sprite, screen});
    stepFrame();
    EXPECT_FALSE(sprite->enabled);
    EXPECT_FALSE(rootOf(screen)->isTouchEnabled());

    sendCode(kLayerUI, 23);
    stepFrame();
    EXPECT_TRUE(sprite->enabled);
    EXPECT_TRUE(rootOf(screen)->isTouchEnabled());
}

TEST_F(LayerTest, TheUILayerHandsATouchToItsScreensInOrderUntilOneTakesIt)
{
    BuilderUIEntity* below = makeTestScreenEntity(1, 0);
    BuilderUIEntity* taker = makeTestScreenEntity(2, 1);
    BuilderUIEntity* above = makeTestScreenEntity(3, 2);
    // This screen still counts a touch it is offered but does not take it, so the layer goes on to
    // the next one.
    rootOf(below)->takesTouches = false;
    send(kLayerUI, {below, taker, above});
    stepFrame();
    // The lowest z-order is asked first here: `below` declines, `taker` takes the touch and
    // `above` is not asked. The exclusive layer differs, as there the topmost pop-up gets the
    // touch.
    touch(kLayerUI, 50, 60);
    stepFrame();
    EXPECT_EQ(rootOf(below)->touches, 1);
    EXPECT_EQ(rootOf(taker)->touches, 1);
    EXPECT_EQ(rootOf(above)->touches, 0) << "the touch was taken before it";
}

TEST_F(LayerTest, ASortRequestCollectsTheVisibleEntitiesHigherOnScreenFirst)
{
    NormalEntity* low = NormalEntity::create();
    NormalEntity* high = NormalEntity::create();
    NormalEntity* offScreen = NormalEntity::create();
    for (NormalEntity* entity : {low, high, offScreen}) {
        // With the anchor at (0, 0) the position is the lower left corner. `offScreen` then covers
        // x from -500 to -490 and is left out, and of the other two the one at y = 300 comes
        // before the one at y = 40.
        entity->setAnchorPoint(gfx::Point(0, 0));
        entity->setContentSize(gfx::Size(10, 10));
    }
    low->setPosition(gfx::Point(20, 40));
    high->setPosition(gfx::Point(20, 300));
    offScreen->setPosition(gfx::Point(-500, 40));
    send(kLayerUI, {low, offScreen, high});
    stepFrame();
    // Just the base class's observer ID is set on this message, so it needs no messageCast.
    auto* sort = SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_EntitySort::kKind, 0);
    sort->addObserveID(kLayerUI);
    scene()->addSubjectInfo(sort);
    stepFrame();
    EXPECT_EQ(ui->getDrawContain(), (std::vector<Entity*>{high, low}));
    // The test has neither moved nor scaled the layer, so the visible area ends at the right edge
    // of the screen.
    EXPECT_EQ(ui->getVisibleArea().x2, gScreenWidth);
}

TEST_F(LayerTest, ASortRequestReplacesEveryQueuedOne)
{
    auto* queued = messageCast<SI_EntitySort>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_EntitySort::kKind, 0));
    auto* newer = messageCast<SI_EntitySort>(SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_EntitySort::kKind, 0));
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->getOwnerRegisterID(), SubjectInfoPool::getPointer()->getRegisterID());
    // The queued message is asked whether it may stay beside a newcomer. For another sort request
    // the answer is false and the queued one gives way; for a message of another kind it is true
    // and both remain.
    EXPECT_FALSE(queued->overlapSubjectPermission(newer));
    SI_Message other(0);
    EXPECT_TRUE(queued->overlapSubjectPermission(&other));
    // Neither request was posted, so the test returns both to the pool. `other` lives on the stack
    // and must not be handed to it.
    SubjectInfoPool::releaseSubjectInfo(queued);
    SubjectInfoPool::releaseSubjectInfo(newer);
}

} // namespace
} // namespace qv::test
