/*
 * Builds a scene from pictures computed pixel by pixel, so its sprites need no image files, and
 * sets engine features moving in it. The picture helpers all go through drawPicture(), which
 * shares textures by key in the texture cache. build() places the nodes on a 384 x 568 canvas and
 * gives some of them endless actions. Between onEnter() and onExit() the scene listens for the
 * back key, and each tap on the button rewrites one label kept as a member.
 */
#include "EngineTestScene.h"

#include "Engine/Actions/EaseElastic.h"
#include "Engine/Actions/FadeTo.h"
#include "Engine/Actions/MoveTo.h"
#include "Engine/Actions/RepeatForever.h"
#include "Engine/Actions/RotateTo.h"
#include "Engine/Actions/ScaleTo.h"
#include "Engine/Actions/Sequence.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/KeypadDispatcher.h"
#include "Engine/Nodes/LabelTTF.h"
#include "Engine/Nodes/LayerColor.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Platform/Services.h"
#include "Engine/Resources/Image.h"
#include "Engine/Ui/Menu.h"
#include "Engine/Ui/MenuItemSprite.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace qv {

namespace {

using gfx::Point;

// A picture drawn in code, `width` x `height` points at the content scale, each pixel given by
// `shade(u, v)` with u and v running 0..1 across and down; cached under `key`.
gfx::Texture* drawPicture(const std::string& key, float width, float height,
                          const std::function<unsigned(float u, float v)>& shade)
{
    gfx::TextureCache& cache = *gfx::Director::getInstance()->getServices()->textureCache;
    // A cached key wins over the other arguments, so one key must stand for one size and one look.
    // build() asks for "test-attack" and "test-magic" twice with equal colours and shares the
    // texture.
    if (gfx::Texture* cached = cache.getTextureForKey(key)) {
        return cached;
    }
    const float scale = cache.getContentScale();
    const int w = int(width * scale), h = int(height * scale);
    std::unique_ptr<gfx::Image> image = gfx::Image::filled(w, h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The added half samples each pixel at its centre: with 96 pixels u runs from about
            // 0.005 to 0.995, evenly placed about the middle.
            image->setPixel(x, y, shade((x + 0.5f) / float(w), (y + 0.5f) / float(h)));
        }
    }
    return cache.addImage(std::move(image), key);
}

// Packs four 0..1 channels into one number, red in the top byte: (1, 0.5, 0, 1) gives 0xFF8000FF.
// The clamp matters because callers may light a colour beyond 1, which would otherwise spill into
// the neighbouring byte.
unsigned rgba(float r, float g, float b, float a)
{
    const auto channel = [](float c) { return unsigned(std::clamp(c, 0.0f, 1.0f) * 255 + 0.5f); };
    return channel(r) << 24 | channel(g) << 16 | channel(b) << 8 | channel(a);
}

// A rounded block lit from the top, in one of the board's colours.
gfx::Texture* blockPicture(const std::string& key, float r, float g, float b)
{
    return drawPicture(key, 48, 48, [=](float u, float v) {
        // How far the pixel lies outside an inner square reaching 0.32 from the centre; both are 0
        // inside it. With the 0.16 radius below, the block ends at 0.48, just short of the
        // picture's edge.
        const float dx = std::max(std::abs(u - 0.5f) - 0.32f, 0.0f), dy = std::max(std::abs(v - 0.5f) - 0.32f, 0.0f);
        const float corner = std::hypot(dx, dy) / 0.16f;
        const float light = 1.25f - 0.6f * v;
        // Alpha stays full until `corner` reaches 5/6 and then falls to 0 at 1, which smooths the
        // rim over a little more than one point.
        return corner >= 1 ? 0u : rgba(r * light, g * light, b * light, std::min(1.0f, (1 - corner) * 6));
    });
}

// A soft round glow, white in the middle.
gfx::Texture* glowPicture()
{
    return drawPicture("test-glow", 96, 96, [](float u, float v) {
        // Runs from 0 in the centre to 1 at the middle of each side. In the corners it would reach
        // 1.41, and without the limit the squared fade below would rise again there.
        const float d = std::min(1.0f, std::hypot(u - 0.5f, v - 0.5f) * 2);
        return rgba(1, 0.85f, 0.4f, (1 - d) * (1 - d));
    });
}

gfx::Texture* buttonPicture(const std::string& key, float light)
{
    return drawPicture(key, 160, 48, [=](float u, float v) {
        // Distance to the nearest side as a fraction of that axis, so the fainter rim is 3.2
        // points wide at left and right but about 1 point at top and bottom.
        const float edge = std::min({u, 1 - u, v, 1 - v});
        return rgba(0.2f * light, 0.6f * light, 0.3f * light, edge < 0.02f ? 0.6f : 1.0f);
    });
}

gfx::Sprite* spriteAt(gfx::Texture* texture, Point position)
{
    gfx::Sprite* sprite = gfx::Sprite::createWithTexture(texture);
    sprite->setPosition(position);
    return sprite;
}

} // namespace

