#pragma once

#include "Engine/Layout/NodeLoader.h"

namespace gfx {

// The loader of the class "LabelTTF": "text" in the TrueType font "font" (a name of the font
// table, such as "Arial", or a font file) at "fontSize" points, optionally in a box
// "dimensions" it wraps in, lines aligned by "align". Its size is its text's, or the box.
class LabelTTFLoader : public NodeLoader {
public:
    // Font sizes beyond this are refused: a label is drawn at once, and a huge size would make
    // a huge texture.
    static constexpr float kMaxFontSize = 256;

protected:
    Node* createNode(LayoutElementReader& element) const override;
    void setProperties(Node* node, LayoutElementReader& element) const override;
};

} // namespace gfx
