#pragma once

#include <string>
#include <vector>

namespace gfx {

// One element of a layout file as its text gives it: the element's name (a node class such as
// "Sprite", or a word of the format such as "timeline"), the line it starts on, its attributes in
// file order and its child elements. Made by LayoutDocument, read by the layout reader and the
// node loaders; it knows nothing of nodes.
struct LayoutElement {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    int line = 0;
    std::vector<Attribute> attributes;
    std::vector<LayoutElement> children;

    // The value of the attribute `attributeName`, or null when the element has none.
    const std::string* findAttribute(const std::string& attributeName) const
    {
        for (const Attribute& attribute : attributes) {
            if (attribute.name == attributeName) {
                return &attribute.value;
            }
        }
        return nullptr;
    }
};

} // namespace gfx
