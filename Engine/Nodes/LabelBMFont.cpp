#include "Engine/Nodes/LabelBMFont.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/Services.h"
#include "Engine/Render/Renderer.h"

namespace gfx {

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fontFile, TextAlignment alignment)
{
    Services* services = Director::getInstance()->getServices();
    BitmapFont* font = services == nullptr ? nullptr : services->fonts->getBitmapFont(fontFile);
    if (font == nullptr) {
        return nullptr;
    }
    auto* label = new LabelBMFont(font, fontFile, alignment);
    label->autorelease();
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
    Services* services = Director::getInstance()->getServices();
    mLayout = mWidth > 0 && services != nullptr
                  ? mFont->layout(mText, mAlignment, mWidth, services->fonts->getLineBreaker())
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
