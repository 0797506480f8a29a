// The item purchase effect in the whole game, headless: the shop's box shakes and opens, the card
// shows the item, then the pictures go back to the reuse cache and the shop hears the end.
#include "Support/GameTest.h"

#include "Engine/Audio/RecordingAudioEngine.h"
#include "Engine/Director/Director.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Nodes/Scene.h"
#include "Engine/Nodes/Sprite.h"
#include "Kernel/RegistryCallFunctor.h"
#include "Kernel/SI_GameCommandProcess.h"
#include "Resource/Entity/Entities/Entity.h"
#include "Scene/Global/Resource/CP_ItemBuyEffect.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace qv::test {
namespace {

class Shop : public RegistryCallFunctoion {
public:
    void reciverBuyEffect(void*, void*) { ++ends; }
    int ends = 0;
};

class ItemBuyEffectTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        reachMainMenu();
        // The shop's panel with its box, as the item shop's layout would hold it.
        stage.reset(gfx::Node::create());
        stage->setContentSize({384, 568});
        gfx::Director::getInstance()->getRunningScene()->addChild(stage.get());
        box.reset(gfx::Sprite::create("cp_cubebox.png"));
        box->setPosition({96, 300});
        stage->addChild(box.get());
    }
    void TearDown() override
    {
        stage->removeFromParent();
        GameTest::TearDown();
    }

    CP_ItemBuyEffect* start()
    {
        InvenDataInfo bought;
        bought.item.index = 12;
        bought.item.file = "item_archer_armor_2.png";
        bought.item.upType = "defence";
        bought.item.upValue = 2.5f;
        auto* effect = new CP_ItemBuyEffect(box.get(), eItemBuyEffect_CubeBox, bought);
        RegistryExcute::resetCallFuctor(
            RegistryCallFunctor::createFunctor(&shop, nullptr, nullptr, &Shop::reciverBuyEffect), effect);
        SI_GameCommandProcess::addGameCommand(effect);
        return effect;
    }

    int plays(const std::string& file) const
    {
        int count = 0;
        for (const gfx::RecordingAudioEngine::Call& call : game->getBackend().getAudio().getCalls()) {
            count += call.what == "playEffect" && call.name == file ? 1 : 0;
        }
        return count;
    }

    gfx::RefPtr<gfx::Node> stage;
    gfx::RefPtr<gfx::Sprite> box;
    Shop shop;
};

TEST_F(ItemBuyEffectTest, TheBoxShakesOpensAndShowsTheItemThenEverythingGoesBack)
{
    CP_ItemBuyEffect* effect = start();
    ASSERT_TRUE(game->runUntil([&] { return effect->getPart(CP_ItemBuyEffect::kBoxGlow) != nullptr; }, 10));
    Entity* glow = effect->getPart(CP_ItemBuyEffect::kBoxGlow);
    EXPECT_EQ(glow->getParent(), box.get());

    // The shake: the box leaves its rest and comes back; the glow rises.
    float farthest = 0;
    for (int frame = 0; frame < kFramesPerSecond / 2; ++frame) {
        game->stepFrame();
        farthest = std::max(farthest, std::abs(box->getPosition().y - 300));
    }
    EXPECT_GE(farthest, 5.0f);
    EXPECT_LE(farthest, 14.0f);
    EXPECT_GT(glow->getOpacity(), 100);
    ASSERT_TRUE(game->runUntil([&] { return !box->isVisible(); }, kFramesPerSecond));
    EXPECT_EQ(box->getPosition(), gfx::Point(96, 300)) << "back at rest";
    EXPECT_EQ(glow->getParent(), nullptr);
    Entity* open = effect->getPart(CP_ItemBuyEffect::kOpenBox);
    EXPECT_EQ(open->getParent(), stage.get());
    EXPECT_EQ(open->getPosition(), gfx::Point(96, 290));
    game->stepFrame();
    EXPECT_EQ(plays("boxopen.wav"), 1);

    // The card grows out of the sparkle in the middle and shows the item.
    Entity* card = effect->getPart(CP_ItemBuyEffect::kCard);
    ASSERT_TRUE(game->runUntil([&] { return card->getParent() != nullptr && card->isVisible(); }, 2 * kFramesPerSecond));
    EXPECT_EQ(plays("cardget.wav"), 1);
    EXPECT_EQ(card->getPosition(), gfx::Point(192, 284));
    EXPECT_EQ(effect->getPart(CP_ItemBuyEffect::kSparkle)->getParent(), stage.get());
    Entity* picture = effect->getPart(CP_ItemBuyEffect::kPicture);
    EXPECT_EQ(picture->getParent(), card);
    EXPECT_EQ(picture->getEntityName(), "12");
    EXPECT_FLOAT_EQ(picture->getScaleX(), 1.7f);
    EXPECT_EQ(effect->getPart(CP_ItemBuyEffect::kIcon)->getEntityName(), "miniblock_guard.png");
    bool valueShown = false;
    for (const auto& child : card->getChildren()) {
        if (auto* label = dynamic_cast<gfx::LabelTTF*>(child.get())) {
            valueShown = label->getString() == "+2.5" && label->getColor() == gfx::Color3B::BLACK;
        }
    }
    EXPECT_TRUE(valueShown);

    // Two seconds later it is over: the shop hears it once and the pictures are let go.
    game->stepFrames(2 * kFramesPerSecond - 5);
    EXPECT_EQ(shop.ends, 0);
    ASSERT_TRUE(game->runUntil([&] { return shop.ends > 0; }, kFramesPerSecond));
    EXPECT_EQ(shop.ends, 1);
    EXPECT_FALSE(inCommandPool(effect));
    EXPECT_EQ(stage->getChildrenCount(), 1u) << "only the (hidden) box is left";
}

TEST(ItemBuyEffectIconTest, TheIconFollowsWhatTheItemRaises)
{
    EXPECT_EQ(CP_ItemBuyEffect::iconOf("physical"), "miniblock_attack.png");
    EXPECT_EQ(CP_ItemBuyEffect::iconOf("magic"), "miniblock_magic.png");
    EXPECT_EQ(CP_ItemBuyEffect::iconOf("defence"), "miniblock_guard.png");
    EXPECT_EQ(CP_ItemBuyEffect::iconOf("special"), "miniblock_skill.png");
}

} // namespace
} // namespace qv::test
