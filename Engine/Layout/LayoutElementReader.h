#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Base/RefPtr.h"
#include "Engine/Layout/LayoutElement.h"
#include "Engine/Nodes/Node.h"
#include "Engine/Text/TextAlignment.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

class ControlButton;
class LayoutBuild;
class MenuItem;

// What a node loader sees of one element while the layout is read: typed access to the
// element's attributes, the pictures and fonts they name (checked to exist), the building of
// child elements, and the bindings and errors of the read. Every getter marks its attribute as
// used, so that `checkAllUsed` can refuse an attribute no loader knows (a misspelt "postion").
// A value that does not parse or lies out of range fails the read with a message naming the file,
// the line and the element; the getter then gives nullopt, as for an absent attribute. Made by
// the read for each element, on the stack.
class LayoutElementReader {
public:
    LayoutElementReader(LayoutBuild& build, const LayoutElement& element, Node* parent);
    LayoutElementReader(const LayoutElementReader&) = delete;
    LayoutElementReader& operator=(const LayoutElementReader&) = delete;

    const LayoutElement& getElement() const { return mElement; }
    // The node the element's node will be added to; null for the root.
    Node* getParent() const { return mParent; }

    // --- Attributes -------------------------------------------------------------------------

    // Fails unless the element has the attribute `name`; whether it has (the getters read it).
    bool require(const char* name);

    std::optional<std::string> getString(const char* name);
    // As getString, and fails when the attribute is there but empty (a name, a selector).
    std::optional<std::string> getNonEmptyString(const char* name);
    // As getNonEmptyString, and fails when the attribute is absent too.
    std::optional<std::string> requireString(const char* name);
    // A decimal number in [min, max].
    std::optional<float> getNumber(const char* name, float min, float max);
    std::optional<int> getInteger(const char* name, int min, int max);
    // "true" or "false".
    std::optional<bool> getFlag(const char* name);
    // Two numbers "x,y", each in [min, max].
    std::optional<Point> getPair(const char* name, float min, float max);
    // "s" (both axes) or "sx,sy", each in [min, max].
    std::optional<Point> getScale(const char* name, float min, float max);
    // "#rrggbb".
    std::optional<Color3B> getColor(const char* name);
    // The index in `words` of the attribute's value, which must be one of them.
    std::optional<std::size_t> getChoice(const char* name, std::initializer_list<const char*> words);
    // "left", "center" or "right".
    std::optional<TextAlignment> getAlignment(const char* name);

    // A picture file name, found through the search paths and decoded into the texture cache
    // (under that name, so Sprite::create finds it there); fails when it cannot be.
    std::optional<std::string> getPicture(const char* name);
    std::optional<std::string> requirePicture(const char* name);
    // A bitmap font file (".fnt"), read with its pages; fails when it cannot be.
    std::optional<std::string> requireBitmapFont(const char* name);
    // A TrueType font name the font table knows for the current language (or a font file
    // name), whose file exists; fails otherwise.
    std::optional<std::string> requireTrueTypeFont(const char* name);

    // Fails on the first attribute no getter has asked for.
    void checkAllUsed();

    // --- The read -----------------------------------------------------------------------------

    // The node of `child` (an element below this one) and its subtree, not yet added to
    // `parent`; null once the read has failed.
    RefPtr<Node> buildChild(const LayoutElement& child, Node* parent);

    void bindMember(const std::string& name, Node* node);
    void bindMenuSelector(const std::string& name, MenuItem* item);
    void bindControlSelector(const std::string& name, ControlButton* button);
    void addNamedNode(const std::string& name, Node* node);

    // `value` as messages show it ("0.5", "384").
    static std::string formatNumber(float value);

    // Fails the read at this element (the first failure of a read is the one reported).
    void fail(const std::string& message);
    bool failed() const;

private:
    // The raw value of attribute `name`, marked used; null when absent.
    const std::string* take(const char* name);
    void failValue(const char* name, const std::string& value, const std::string& expected);
    // The value of attribute `name` as `parse` reads it (nullopt when absent); a value `parse`
    // refuses fails the read, saying the value is not `expected`.
    template <typename T, typename Parse>
    std::optional<T> getParsed(const char* name, const Parse& parse, const std::string& expected);
    bool loadsPicture(const std::string& file);

    LayoutBuild& mBuild;
    const LayoutElement& mElement;
    Node* mParent; // borrowed: the node being built for the parent element
    std::vector<bool> mUsed; // by attribute index
};

} // namespace gfx
