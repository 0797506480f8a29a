#pragma once

#include "Data/Xml/XMLValue.h"
#include "Kernel/VectorWrap.h"

#include <string>

namespace tinyxml2 {
class XMLComment;
class XMLDeclaration;
class XMLElement;
class XMLNode;
class XMLText;
} // namespace tinyxml2

namespace qv {

// One node of the game's own XML tree, usually an element: its name is the tag, its value the
// element's text. A column owns its child columns (the list it derives from) and its attributes;
// deleting a column deletes its whole subtree. The data tables walk and edit these trees; only
// loading and saving touch the XML library.
class XMLColum : public XMLValue, public VectorWrap<XMLColum> {
public:
    // Node kinds, numbered as the XML library of the file format numbers them.
    static constexpr int KIND_ELEMENT = 1;
    static constexpr int KIND_COMMENT = 2;
    static constexpr int KIND_UNKNOWN = 3;
    static constexpr int KIND_TEXT = 4;
    static constexpr int KIND_DECLARATION = 5;

    // A new column has no children, no attributes and kind element. Constructing does not
    // insert it into the parent's list: the caller appends it.
    explicit XMLColum(XMLColum* parent);
    XMLColum(XMLColum* parent, const std::string& name, const std::string& value);
    XMLColum(XMLColum* parent, const std::string& name, int value);
    XMLColum(XMLColum* parent, const std::string& name, float value);
    ~XMLColum() override = default;

    // Copies `node` and its subtree into this column.
    virtual void loadNode(const tinyxml2::XMLNode* node);
    // Appends this column (and its subtree) as a new child of `parent`.
    virtual void saveNode(tinyxml2::XMLNode* parent) const;
    virtual void saveNodeValue(tinyxml2::XMLElement* element) const;
    virtual void loadNode(const tinyxml2::XMLElement* element);
    virtual void loadNode(const tinyxml2::XMLDeclaration* declaration);
    virtual void loadNode(const tinyxml2::XMLComment* comment);
    virtual void loadNode(const tinyxml2::XMLText* text);

    // The first child with this name, or null.
    XMLColum* getColum(const std::string& name) const;
    // Deletes the first child with this name and its subtree; nothing when there is none.
    void deleteColum(const std::string& name);

    // The first attribute with this name, or null.
    XMLValue* getAttributeValue(const std::string& name) const;
    // Replaces the value of the attribute of that name, or appends a new attribute at the end.
    void setAttributeValue(const std::string& name, const std::string& value);
    void setAttributeValue(const std::string& name, const char* value);
    void setAttributeValue(const std::string& name, int value);
    void setAttributeValue(const std::string& name, float value);
    void setAttributeValue(const std::string& name, bool value);
    // Removes and deletes the first attribute with this name.
    void deleteAttributeValue(const std::string& name);

    const VectorWrap<XMLValue>& getAttributes() const { return mAttributes; }

    XMLColum* getParent() const { return mParent; }
    int getKind() const { return mKind; }
    void setKind(int kind) { mKind = kind; }

private:
    // Adds a child column for a node that is not text, loaded from it.
    void loadChild(const tinyxml2::XMLNode* node);
    template <typename T>
    void setAttribute(const std::string& name, T value);

    XMLColum* mParent = nullptr;
    VectorWrap<XMLValue> mAttributes;
    int mKind = KIND_ELEMENT;
};

// The first column of `columns` with this name, or null (shared by columns and documents).
XMLColum* findColum(const VectorWrap<XMLColum>& columns, const std::string& name);
// Deletes the first column of `columns` with this name.
void deleteColum(VectorWrap<XMLColum>& columns, const std::string& name);

} // namespace qv
