/*
 * Drives the resource pool's loading path end to end, with decoding done by jobs and answers
 * checked on the main thread. A test writes pictures into the test folders, posts loader messages,
 * then steps frames until the expected number of callbacks has come. It then compares places that
 * must agree: the entities received, the loader's counted texture records and the engine's own
 * texture cache. The pools and that cache are shared by the tests, so each test uses picture names
 * of its own.
 */
#include "LoadingTestSupport.h"

#include "Engine/Resources/TextureCache.h"
#include "Kernel/MessageCast.h"
#include "Resource/Entity/Entities/AnimationEntity.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Loading/EntityObserveProcess.h"
#include "Resource/Entity/Loading/UIEntityObserve.h"
#include "Resource/Entity/Messages/SI_AnimationEntityLoader.h"
#include "Resource/Entity/Messages/SI_BuilderUIEntityLoader.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_NormalEntityLoaderContain.h"
#include "Resource/Entity/Messages/SI_TextureLoader.h"
#include "Resource/Entity/Messages/SI_TextureReturn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <set>

namespace qv::test {
namespace {

// The initialiser registers the environment before the tests run; the pointer itself is never
// read. GoogleTest owns the environment and deletes it, so it must not be deleted here.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new EntityEnvironment(/*withJobs=*/true));

gfx::TextureCache* engineTextures()
{
    // The services keep the cache; callers only borrow the pointer.
    return gfx::Director::getInstance()->getServices()->textureCache.get();
}

EntityObserveProcess* observer(int observeID)
{
    // The cast is unchecked, so the ID must belong to an observer that derives from
    // EntityObserveProcess. The tests pass the sprite and the animation one.
    return static_cast<EntityObserveProcess*>(ResourcePool::getPointer()->getObserve(observeID));
}

class ResourceLoadingTest : public LoadingTest {
protected:
    // Writes the file below the iphonehd folder but returns the bare name, because requests,
    // texture records and cache keys all use the bare name. Tests that check a size pass one that
    // differs from the default.
    static std::string picture(const std::string& name, int w = 8, int h = 6)
    {
        TestFolders::get().writePicture("iphonehd/" + name, w, h);
        return name;
    }
};

TEST_F(ResourceLoadingTest, TwoRequestsForOneFileDecodeItOnceAndBothGetAnEntityOnTheMainThread)
{
    // Both requests are posted before a frame is stepped, so the second finds the picture not yet
    // loaded and has to join the first one's decoding.
    const std::string name = picture("twice.png", 12, 7);
    requester.requestSprite(name);
    requester.requestSprite(name);
    stepFrame();
    EXPECT_EQ(JobPool::getPointer()->getPendingJobCount(), 1) << "one decoding job for both";
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 2; }));
    EXPECT_EQ(requester.offMainThread, 0);
    EXPECT_EQ(requester.failures, 0);
    // One decoding, but two counts: each sprite holds its own count on the shared record.
    EXPECT_EQ(textureCount(name), 2);
    for (std::size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(requester.sprite(i)->hasPicture());
        EXPECT_EQ(requester.sprite(i)->getContentSize(), gfx::Size(12, 7));
        EXPECT_EQ(requester.sprite(i)->getEntityName(), name);
    }

    // Loaded now: a third request is answered in the pool's pass, without a job.
    requester.requestSprite(name);
    // The first frame handles the request and the callback is checked after the second, which is
    // why the job count and the loading state are looked at in between.
    stepFrame();
    EXPECT_EQ(JobPool::getPointer()->getPendingJobCount(), 0);
    EXPECT_FALSE(textures()->isLoading(name));
    stepFrame();
    EXPECT_EQ(requester.calls, 3);
    EXPECT_EQ(textureCount(name), 3);

    // Dropping the entities is not enough: their deletion falls due in the next frame, and only
    // then do the three counts go back and the record disappear, which textureCount shows as -1.
    requester.entities.clear();
    stepFrame();
    EXPECT_EQ(textureCount(name), -1) << "the last count given back ends the texture";
    EXPECT_EQ(engineTextures()->getTextureForKey(name), nullptr);
}

