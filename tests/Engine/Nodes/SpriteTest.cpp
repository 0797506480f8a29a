/*
 * Checks the quads that sprites and colour layers hand to the renderer: corner positions, texture
 * coordinates, tint, opacity and blend mode. The fixture holds one double-size texture and a
 * recording renderer; a test sets up a node, visits it under the identity transform and reads back
 * what was recorded. Cases that should draw nothing start the frame and visit the node themselves.
 */
#include "Engine/Nodes/Sprite.h"

#include "Engine/Nodes/LayerColor.h"
#include "Engine/Resources/Image.h"
#include "EngineTest.h"
#include "RecordingRenderer.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

class SpriteTest : public test::EngineTest {
protected:
    // 100 x 40 pixels of double-size art: 50 x 20 points.
    RefPtr<Texture> texture = Texture::create(Image::filled(100, 40, 0xff0000ff), 2);
    test::RecordingRenderer renderer;

    // The reference points into renderer.draws, which beginFrame clears, so read it before
    // starting another frame. The node has to draw a quad, since front() needs a non-empty list.
    const test::RecordingRenderer::Draw& drawOnce(Node* node)
    {
        renderer.beginFrame({});
        node->visit(renderer, AffineTransform::identity());
        EXPECT_EQ(renderer.draws.size(), 1u);
        return renderer.draws.front();
    }
};

TEST_F(SpriteTest, ShowsTheWholeTextureInPointsAroundItsAnchor)
{
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    EXPECT_EQ(sprite->getContentSize(), Size(50, 20));
    sprite->setPosition(100, 100);
    sprite->setOpacity(128);
    sprite->setColor({10, 20, 30});

    const auto& draw = drawOnce(sprite);
    EXPECT_EQ(draw.texture, texture.get());
    EXPECT_EQ(draw.blend, BlendMode::Alpha);
    // The anchor is the centre: 100 - 50 / 2 = 75 and 100 - 20 / 2 = 90.
    EXPECT_EQ(draw.quad.bottomLeft.position, Point(75, 90));
    EXPECT_EQ(draw.quad.topRight.position, Point(125, 110));
    EXPECT_EQ(draw.quad.topLeft.texCoord, Point(0, 0)) << "the picture's top row at the top";
    EXPECT_EQ(draw.quad.bottomRight.texCoord, Point(1, 1));
    EXPECT_EQ(draw.quad.bottomLeft.color, (Color4B{10, 20, 30, 128}));
}

TEST_F(SpriteTest, ATextureRectShowsAFractionAndSetsTheContentSize)
{
    // A gauge at 40 %: (0, 0, W * 0.4, H).
    Sprite* gauge = Sprite::createWithTexture(texture.get());
    gauge->setAnchorPoint(Point(0, 0));
    gauge->setTextureRect(Rect(0, 0, 50 * 0.4f, 20));
    EXPECT_EQ(gauge->getContentSize(), Size(20, 20));
    const auto& draw = drawOnce(gauge);
    EXPECT_EQ(draw.quad.bottomRight.position, Point(20, 0));
    // The rect is in points, so 20 of the texture's 50 points gives u = 0.4; compared with a
    // margin because 0.4f is not exact.
    EXPECT_NEAR(draw.quad.bottomRight.texCoord.x, 0.4, 1e-6);

    gauge->setTextureRect(Rect(0, 0, 0, 20)); // empty: nothing drawn
    renderer.beginFrame({});
    gauge->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.draws.empty());
}

TEST_F(SpriteTest, FlipsMirrorTheTextureAndAdditiveBlendingIsPassedOn)
{
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    sprite->setFlipX(true);
    sprite->setBlendMode(BlendMode::Additive);
    const auto& draw = drawOnce(sprite);
    // Unflipped, the bottom left corner has (0, 1); the mirror swaps u alone, giving (1, 1).
    EXPECT_EQ(draw.quad.bottomLeft.texCoord, Point(1, 1));
    EXPECT_EQ(draw.quad.bottomRight.texCoord, Point(0, 1));
    EXPECT_EQ(draw.blend, BlendMode::Additive);

    sprite->setFlipX(false);
    sprite->setFlipY(true);
    EXPECT_EQ(drawOnce(sprite).quad.bottomLeft.texCoord, Point(0, 0));
}

TEST_F(SpriteTest, ClearingTheTextureDrawsNothingAndLetsTheTextureGo)
{
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    // One reference is the fixture's RefPtr, the other the sprite's.
    EXPECT_EQ(texture->getReferenceCount(), 2);
    sprite->setTexture(nullptr);
    EXPECT_EQ(texture->getReferenceCount(), 1);
    renderer.beginFrame({});
    sprite->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.draws.empty());
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
}

TEST_F(SpriteTest, WithoutServicesAFileCannotBeLoaded)
{
    EXPECT_EQ(Sprite::create("fx-damage.png"), nullptr);
}

TEST_F(SpriteTest, AColourLayerFillsItsSizeAtItsOpacity)
{
    LayerColor* dimmer = LayerColor::create(Color4B(0, 0, 0, 150), 384, 568);
    const auto& draw = drawOnce(dimmer);
    EXPECT_EQ(draw.texture, nullptr);
    EXPECT_EQ(draw.quad.topRight.position, Point(384, 568));
    EXPECT_EQ(draw.quad.bottomLeft.color, (Color4B{0, 0, 0, 150}));
    // At zero opacity the layer skips its quad instead of sending a fully transparent one.
    dimmer->setOpacity(0);
    renderer.beginFrame({});
    dimmer->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.draws.empty());
}

} // namespace
} // namespace gfx
