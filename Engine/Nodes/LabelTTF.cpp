/*
 * Shows a string as a single textured quad rendered by the font library. Each setter stores its
 * value and calls render() at once, even when the value is unchanged, so changing three settings
 * renders three times. render() keeps the texture and text size and sets the content size; draw()
 * then places the texture with textRect().
 */
#include "Engine/Nodes/LabelTTF.h"

#include "Engine/Nodes/NodeRuntime.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Render/Renderer.h"

namespace gfx {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return create(text, fontName, fontSize, Size(), TextAlignment::Left);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                           TextAlignment alignment)
{
    auto* label = new LabelTTF(text, fontName, fontSize, dimensions, alignment);
    label->autorelease();
    label->render();
    return label;
}

LabelTTF::LabelTTF(std::string text, std::string fontName, float fontSize, Size dimensions, TextAlignment alignment)
    : mText(std::move(text)), mFontName(std::move(fontName)), mFontSize(fontSize), mDimensions(dimensions),
      mAlignment(alignment)
{
    setAnchorPoint(Point(0.5f, 0.5f));
}

void LabelTTF::setString(const std::string& text)
{
    mText = text;
    render();
}

void LabelTTF::setFontName(const std::string& fontName)
{
    mFontName = fontName;
    render();
}

void LabelTTF::setFontSize(float fontSize)
{
    mFontSize = fontSize;
    render();
}

void LabelTTF::setDimensions(Size dimensions)
{
    mDimensions = dimensions;
    render();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment)
{
    mAlignment = alignment;
    render();
}

void LabelTTF::render()
{
    FontLibrary* fonts = NodeRuntime::current().nodeFonts();
    RenderedText rendered;
    if (fonts != nullptr) {
        // Only the box's width goes to the font library; its height affects just the content size
        // and the text's placement.
        rendered = fonts->renderText(mFontName, mFontSize, mText, mAlignment, mDimensions.width);
    }
    mTexture = rendered.texture;
    mTextSize = rendered.size;
    const bool boxed = mDimensions.width > 0 || mDimensions.height > 0;
    setContentSize(boxed ? mDimensions : mTextSize);
}

// The y axis points up, so the text's top meets the box's top. In a 200 by 50 box, centred 80 by
// 20 text gets x = 60 and y = 30; right-aligned, x = 120. Text 70 high gets y = -20 and runs below
// the box.
Rect LabelTTF::textRect() const
{
    const Size box = getContentSize();
    float x = 0;
    if (mAlignment == TextAlignment::Center) {
        x = (box.width - mTextSize.width) / 2;
    } else if (mAlignment == TextAlignment::Right) {
        x = box.width - mTextSize.width;
    }
    return Rect(x, box.height - mTextSize.height, mTextSize.width, mTextSize.height);
}

void LabelTTF::draw(Renderer& renderer, const AffineTransform& transform)
{
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (mTexture == nullptr || color.a == 0) {
        return;
    }
    renderer.drawQuad(mTexture.get(), Quad::make(transform, textRect(), Rect(0, 0, 1, 1), color), BlendMode::Alpha);
}

} // namespace gfx