TEST_F(ResourceLoadingTest, AnAnimationWaitsForItsMissingPictureAndThenFillsItsPlace)
{
    // One picture is loaded beforehand, so the animation finds one frame ready and one missing.
    const std::string loaded = picture("frame-a.png");
    const std::string missing = picture("frame-b.png", 5, 5);
    requester.requestSprite(loaded);
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 1; }));

    auto* request = new SI_AnimationEntityLoader(requester.getRegisterID());
    request->resourceName = "walk";
    request->addObserveID(ResourcePool::kAnimationEntityObserve);
    // Both frames get the same offset and one collision area, so the loop at the end can apply the
    // same checks to the place filled from a loaded picture and to the one filled later.
    for (const std::string& file : {loaded, missing}) {
        auto* frame = new EntityFrameInfo();
        frame->duration = 0.1f;
        auto* info = new EntityInfo();
        info->resourceName = file;
        info->x = 3;
        info->collisionAreas.insertData(new CollisionArea(0, 0, 4, 4));
        frame->insertData(info);
        request->frames.insertData(frame);
    }
    requester.post(request);
    stepFrame();
    // The animation is held back as a whole: calls stays at 1, from the sprite, although one of
    // its two pictures is there.
    EXPECT_EQ(observer(ResourcePool::kAnimationEntityObserve)->getPendingCount(), 1) << "waits for its missing picture";
    EXPECT_EQ(requester.calls, 1);
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 2; }));
    // Index 1, because the sprite requested first took index 0.
    auto* animation = static_cast<AnimationEntity*>(requester.entities.at(1));
    ASSERT_EQ(animation->getEntityType(), kEntityTypeAnimation);
    EXPECT_EQ(animation->getEntityName(), "walk");
    ASSERT_EQ(animation->getTimeLineCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* place = static_cast<NormalEntity*>(animation->getTimeLine(i)->getData(0));
        EXPECT_TRUE(place->hasPicture()) << "frame " << i;
        EXPECT_EQ(place->getPosition().x, 3);
        EXPECT_EQ(place->getCollisionAreas().size(), 1u);
    }
    // Only the animation uses this picture, so it has a single count.
    EXPECT_EQ(textureCount(missing), 1);
}

TEST_F(ResourceLoadingTest, ABatchReportsItsShareAsEntitiesArriveAndCallsBackOnce)
{
    const std::string names[] = {picture("batch-1.png"), picture("batch-2.png"), picture("batch-3.png")};
    // Two workers are held, so the three pictures are decoded one after the other. A frame may
    // still answer two of them (the second decoded before the pass that answers the first).
    HoldingJob::Hold hold;
    // The jobs keep a reference to the local hold, so both must have finished with it before the
    // body ends; release waits for that.
    for (int i = 0; i < 2; ++i) {
        JobPool::getPointer()->pushJob(new HoldingJob(requester.getRegisterID(), hold));
    }
    // The workers change the holding count under the mutex, so it is read under it too. The batch
    // is posted only once both workers are occupied, or its pictures could still be spread over
    // them.
    ASSERT_TRUE(stepFramesUntil([&] {
        std::lock_guard<std::mutex> guard(hold.mutex);
        return hold.holding == 2;
    }));

    auto* batch = new SI_NormalEntityLoaderContain(requester.getRegisterID());
    for (const std::string& name : names) {
        batch->addEntityInfo(name);
    }
    batch->addObserveID(ResourcePool::kNomalEntityObserve);
    requester.post(batch);
    std::vector<float> seen;
    // Notes the share whenever it changes, for example 0, 1/3, 2/3, 1, or fewer steps when one
    // frame answers two pictures. The batch is read only while no callback has come. The last
    // value noted must therefore already be 1 in a frame before the callback.
    ASSERT_TRUE(stepFramesUntil([&] {
        if (requester.calls == 0 && (seen.empty() || seen.back() != batch->getPercent())) {
            seen.push_back(batch->getPercent());
        }
        return requester.calls > 0;
    }));
    ASSERT_TRUE(HoldingJob::release(hold, 2));
    // Two values are the least possible, 0 at the start and 1 at the end, however the arrivals
    // fall together.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f) << "the callback came before the last picture";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_GT(seen[i], seen[i - 1]) << "the share went back";
        // A share of 2/3 gives 2, which rounding leaves alone; a share of 0.5 would give 1.5,
        // round to 2 and fail.
        const float thirds = seen[i] * 3;
        EXPECT_FLOAT_EQ(thirds, std::round(thirds)) << "a share that is no whole number of pictures";
    }
    EXPECT_EQ(requester.batchPercent, 1.0f);
    EXPECT_EQ(requester.calls, 1);
    EXPECT_EQ(requester.entities.size(), 3u);
}

