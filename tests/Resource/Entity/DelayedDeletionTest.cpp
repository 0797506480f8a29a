#include "LoadingTestSupport.h"

#include "Resource/Entity/Layers/LayerExclusiveUI.h"
#include "Resource/Entity/Layers/LayerUI.h"
#include "Resource/Entity/Messages/SI_EntityDelete.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Resource/Entity/Messages/SI_TextureLoader.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

// A scene's layers showing sprites of one picture, whose deletion is posted with its usual delay
// while the scene changes before it arrives, as after "next" on a won battle's result: the
// deletion must find the entities' layers gone and touch nothing, and each sprite must give its
// texture back exactly once.
class DelayedDeletionTest : public ::testing::Test {
protected:
    static TestScenePool* scene() { return EntityEnvironment::scenePool(); }

    void TearDown() override
    {
        scene()->clearLayers();
        requester.entities.clear();
        stepFrame();
        settle();
    }

    // Two sprites of `name` in a fresh UI layer of the scene.
    void showTwoSprites(const std::string& name)
    {
        TestFolders::get().writePicture("iphonehd/" + name);
        requester.requestSprite(name);
        requester.requestSprite(name);
        ASSERT_TRUE(stepFramesUntil([&] { return requester.calls == 2; }));
        ui = LayerUI::create();
        scene()->addLayer(ui);
        auto* sender = new SI_EntitySender(requester.getRegisterID());
        sender->addEntity(requester.sprite(0));
        sender->addEntity(requester.sprite(1));
        sender->addObserveID(kLayerUI);
        scene()->addSubjectInfo(sender);
        requester.entities.clear();   // the layer holds them now
        stepFrame();
        ASSERT_EQ(ui->getEntities().size(), 2u);
    }

    // A third holder of the texture, kept by the test: a texture given back once too often would
    // take this one's count and end the texture under it.
    void holdTexture(const std::string& name)
    {
        auto* request = new SI_TextureLoader(requester.getRegisterID());
        request->addRequest(name);
        request->addObserveID(ResourcePool::kTextureObserve);
        SubjectInfoPool::postSubjectInfo(ResourcePool::getPointer(), request);
        stepFrame();
        ASSERT_EQ(textureCount(name), 3);
        held = textures()->getData(name);
        ASSERT_NE(held, nullptr);
        held->copyTexture();   // the request's count goes with the request; the test keeps its own
    }

    SI_EntityDelete* deletionOf(const std::vector<Entity*>& entities)
    {
        auto* deletion = new SI_EntityDelete(requester.getRegisterID());
        for (Entity* entity : entities) {
            deletion->addEntity(entity);
        }
        deletion->addObserveID(kLayerExclusiveUI);
        return deletion;
    }

    LoadRequester requester;
    LayerUI* ui = nullptr;
    TextureInfo* held = nullptr;
};

TEST_F(DelayedDeletionTest, ADeletionThatArrivesAfterTheSceneChangedTouchesNothing)
{
    const std::string name = "crossing.png";
    showTwoSprites(name);
    holdTexture(name);
    const std::vector<Entity*> shown(ui->getEntities().begin(), ui->getEntities().end());

    scene()->addSubjectInfo(deletionOf(shown));   // delivered on the sixth pass
    stepFrames(2);
    scene()->clearLayers();                       // the scene changes first
    stepFrames(8);
    settle();
    EXPECT_EQ(textureCount(name), 1) << "the sprites gave their texture back more or less than once";
    held->returnTexture();
    EXPECT_EQ(textureCount(name), -1);
}

TEST_F(DelayedDeletionTest, ADeletionGoesToTheLayerThatHoldsTheEntitiesWhateverItIsAddressedTo)
{
    const std::string name = "addressed.png";
    showTwoSprites(name);
    holdTexture(name);
    LayerExclusiveUI* popUps = LayerExclusiveUI::create();
    scene()->addLayer(popUps);
    const std::vector<Entity*> shown(ui->getEntities().begin(), ui->getEntities().end());
    scene()->addSubjectInfo(deletionOf({shown[0]}));   // addressed to the pop-up layer
    stepFrames(7);
    EXPECT_EQ(std::vector<Entity*>(ui->getEntities().begin(), ui->getEntities().end()), (std::vector<Entity*>{shown[1]}));
    EXPECT_EQ(textureCount(name), 2);
    held->returnTexture();
}

} // namespace
} // namespace qv::test
