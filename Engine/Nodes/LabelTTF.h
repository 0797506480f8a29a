#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Resources/Texture.h"
#include "Engine/Text/TextAlignment.h"

#include <string>

namespace gfx {

// A text drawn with a TrueType font named as the layouts name it ("Arial"; the font library's
// table picks the file for the current language). Rendered again whenever its text, font, size
// or box changes, so its content size is always current, without any display. With a box
// (dimensions) the text wraps at the box's width, sits at its top, aligned as asked, and the
// content size is the box; without one the content size is the text's own.
class LabelTTF : public Node {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            Size dimensions, TextAlignment alignment);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return mFontName; }
    void setFontSize(float fontSize);
    float getFontSize() const { return mFontSize; }
    // A zero size means no box.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return mDimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return mAlignment; }

    // The size of the rendered text alone (within the box, if there is one).
    Size getTextSize() const { return mTextSize; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    LabelTTF(std::string text, std::string fontName, float fontSize, Size dimensions, TextAlignment alignment);

    // Renders the text again with the current settings (nothing without installed services).
    void render();
    // Where the rendered text sits in the label's own space.
    Rect textRect() const;

    std::string mText;
    std::string mFontName;
    float mFontSize;
    Size mDimensions;
    TextAlignment mAlignment;
    RefPtr<Texture> mTexture;
    Size mTextSize;
};

} // namespace gfx
