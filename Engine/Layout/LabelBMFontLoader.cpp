/*
 * Makes a bitmap-font label from a layout element, reading all four attributes before checking for
 * failure and creating the label.
 */
#include "Engine/Layout/LabelBMFontLoader.h"

#include "Engine/Layout/LayoutElementReader.h"
#include "Engine/Nodes/LabelBMFont.h"

namespace gfx {

Node* LabelBMFontLoader::createNode(LayoutElementReader& element) const
{
    const std::optional<std::string> font = element.requireBitmapFont("font");
    const std::optional<std::string> text = element.getString("text");
    const std::optional<TextAlignment> alignment = element.getAlignment("align");
    const std::optional<float> width = element.getNumber("width", 0, kMaxCoordinate);
    // Has to come before *font below, since dereferencing an empty optional is undefined.
    if (element.failed()) {
        return nullptr;
    }
    LabelBMFont* label = LabelBMFont::create(text.value_or(""), *font, alignment.value_or(TextAlignment::Left));
    // Tests whether the optional holds a value, not the value itself, so a width of 0 is still
    // passed on.
    if (label != nullptr && width) {
        label->setWidth(*width);
    }
    return label;
}

void LabelBMFontLoader::setProperties(Node*, LayoutElementReader&) const
{
    // Everything it has beyond the common properties is what it is made from.
}

} // namespace gfx
