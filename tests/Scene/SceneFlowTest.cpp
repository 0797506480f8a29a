// Scene flow of the whole game, headless: the launch through the logo to the main menu, scene
// changes by message (with and without transitions, two in one pass, a type that does not exist),
// the cancel-all that comes with every change, what an ending scene lets go, where the scene pool
// routes scene and entity messages, and the way out.
#include "Support/GameTest.h"

#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Director/TransitionFade.h"
#include "Engine/Director/TransitionFlip.h"
#include "Kernel/Globals.h"
#include "Kernel/MessageCast.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Kernel/SI_SceneMessage.h"
#include "Kernel/SubjectInfoPool.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Resource/Entity/Entities/NormalEntity.h"
#include "Resource/Entity/Layers/Layer.h"
#include "Resource/Entity/Layers/LayerPrcess.h"
#include "Resource/Entity/Loading/EntityObserveProcess.h"
#include "Resource/Entity/Loading/ResourcePool.h"
#include "Resource/Entity/Messages/SI_EntitySender.h"
#include "Scene/GameScene.h"
#include "Scene/GameScenePool.h"
#include "Scene/LogoScene.h"
#include "Scene/Project.h"
#include "Scene/SI_SceneLoader.h"

#include <gmock/gmock.h>

namespace qv::test {
namespace {

using ::testing::ElementsAre;

// Fetches the pool afresh on each call because it does not outlive the game: once the exit has
// gone through, getPointer() gives null, so nothing may be called through this helper after that.
GameScenePool* scenes()
{
    return GameScenePool::getPointer();
}

// The entity of the current scene's layer `layerID` named `name`, or null.
Entity* findEntity(int layerID, const std::string& name)
{
    GameScene* scene = scenes()->getCurrentScene();
    // A missing scene is turned into a missing layer, so the single check below covers both cases.
    LayerPrcess* layer = scene != nullptr ? scene->getLayer(layerID) : nullptr;
    if (layer == nullptr) {
        return nullptr;
    }
    // Names need not be unique in a layer: the first match in the layer's own order is returned.
    for (Entity* entity : layer->getEntities()) {
        if (entity->getEntityName() == name) {
            return entity;
        }
    }
    return nullptr;
}

// An entity that records the kinds of the messages its layer offers it.
class RecordingEntity : public Entity {
public:
    // The log is shared with the test, which can therefore still read it after the entity has been
    // released. The entity comes back autoreleased, so the caller owns no reference and has to
    // hand it on, or retain it, before the pool lets it go.
    static RecordingEntity* create(std::shared_ptr<std::vector<int>> kinds)
    {
        auto* entity = new RecordingEntity(std::move(kinds));
        entity->autorelease();
        return entity;
    }
    void returnTexture() override {}
    // Notes the kind alone and keeps no pointer to the message, whose lifetime is not the entity's
    // concern.
    void subjectDispatch(SubjectInfo* info) override { kinds->push_back(info->kind); }

private:
    explicit RecordingEntity(std::shared_ptr<std::vector<int>> kinds)
        : Entity(kEntityTypeNone), kinds(std::move(kinds))
    {
    }
    std::shared_ptr<std::vector<int>> kinds;
};

class SceneFlowTest : public GameTest {
protected:
    // Takes a registered message of the scene kind, fills it in and queues it with the scene pool.
    // Callers step a frame before they look at what arrived.
    void postSceneMessage(int sceneType)
    {
        auto* message = messageCast<SI_SceneMessage>(
            SubjectInfoPool::getPointer()->createRegistrySubjectInfo(SI_SceneMessage::kKind, 0));
        message->sceneType = sceneType;
        message->code = 1;
        scenes()->addSubjectInfo(message);
    }
};

TEST_F(SceneFlowTest, TheLogoFadesInAndOutInTheMiddleThenTheMainMenuFollows)
{
    ASSERT_TRUE(game->runUntilScene(eGameScene_Logo, 2));
    // The scene becomes current before its picture is in the layer, so the entity is waited for
    // separately. The loop further down relies on this when it reads the logo's opacity.
    ASSERT_TRUE(game->runUntil([] { return findEntity(kLayerUI, LogoScene::kLogoPicture) != nullptr; },
                               kFramesPerSecond))
        << "the logo never came";
    const Entity* logo = findEntity(kLayerUI, LogoScene::kLogoPicture);
    EXPECT_EQ(logo->getPosition(), gfx::Point(gScreenWidth / 2, gScreenHeight / 2));

    // Opacity over the next frames: up to full, then down to nothing, then the main menu.
    int frames = 0;
    // Stays -1 if full opacity is never reached, which then fails the check for a peak near frame
    // 90.
    int peakFrame = -1;
    int lastOpacity = 0;
    bool steady = true;  // rising until the peak, falling after it
    // The five-second limit ends the loop with a failed check, not a hang, should the logo scene
    // never give way.
    while (game->isSceneCurrent(eGameScene_Logo) && frames < 5 * kFramesPerSecond) {
        const int opacity = findEntity(kLayerUI, LogoScene::kLogoPicture)->getOpacity();
        // Judged before peakFrame is updated, so the frame that first shows 255 still counts as
        // rising. Equal neighbours are allowed: the first reading may be 0 against the initial 0.
        steady = steady && (peakFrame < 0 ? opacity >= lastOpacity : opacity <= lastOpacity);
        if (opacity == 255 && peakFrame < 0) {
            peakFrame = frames;
        }
        lastOpacity = opacity;
        game->stepFrame();
        ++frames;
    }
    EXPECT_TRUE(steady);
    EXPECT_NEAR(peakFrame, 90, 1) << "1.5 s in";
    EXPECT_NEAR(frames, 180, 1) << "1.5 s in and 1.5 s out";
    // The last reading is from the frame before the scene changed, so it need not be 0. An even
    // fade of 255 over 90 frames loses about 2.8 a frame, which puts it well below 10.
    EXPECT_LT(lastOpacity, 10) << "faded out";
    EXPECT_TRUE(game->isSceneCurrent(eGameScene_MainMenu));
}

// Puts an ordinary process and a survivor into the command pool, asks for a scene change and
// compares their logs. The ordinary one must be cancelled and gone; the survivor must be entered a
// second time without ever being cancelled.
TEST_F(SceneFlowTest, EverySceneChangeCancelsTheProcessesButTheSurvivors)
{
    reachMainMenu();
    // A scene type that does not exist still cancels, and changes nothing.
    for (const int type : {int(eGameScene_Campaign), 9}) {
        SCOPED_TRACE(type);
        auto* plain = new ProbeProcess(GameCommandProcess::kFlagNone, 6);
        auto* survivor = new ProbeProcess(GameCommandProcess::kFlagSurvivor, 6);
        // The logs are picked up now because the pool may let go of the ordinary process when it
        // cancels it; afterwards its record is read through this handle alone.
        const auto plainLog = plain->log;
        const auto survivorLog = survivor->log;
        SI_GameCommandProcess::addGameCommand(plain);
        SI_GameCommandProcess::addGameCommand(survivor);
        // Lets both processes enter before the change is asked for, so that each log starts with
        // "enter".
        game->stepFrame();
        GameScene* before = scenes()->getCurrentScene();

        SI_SceneLoader::requestScene(type, eGameScene_TransFade);
        game->stepFrame();
        EXPECT_THAT(*plainLog, ElementsAre("enter", "cancel"));
        EXPECT_THAT(*survivorLog, ElementsAre("enter", "enter")) << "taken out and added again";
        EXPECT_FALSE(inCommandPool(plain));
        EXPECT_TRUE(inCommandPool(survivor));
        if (type == 9) {
            EXPECT_EQ(scenes()->getCurrentScene(), before);
        } else {
            EXPECT_TRUE(game->runUntilScene(type, kFramesPerSecond));
        }
        // No scene change removes a survivor, so the test does it, and the extra frames let the
        // removal happen before the next round adds its own pair.
        SI_GameCommandProcess::removeGameCommand(survivor);
        game->stepFrames(2);
    }
}

// Each row starts from the scene the previous one led to, beginning at the main menu, and no row
// asks for the scene that is already current. Keep that in mind when adding or reordering rows.
TEST_F(SceneFlowTest, EachTransitionTakesHalfASecondAndAnUnknownOneNone)
{
    reachMainMenu();
    struct Case {
        int trans;
        int to;
        // Whether the director is expected to run a transition; the unknown number 555 has to
        // behave like eGameScene_TransNone.
        bool transition;
    };
    const Case cases[] = {
        {eGameScene_TransFlipY, eGameScene_Campaign, true},
        {eGameScene_TransFlipX, eGameScene_CharacterSelect, true},
        {eGameScene_TransFade, eGameScene_MainMenu, true},
        {eGameScene_TransNone, eGameScene_Stage, false},
        {555, eGameScene_MainMenu, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trans);
        SI_SceneLoader::requestScene(c.to, c.trans);
        game->stepFrame();
        // The two sides differ while a transition runs: the pool already names the incoming scene
        // as current, but the director is running the transition that wraps it.
        gfx::Director* director = gfx::Director::getInstance();
        EXPECT_EQ(director->isInTransition(), c.transition);
        EXPECT_TRUE(game->isSceneCurrent(c.to)) << "the incoming scene is current at once";
        EXPECT_EQ(scenes()->getTransitionScene() != nullptr, c.transition);
        if (c.trans == eGameScene_TransFlipY || c.trans == eGameScene_TransFlipX) {
            auto* flip = dynamic_cast<gfx::TransitionFlip*>(director->getRunningScene());
            ASSERT_NE(flip, nullptr);
            EXPECT_EQ(flip->getAxis(), c.trans == eGameScene_TransFlipY ? gfx::TransitionFlip::Axis::Vertical
                                                                        : gfx::TransitionFlip::Axis::Horizontal);
        } else if (c.trans == eGameScene_TransFade) {
            EXPECT_NE(dynamic_cast<gfx::TransitionFade*>(director->getRunningScene()), nullptr);
        }
        // Counting starts after the frame that began the transition. At 60 frames a second a
        // transition must take 30 more, while a plain change never enters the loop and stays at 0.
        int frames = 0;
        while (director->isInTransition() && frames < kFramesPerSecond) {
            game->stepFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.transition ? kFramesPerSecond / 2 : 0) << "half a second";
        // With the transition over, or without one, the director runs the scene itself again.
        EXPECT_EQ(director->getRunningScene(), scenes()->getCurrentScene());
    }
}

// Fills the sprite reuse cache and the texture cache, then changes scene with a fade. The fade
// matters: it keeps the main menu alive for half a second, so the test can see that both caches
// are cleared when the old scene ends and not when the change is requested.
TEST_F(SceneFlowTest, AnEndingSceneTakesWhatWasHandedBackForReuseAndThePicturesNothingShowsWithIt)
{
    reachMainMenu();
    auto* sprites = static_cast<EntityObserveProcess*>(ResourcePool::getPointer()->getObserve(ResourcePool::kNomalEntityObserve));
    // The test keeps a reference of its own, so the entity survives the clearing and its count can
    // be read afterwards: 1 means only this one is left.
    gfx::RefPtr<NormalEntity> handedBack(NormalEntity::create());
    // The cache counts entries by this name, so it has to match the one asked for below.
    handedBack->setEntityName("flow-reused.png");
    auto* sender = new SI_EntitySender(0);
    sender->addEntity(handedBack.get());
    sender->addObserveID(ResourcePool::kNomalEntityObserve);
    ResourcePool::sendSubjectInfo(sender);
    ASSERT_TRUE(game->runUntil([&] { return sprites->getCachedCount("flow-reused.png") == 1; }, 10));

    gfx::TextureCache* textures = gfx::Director::getInstance()->getServices()->textureCache.get();
    // The returned texture is not kept, which leaves the cache as its only holder; the next one is
    // held by the test and has to survive.
    textures->addImage(gfx::Image::filled(4, 4, 0), "flow-unused");
    const gfx::RefPtr<gfx::Texture> shown(textures->addImage(gfx::Image::filled(4, 4, 0), "flow-shown"));

    SI_SceneLoader::requestScene(eGameScene_Campaign, eGameScene_TransFade);
    game->stepFrame();
    ASSERT_TRUE(gfx::Director::getInstance()->isInTransition());
    EXPECT_EQ(sprites->getCachedCount("flow-reused.png"), 1) << "the main menu still runs under the transition";
    EXPECT_NE(textures->getTextureForKey("flow-unused"), nullptr);

    ASSERT_TRUE(game->runUntil([] { return !gfx::Director::getInstance()->isInTransition(); }, kFramesPerSecond));
    EXPECT_EQ(sprites->getCachedCount("flow-reused.png"), 0);
    EXPECT_EQ(handedBack->getReferenceCount(), 1) << "the reuse cache let its reference go";
    EXPECT_EQ(textures->getTextureForKey("flow-unused"), nullptr);
    EXPECT_EQ(textures->getTextureForKey("flow-shown"), shown.get()) << "still held, so kept";
}

// Both requests are queued before a single frame is stepped, so one pass has to work through them
// in order.
TEST_F(SceneFlowTest, TwoChangesInOnePassAreBothHandledAndTheSecondWins)
{
    reachMainMenu();
    // Kept for comparing addresses only; it is not used to reach the scene after the change.
    const GameScene* menu = scenes()->getCurrentScene();
    SI_SceneLoader::requestScene(eGameScene_CharacterSelect);
    SI_SceneLoader::requestScene(eGameScene_Campaign);
    game->stepFrame();
    EXPECT_TRUE(game->isSceneCurrent(eGameScene_Campaign));
    EXPECT_EQ(scenes()->getReplacedScene(), menu) << "the character select never became current";
    EXPECT_EQ(gfx::Director::getInstance()->getRunningScene(), scenes()->getCurrentScene());
}

// Sends a recorder to a scene that is not current, then one to the current scene, both writing to
// the same log. Each message posted shows who was really listening.
TEST_F(SceneFlowTest, SceneMessagesAndEntitiesReachOnlyTheSceneTheyAreFor)
{
    reachMainMenu();
    const auto kinds = std::make_shared<std::vector<int>>();
    // For another scene: not added, let go with the message.
    GameScenePool::sendEntity(RecordingEntity::create(kinds), kLayerUI, eGameScene_Stage, 0);
    game->stepFrame();
    // Addressed to the running scene on purpose: had the entity been added there by mistake, this
    // message would show up in the log.
    postSceneMessage(eGameScene_MainMenu);
    game->stepFrame();
    EXPECT_TRUE(kinds->empty());

    GameScenePool::sendEntity(RecordingEntity::create(kinds), kLayerUI, eGameScene_Current, 0);
    game->stepFrame();
    postSceneMessage(eGameScene_Stage);
    game->stepFrame();
    EXPECT_TRUE(kinds->empty()) << "a scene message for another scene reaches nobody";
    postSceneMessage(eGameScene_MainMenu);
    game->stepFrame();
    // Exactly one entry: the message for the stage was dropped, not held back and delivered later.
    EXPECT_THAT(*kinds, ElementsAre(SI_SceneMessage::kKind));
}

// The exit takes two frames: exitProject() only asks for it, the first frame ends the director,
// and the second terminates the backend and destroys the pools.
TEST_F(SceneFlowTest, ExitProjectEndsTheGameOnTheNextPassAndTearsThePoolsDown)
{
    reachMainMenu();
    exitProject();
    EXPECT_FALSE(gfx::Director::getInstance()->isEnded());
    game->stepFrame();
    EXPECT_TRUE(gfx::Director::getInstance()->isEnded());
    game->stepFrame();
    EXPECT_TRUE(game->getBackend().isTerminated());
    EXPECT_EQ(GameScenePool::getPointer(), nullptr);
    EXPECT_EQ(GameCommandPool::getPointer(), nullptr);
    EXPECT_FALSE(gIsStart);
}

} // namespace
} // namespace qv::test