// Storing the result a batch already holds under the same key changes nothing: the batch keeps
// one reference on it, which goes with the batch.
TEST_F(ResourceLoadingTest, ABatchHoldsOneReferenceOnAResultStoredTwice)
{
    // The count is compared with a measured start instead of a fixed number, and no frame is
    // stepped in between, so only the batch can change it.
    const gfx::RefPtr<Entity> entity(NormalEntity::create());
    const int before = entity->getReferenceCount();
    // This batch is never posted, so the test owns it and decides when it ends.
    auto batch = std::make_unique<SI_NormalEntityLoaderContain>(requester.getRegisterID());
    batch->addResult(0, entity.get());
    batch->addResult(0, entity.get());
    EXPECT_EQ(entity->getReferenceCount(), before + 1);
    EXPECT_EQ(batch->getResult(0), entity.get());
    EXPECT_EQ(batch->getResultCount(), 1);

    batch.reset();
    EXPECT_EQ(entity->getReferenceCount(), before);
}

TEST_F(ResourceLoadingTest, AMissingOrUndecodablePictureIsAnsweredWithAnEmptyEntityAndLoggedOnce)
{
    LogCapture log;
    const std::string present = picture("present.png");
    // This file is found but cannot be decoded, whereas nothing at all is written for absent.png;
    // the two failures take different ways. The path given to writeFile includes res/, which
    // writePicture leaves out.
    TestFolders::get().writeFile("res/iphonehd/broken.png", "these bytes are no picture");
    auto* batch = new SI_NormalEntityLoaderContain(requester.getRegisterID());
    batch->addEntityInfo(present);
    batch->addEntityInfo("absent.png");
    batch->addEntityInfo("broken.png");
    batch->addObserveID(ResourcePool::kNomalEntityObserve);
    requester.post(batch);
    // Failed pictures must count towards completion too, or the batch would wait for them for
    // ever.
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 1; })) << "the batch never completed";
    ASSERT_EQ(requester.entities.size(), 3u);
    // The callback takes the results by key, so the sprites stand in the order in which the names
    // were added. The failed ones are real entities without a picture, not null.
    EXPECT_TRUE(requester.sprite(0)->hasPicture());
    EXPECT_FALSE(requester.sprite(1)->hasPicture());
    EXPECT_FALSE(requester.sprite(2)->hasPicture());
    EXPECT_EQ(requester.failures, 2);

    requester.requestSprite("absent.png");
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 2; })) << "a second request for it was not answered";
    // Two failures came with the batch and one with the single request.
    EXPECT_EQ(requester.failures, 3);
    EXPECT_FALSE(requester.sprite(3)->hasPicture());
    // The name was requested twice: the second failure is still reported to the requester but adds
    // no log line.
    EXPECT_EQ(log.count("absent.png"), 1) << "logged once";
    EXPECT_EQ(log.count("broken.png"), 1);
    EXPECT_EQ(engineTextures()->getTextureForKey("absent.png"), nullptr) << "no image for it in the cache";
    EXPECT_EQ(engineTextures()->getTextureForKey("broken.png"), nullptr);
    EXPECT_EQ(textureCount("absent.png"), -1);
}

