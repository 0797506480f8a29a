#pragma once

#include "Engine/Layout/NodeLoader.h"

namespace gfx {

// The loader of the class "LabelBMFont": "text" in the bitmap font "font" (a ".fnt" file),
// lines aligned by "align" and broken to fit "width" points when it has one. Its size is its text's.
class LabelBMFontLoader : public NodeLoader {
protected:
    Node* createNode(LayoutElementReader& element) const override;
    void setProperties(Node* node, LayoutElementReader& element) const override;
};

} // namespace gfx
