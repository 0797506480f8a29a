/*
 * Reads everything a TrueType label is made from before creating it, so nothing is left to set
 * afterwards.
 */
#include "Engine/Layout/LabelTTFLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Nodes/LabelTTF.h"

namespace gfx {

Node* LabelTTFLoader::createNode(LayoutElementReader& element) const
{
    const std::optional<std::string> font = element.requireTrueTypeFont("font");
    element.require("fontSize");
    const std::optional<float> fontSize = element.getNumber("fontSize", 1, kMaxFontSize);
    const std::optional<std::string> text = element.getString("text");
    const std::optional<Point> box = element.getPair("dimensions", 0, kMaxCoordinate);
    const std::optional<TextAlignment> alignment = element.getAlignment("align");
    // Must come before the creation, which dereferences font and fontSize. The other three may be
    // absent and fall back to empty text, an empty Size and left alignment.
    if (element.failed()) {
        return nullptr;
    }
    return LabelTTF::create(text.value_or(""), *font, *fontSize, box ? Size(box->x, box->y) : Size(),
                            alignment.value_or(TextAlignment::Left));
}

void LabelTTFLoader::setProperties(Node*, LayoutElementReader&) const
{
    // Everything it has beyond the common properties is what it is made from.
}

} // namespace gfx