TEST_F(ResourceLoadingTest, BareTexturesComeInOneCallbackAndGoBackByMessage)
{
    LogCapture log;
    const std::string first = picture("bare-1.png");
    const std::string second = picture("bare-2.png");
    // Loading this one first gives the texture request one picture of each sort: already loaded,
    // still to be decoded, and absent.
    requester.requestSprite(first);
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 1; }));

    auto* request = new SI_TextureLoader(requester.getRegisterID());
    request->addRequest(first);
    request->addRequest(second);
    request->addRequest("bare-absent.png");
    request->addObserveID(ResourcePool::kTextureObserve);
    SI_TextureReturn* giveBack = nullptr;
    struct Receiver : Register, RegistryCallFunctoion {
        SI_TextureReturn** giveBack = nullptr;
        int calls = 0;
        int failed = 0;
        // Runs as the callback and moves the textures from the request into a return message,
        // which the test sends later.
        void reciverTextures(void*, void* message)
        {
            auto* textures = messageCast<SI_TextureLoader>(message);
            ++calls;
            failed = textures->failedCount;
            *giveBack = new SI_TextureReturn(getRegisterID());
            for (int index = 0; index < textures->requestCount; ++index) {
                // The slot of a picture that failed is null and is skipped.
                if (TextureInfo* texture = textures->textures.getData(index)) {
                    // Taken out of the request before it goes into the return message, so that a
                    // single message holds the texture and its count is given back once.
                    textures->textures.deleteContain(index);
                    (*giveBack)->textures.insertData(texture);
                }
            }
        }
    } receiver;
    receiver.giveBack = &giveBack;
    RegistryExcute::resetCallFuctor(RegistryCallFunctor::createFunctor(&receiver, &receiver, nullptr, &Receiver::reciverTextures), request);
    ResourcePool::sendSubjectInfo(request);
    ASSERT_TRUE(stepFramesUntil([&] { return receiver.calls == 1; }));
    EXPECT_EQ(receiver.failed, 1);
    EXPECT_EQ(log.count("bare-absent.png"), 1);
    // The first picture is counted for the sprite and for the bare texture, the second for the
    // bare texture alone.
    EXPECT_EQ(textureCount(first), 2);
    EXPECT_EQ(textureCount(second), 1);
    ASSERT_NE(giveBack, nullptr);
    giveBack->addObserveID(ResourcePool::kTextureObserve);
    ResourcePool::sendSubjectInfo(giveBack);
    // Giving back takes one count from each: the first goes from 2 to 1 and stays for the sprite,
    // the second from 1 to none and its record ends.
    stepFrames(2);
    EXPECT_EQ(textureCount(first), 1);
    EXPECT_EQ(textureCount(second), -1);
    // The receiver is local to this body, unlike the fixture's requester, so work that may still
    // refer to it has to settle before it goes out of scope.
    settle();
}

TEST_F(ResourceLoadingTest, ATextureLoadedAgainKeepsTheRecordInUse)
{
    const std::string name = picture("again.png");
    requester.requestSprite(name);
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 1; }));
    TextureInfo* record = textures()->getData(name);
    ASSERT_NE(record, nullptr);
    gfx::Texture* texture = record->getTexture();

    // A second decoding of the same file, while a second holder takes the loaded texture.
    ASSERT_TRUE(textures()->requestTexture(/*waitingID=*/-7, ResourcePool::kTextureObserve, name));
    requester.requestSprite(name);
    // The sprite can be answered from the loaded record before the second decoding ends, so
    // waiting for the callback alone could stop too early.
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 2 && !textures()->isLoading(name); }));
    stepFrame();
    EXPECT_EQ(textures()->getData(name), record) << "the record in use was replaced";
    EXPECT_EQ(record->getTexture(), texture);
    EXPECT_EQ(engineTextures()->getTextureForKey(name), texture);
    // The counts belong to the two sprites; the direct request for the texture adds none.
    EXPECT_EQ(textureCount(name), 2);
    requester.entities.clear();
    stepFrame();
    EXPECT_EQ(textureCount(name), -1);
    EXPECT_EQ(engineTextures()->getTextureForKey(name), nullptr);
}

TEST_F(ResourceLoadingTest, ATextureRecordKeepsItsTextureWhenTheEngineCacheLetsItGo)
{
    const std::string name = picture("recorded.png", 10, 4);
    requester.requestSprite(name);
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 1; }));
    const gfx::RefPtr<gfx::Texture> texture(textures()->getData(name)->getTexture());
    // Includes the reference the test itself has just taken, besides those of the record and the
    // engine cache.
    const int holders = texture->getReferenceCount();

    engineTextures()->removeUnusedTextures();
    EXPECT_EQ(engineTextures()->getTextureForKey(name), texture.get()) << "in use, so kept";
    // Unlike removeUnusedTextures, this drops the entry although the texture is in use, so exactly
    // the cache's reference goes.
    engineTextures()->removeTextureForKey(name);
    EXPECT_EQ(texture->getReferenceCount(), holders - 1);
    EXPECT_EQ(textures()->getData(name)->getTexture(), texture.get());
    EXPECT_EQ(texture->getContentSize(), gfx::Size(10, 4));

    requester.entities.clear();
    stepFrame();
    EXPECT_EQ(textureCount(name), -1);
    // The one reference left is the test's own.
    EXPECT_EQ(texture->getReferenceCount(), 1) << "the record let its reference go with it";
}