EngineTestScene* EngineTestScene::create()
{
    auto* scene = new EngineTestScene();
    // Handed to autorelease before it is filled, so the caller receives a scene it does not have
    // to delete.
    scene->autorelease();
    scene->build();
    return scene;
}

EngineTestScene::EngineTestScene() = default;

void EngineTestScene::build()
{
    addChild(gfx::LayerColor::create({24, 32, 72, 255}));

    gfx::LabelTTF* title = gfx::LabelTTF::create("Engine test scene", "Arial", 26);
    title->setPosition(192, 520);
    addChild(title);

    // Four blocks: upright, turning, mirrored and breathing.
    const Point row[] = {{72, 400}, {152, 400}, {232, 400}, {312, 400}};
    addChild(spriteAt(blockPicture("test-attack", 0.9f, 0.2f, 0.2f), row[0]));
    gfx::Sprite* turning = spriteAt(blockPicture("test-magic", 0.3f, 0.4f, 0.95f), row[1]);
    turning->runAction(gfx::RepeatForever::create(gfx::RotateBy::create(4, 360)));
    addChild(turning);
    gfx::Sprite* mirrored = spriteAt(blockPicture("test-guard", 0.25f, 0.8f, 0.3f), row[2]);
    mirrored->setFlipY(true);
    addChild(mirrored);
    gfx::Sprite* breathing = spriteAt(blockPicture("test-skill", 0.95f, 0.8f, 0.2f), row[3]);
    // The second step brings the height back to 1, so each round starts where the last one ended
    // and the loop shows no jump.
    breathing->runAction(gfx::RepeatForever::create(
        gfx::Sequence::create({gfx::ScaleTo::create(0.5f, 1, 0.95f), gfx::ScaleTo::create(0.5f, 1, 1)})));
    addChild(breathing);

    // An additive glow pulsing over a faded block.
    gfx::Sprite* faded = spriteAt(blockPicture("test-attack", 0.9f, 0.2f, 0.2f), {112, 290});
    faded->setOpacity(110);
    addChild(faded);
    gfx::Sprite* glow = spriteAt(glowPicture(), {112, 290});
    glow->setBlendMode(gfx::BlendMode::Additive);
    glow->runAction(gfx::RepeatForever::create(
        gfx::Sequence::create({gfx::FadeTo::create(0.8f, 60), gfx::FadeTo::create(0.8f, 255)})));
    addChild(glow);

    // A block sliding back and forth with an elastic ease.
    gfx::Sprite* sliding = spriteAt(blockPicture("test-magic", 0.3f, 0.4f, 0.95f), {232, 290});
    // MoveTo takes absolute positions, so the second target must stay equal to the sprite's
    // starting point for the loop to close.
    sliding->runAction(gfx::RepeatForever::create(gfx::Sequence::create(
        {gfx::EaseElastic::create(gfx::MoveTo::create(1.2f, {312, 290}), gfx::EaseElastic::Curve::InOut, 0.8f),
         gfx::EaseElastic::create(gfx::MoveTo::create(1.2f, {232, 290}), gfx::EaseElastic::Curve::InOut, 0.8f)})));
    addChild(sliding);

    // A menu with one button that counts its taps.
    gfx::Sprite* normal = gfx::Sprite::createWithTexture(buttonPicture("test-button", 1));
    gfx::Sprite* pressed = gfx::Sprite::createWithTexture(buttonPicture("test-button-down", 0.6f));
    gfx::MenuItemSprite* button =
        gfx::MenuItemSprite::create(normal, pressed, nullptr, [this](gfx::Ref*) { buttonPressed(); });
    gfx::LabelTTF* caption = gfx::LabelTTF::create("Tap me", "Arial", 22);
    // Measured inside the button: the middle of its 160 x 48 picture.
    caption->setPosition(80, 24);
    button->addChild(caption);
    gfx::Menu* menu = gfx::Menu::create({button});
    menu->setPosition(192, 160);
    addChild(menu);

    // Kept in a member because buttonPressed() rewrites it; the text matches the starting value of
    // mTaps.
    mTapLabel = gfx::LabelTTF::create("Taps: 0", "Arial", 18);
    mTapLabel->setColor({255, 220, 120});
    mTapLabel->setPosition(192, 100);
    addChild(mTapLabel);

    gfx::LabelTTF* hint = gfx::LabelTTF::create("Escape or Backspace ends", "Arial", 14);
    hint->setOpacity(160);
    hint->setPosition(192, 40);
    addChild(hint);
}

void EngineTestScene::onEnter()
{
    gfx::Scene::onEnter();
    gfx::Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
}

void EngineTestScene::onExit()
{
    // Undoes onEnter() in reverse order, so the dispatcher no longer holds this scene once it has
    // left.
    gfx::Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    gfx::Scene::onExit();
}

void EngineTestScene::onBackKey()
{
    gfx::Director::getInstance()->end();
}

void EngineTestScene::buttonPressed()
{
    mTapLabel->setString("Taps: " + std::to_string(++mTaps));
    gfx::Director::getInstance()->getServices()->audio->playEffect("button1.wav");
}

} // namespace qv
