/*
 * Draws a string as one quad per glyph, from a layout computed ahead of time. Setting the text or
 * the width runs relayout(), which stores the placed glyphs and updates the content size; draw()
 * only reads that stored layout, so colour and opacity changes need no new one.
 */
#include "Engine/Nodes/LabelBMFont.h"

#include "Engine/Nodes/NodeRuntime.h"
#include "Engine/Text/FontLibrary.h"
#include "Engine/Render/Renderer.h"

namespace gfx {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fontFile, TextAlignment alignment)
{
    FontLibrary* fonts = NodeRuntime::current().nodeFonts();
    BitmapFont* font = fonts == nullptr ? nullptr : fonts->getBitmapFont(fontFile);
    if (font == nullptr) {
        return nullptr;
    }
    auto* label = new LabelBMFont(font, fontFile, alignment);
    label->autorelease();
    // The constructor lays nothing out; this first layout gives the label its content size before
    // it is returned.
    label->setString(text);
    return label;
}

LabelBMFont::LabelBMFont(BitmapFont* font, std::string fontFile, TextAlignment alignment)
    : mFont(font), mFontFile(std::move(fontFile)), mAlignment(alignment)
{
    setAnchorPoint(Point(0.5f, 0.5f));
}

void LabelBMFont::setString(const std::string& text)
{
    mText = text;
    relayout();
}

void LabelBMFont::setWidth(float width)
{
    mWidth = width;
    relayout();
}

void LabelBMFont::relayout()
{
    FontLibrary* fonts = NodeRuntime::current().nodeFonts();
    // Wrapping needs both a positive width and the font library's line breaker; otherwise the
    // width is ignored.
    mLayout = mWidth > 0 && fonts != nullptr
                  ? mFont->layout(mText, mAlignment, mWidth, fonts->getLineBreaker())
                  : mFont->layout(mText, mAlignment);
    setContentSize(mLayout.size);
}

void LabelBMFont::draw(Renderer& renderer, const AffineTransform& transform)
{
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    if (color.a == 0) {
        return;
    }
    for (const BitmapFont::PlacedGlyph& glyph : mLayout.glyphs) {
        if (glyph.page != nullptr) {
            renderer.drawQuad(glyph.page, Quad::make(transform, glyph.destination, glyph.page->texCoordsOf(glyph.source), color),
                              BlendMode::Alpha);
        }
    }
}

} // namespace gfx
