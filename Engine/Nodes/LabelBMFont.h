#pragma once

#include "Engine/Base/RefPtr.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Text/BitmapFont.h"

#include <string>

namespace gfx {

// A text drawn with a bitmap font (a `.fnt` file and its pages): numbers, captions, prices.
// Its content size is the laid-out text's size, known without any display; it is drawn at the
// node's colour and opacity.
class LabelBMFont : public Node {
public:
    // Null when no services are installed or the font cannot be read (the font library logs
    // why).
    static LabelBMFont* create(const std::string& text, const std::string& fontFile,
                               TextAlignment alignment = TextAlignment::Left);

    virtual void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    const std::string& getFontFile() const { return mFontFile; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    LabelBMFont(BitmapFont* font, std::string fontFile, TextAlignment alignment);

    RefPtr<BitmapFont> mFont;
    std::string mFontFile;
    TextAlignment mAlignment;
    std::string mText;
    BitmapFont::Layout mLayout;
};

} // namespace gfx
