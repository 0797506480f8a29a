#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Text/BitmapFont.h"

#include <string>

namespace gfx {

// A text drawn with a bitmap font (a `.fnt` file and its pages): numbers, captions, prices.
// Its content size is the laid-out text's size, known without any display; it is drawn at the
// node's colour and opacity. With a width, lines are broken where the current language's line
// breaking allows so that none is wider (the content size is still the text's own).
class LabelBMFont : public Node {
public:
    // Null when no services are installed or the font cannot be read (the font library logs
    // why).
    static LabelBMFont* create(const std::string& text, const std::string& fontFile,
                               TextAlignment alignment = TextAlignment::Left);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    const std::string& getFontFile() const { return mFontFile; }
    // Points; 0 (the default) breaks lines only at '\n'.
    void setWidth(float width);
    float getWidth() const { return mWidth; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    LabelBMFont(BitmapFont* font, std::string fontFile, TextAlignment alignment);

    void relayout();

    RefPtr<BitmapFont> mFont;
    std::string mFontFile;
    TextAlignment mAlignment;
    float mWidth = 0;
    std::string mText;
    BitmapFont::Layout mLayout;
};

} // namespace gfx