TEST_F(ResourceLoadingTest, EmptyingTheReuseCachesLetsTheEntitiesAndTheirTexturesGo)
{
    const std::string name = picture("reusable.png");
    requester.requestSprite(name);
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 1; }));
    auto* sender = new SI_EntitySender(requester.getRegisterID());
    // Sends the sprite back to its observer, which keeps it for reuse under the picture's name.
    sender->addEntity(requester.sprite(0));
    sender->addObserveID(ResourcePool::kNomalEntityObserve);
    ResourcePool::sendSubjectInfo(sender);
    stepFrames(2);
    // With the requester's reference gone, the reuse cache is what keeps the entity, and through
    // it the texture count of 1.
    requester.entities.clear();
    stepFrame();
    ASSERT_EQ(observer(ResourcePool::kNomalEntityObserve)->getCachedCount(name), 1);
    EXPECT_EQ(textureCount(name), 1) << "the waiting entity holds its picture";

    ResourcePool::getPointer()->releaseReuseCaches();
    // The emptied cache's entities are deleted in this frame, and their texture counts go with
    // them.
    stepFrame();
    EXPECT_EQ(observer(ResourcePool::kNomalEntityObserve)->getCachedCount(name), 0);
    EXPECT_EQ(textureCount(name), -1);
    EXPECT_EQ(engineTextures()->getTextureForKey(name), nullptr);

    // Asked for again, the picture is decoded afresh.
    requester.requestSprite(name);
    stepFrame();
    // Loading again shows that no old record was reused; a picture still loaded would be answered
    // without this state.
    EXPECT_TRUE(textures()->isLoading(name));
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 2; }));
    EXPECT_EQ(requester.failures, 0);
}

// Builds a screen for value 0 and returns null for others. The request below leaves value as it
// was constructed.
BuilderUIEntity* createTestScreen(UIEntityObserve*, SI_BuilderUIEntityLoader* message)
{
    return message->value == 0 ? makeTestScreenEntity(7) : nullptr;
}

TEST_F(ResourceLoadingTest, ScreensAreReadByFullPathWhilePicturesDecodeAndTheWorkingFolderStays)
{
    LogCapture log;
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    ResourcePool::getPointer()->addLayoutCreator("testscreen", &createTestScreen);
    // Keeps the workers decoding while the screens are read, so a change of the working folder on
    // either side would disturb the other.
    for (int i = 0; i < 6; ++i) {
        requester.requestSprite(picture("busy-" + std::to_string(i) + ".png"));
    }
    auto* screen = new SI_BuilderUIEntityLoader(requester.getRegisterID());
    screen->resourceName = "testscreen";
    screen->addObserveID(ResourcePool::kUIEntityObserve);
    requester.post(screen);
    auto* unknown = new SI_BuilderUIEntityLoader(requester.getRegisterID());
    unknown->resourceName = "no-such-screen";
    unknown->addObserveID(ResourcePool::kUIEntityObserve);
    requester.post(unknown);
    // Six sprites, one screen and one unknown screen: a request that fails is called back as well.
    ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 8; }));
    // Withdraws the creator, since the pool outlives this test.
    ResourcePool::getPointer()->addLayoutCreator("testscreen", nullptr);

    EXPECT_EQ(std::filesystem::current_path(), workingFolder);
    EXPECT_EQ(requester.failures, 1) << "only the screen nobody can build fails";
    EXPECT_EQ(log.count("no-such-screen"), 1);
    // An unknown screen brings no entity at all, unlike a missing picture, which brings an empty
    // one.
    EXPECT_EQ(requester.entities.size(), 7u) << "six sprites and one screen";
    int screens = 0;
    for (Entity* entity : requester.entities) {
        // Sprites and screens may arrive in any order, so they are told apart by type and not by
        // index.
        if (entity->getEntityType() == kEntityTypeBuilderUI) {
            ++screens;
            EXPECT_NE(static_cast<BuilderUIEntity*>(entity)->getRoot(), nullptr);
        } else {
            EXPECT_TRUE(static_cast<NormalEntity*>(entity)->hasPicture());
        }
    }
    EXPECT_EQ(screens, 1);
}

} // namespace
} // namespace qv::test
