/*
 * Converts between tinyxml2 nodes and the game's own tree, and edits that tree by name. Loading
 * descends through loadNode and loadChild, copying names, values and attributes, so the tree
 * outlives the library's document. Saving walks the same tree with saveNode and creates new
 * library nodes. The two directions must agree on where each kind keeps its text: an element in
 * its value, a comment in its name, a declaration in three attributes by position.
 */
#include "Data/Xml/XMLColum.h"

#include <tinyxml2.h>

#include <string_view>

namespace qv {

namespace {

// The library keeps a declaration as its raw inner text ("xml version=... encoding=..."); the
// game keeps its three parts. Returns the quoted value of `key`, or "" when it is absent.
std::string declarationPart(std::string_view text, std::string_view key)
{
    std::size_t at = 0;
    while ((at = text.find(key, at)) != std::string_view::npos) {
        // The key counts only as a whole word followed by an equals sign; any other hit is passed
        // over and the search goes on behind it.
        const bool wordStart = at == 0 || text[at - 1] == ' ' || text[at - 1] == '\t';
        std::size_t cursor = at + key.size();
        while (cursor < text.size() && (text[cursor] == ' ' || text[cursor] == '\t')) {
            ++cursor;
        }
        if (wordStart && cursor < text.size() && text[cursor] == '=') {
            ++cursor;
            while (cursor < text.size() && (text[cursor] == ' ' || text[cursor] == '\t')) {
                ++cursor;
            }
            if (cursor < text.size() && (text[cursor] == '"' || text[cursor] == '\'')) {
                const char quote = text[cursor];
                // The closing quote must be the same character as the opening one. For xml
                // version="1.0" the key is found at 4, the quotes at 12 and 16, and the three
                // characters between them are returned.
                const std::size_t end = text.find(quote, cursor + 1);
                if (end != std::string_view::npos) {
                    return std::string(text.substr(cursor + 1, end - cursor - 1));
                }
            }
            // A key with an equals sign but no properly quoted value ends the search with an empty
            // result.
            return {};
        }
        at += key.size();
    }
    return {};
}

int kindOf(const tinyxml2::XMLNode* node)
{
    if (node->ToElement() != nullptr) {
        return XMLColum::KIND_ELEMENT;
    }
    if (node->ToComment() != nullptr) {
        return XMLColum::KIND_COMMENT;
    }
    if (node->ToText() != nullptr) {
        return XMLColum::KIND_TEXT;
    }
    if (node->ToDeclaration() != nullptr) {
        return XMLColum::KIND_DECLARATION;
    }
    // What remains, such as a DOCTYPE, is kept in the tree as unknown, but saveNode does not write
    // it.
    return XMLColum::KIND_UNKNOWN;
}

} // namespace

XMLColum::XMLColum(XMLColum* parent) : mParent(parent) {}

XMLColum::XMLColum(XMLColum* parent, const std::string& name, const std::string& value)
    : XMLValue(name, value), mParent(parent)
{
}

XMLColum::XMLColum(XMLColum* parent, const std::string& name, int value) : XMLValue(name, value), mParent(parent) {}

XMLColum::XMLColum(XMLColum* parent, const std::string& name, float value) : XMLValue(name, value), mParent(parent) {}

void XMLColum::loadNode(const tinyxml2::XMLNode* node)
{
    // The typed pointers select the overload that fills in name and attributes; passing `node`
    // itself would call this method again.
    if (const tinyxml2::XMLElement* element = node->ToElement()) {
        loadNode(element);
    } else if (const tinyxml2::XMLDeclaration* declaration = node->ToDeclaration()) {
        loadNode(declaration);
    } else if (const tinyxml2::XMLComment* comment = node->ToComment()) {
        loadNode(comment);
    }
    mKind = kindOf(node);

    for (const tinyxml2::XMLNode* child = node->FirstChild(); child != nullptr; child = child->NextSibling()) {
        if (const tinyxml2::XMLText* text = child->ToText()) {
            // Text gets no column of its own but becomes this column's value. With several runs of
            // text around child elements, the last run is the one kept.
            setValue(std::string(text->Value()));
        } else {
            loadChild(child);
        }
    }
}

void XMLColum::loadChild(const tinyxml2::XMLNode* node)
{
    auto* child = new XMLColum(this);
    // The list owns the child from here on; loading it then repeats the same steps one level
    // deeper.
    insertData(child);
    child->loadNode(node);
}

void XMLColum::loadNode(const tinyxml2::XMLElement* element)
{
    setName(element->Name());
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        // Attributes are appended in file order to those already present, so this expects a fresh
        // column: a lookup by name returns the first match.
        mAttributes.insertData(new XMLValue(attribute->Name(), std::string(attribute->Value())));
    }
}

void XMLColum::loadNode(const tinyxml2::XMLDeclaration* declaration)
{
    const std::string_view text = declaration->Value();
    setName("xmlinfo");
    setValue(std::string(text));
    // Each part gets an attribute even when its text is empty, because saveNode finds them by
    // position 0, 1 and 2.
    for (const char* part : {"version", "encoding", "standalone"}) {
        mAttributes.insertData(new XMLValue(part, declarationPart(text, part)));
    }
}

void XMLColum::loadNode(const tinyxml2::XMLComment* comment)
{
    setName(comment->Value());
}

void XMLColum::loadNode(const tinyxml2::XMLText* text)
{
    setName(text->Value());
    setValue(std::string(text->Value()));
}

void XMLColum::saveNode(tinyxml2::XMLNode* parent) const
{
    // tinyxml2 only links nodes made by the same document, so new nodes come from the parent's
    // own; a document passed as parent returns itself.
    tinyxml2::XMLDocument* document = parent->GetDocument();
    tinyxml2::XMLNode* node = nullptr;
    switch (mKind) {
    case KIND_ELEMENT: {
        tinyxml2::XMLElement* element = document->NewElement(getName().c_str());
        saveNodeValue(element);
        // The text is written ahead of the child columns, wherever it stood between them in the
        // file that was read.
        if (!getValue().empty()) {
            element->InsertEndChild(document->NewText(getValue().c_str()));
        }
        node = element;
        break;
    }
    case KIND_COMMENT:
        node = document->NewComment(getName().c_str());
        break;
    case KIND_TEXT:
        node = document->NewText(getName().c_str());
        break;
    case KIND_DECLARATION: {
        // The three parts by position; empty ones are left out of the written declaration.
        std::string text = "xml";
        const char* parts[] = {"version", "encoding", "standalone"};
        for (int i = 0; i < 3; ++i) {
            // With version 1.0, encoding utf-8 and an empty standalone this builds: xml
            // version="1.0" encoding="utf-8". Moving or removing an attribute of the declaration
            // shifts which label a value gets.
            const XMLValue* part = mAttributes.getData(i);
            if (part != nullptr && !part->getValue().empty()) {
                text += std::string(" ") + parts[i] + "=\"" + part->getValue() + "\"";
            }
        }
        node = document->NewDeclaration(text.c_str());
        break;
    }
    default:
        // Leaves before any node exists, so a column of another kind is dropped together with its
        // children.
        return;
    }
    parent->InsertEndChild(node);
    for (const XMLColum* child : *this) {
        child->saveNode(node);
    }
}

void XMLColum::saveNodeValue(tinyxml2::XMLElement* element) const
{
    for (const XMLValue* attribute : mAttributes) {
        // SetAttribute replaces by name, so of two attributes with the same name the later value
        // is written.
        element->SetAttribute(attribute->getName().c_str(), attribute->getValue().c_str());
    }
}

XMLColum* XMLColum::getColum(const std::string& name) const
{
    return findColum(*this, name);
}

void XMLColum::deleteColum(const std::string& name)
{
    // The qualifier is needed: inside the class the bare name finds this one-argument member and
    // hides the free function.
    qv::deleteColum(*this, name);
}

XMLValue* XMLColum::getAttributeValue(const std::string& name) const
{
    for (XMLValue* attribute : mAttributes) {
        if (attribute->getName() == name) {
            return attribute;
        }
    }
    return nullptr;
}

// An existing attribute keeps its object and its place in the list; only the value changes. The
// definition can stay in this source file because only the overloads below use it.
template <typename T>
void XMLColum::setAttribute(const std::string& name, T value)
{
    XMLValue* attribute = getAttributeValue(name);
    if (attribute == nullptr) {
        attribute = new XMLValue(name, std::string());
        mAttributes.insertData(attribute);
    }
    attribute->setValue(value);
}

void XMLColum::setAttributeValue(const std::string& name, const std::string& value) { setAttribute(name, value); }
void XMLColum::setAttributeValue(const std::string& name, const char* value) { setAttribute(name, value); }
void XMLColum::setAttributeValue(const std::string& name, int value) { setAttribute(name, value); }
void XMLColum::setAttributeValue(const std::string& name, float value) { setAttribute(name, value); }
void XMLColum::setAttributeValue(const std::string& name, bool value) { setAttribute(name, value); }

void XMLColum::deleteAttributeValue(const std::string& name)
{
    XMLValue* attribute = getAttributeValue(name);
    if (attribute != nullptr) {
        // Taken out of the list before it is freed, so the list never holds a dead pointer.
        mAttributes.deleteContain(attribute);
        delete attribute;
    }
}

XMLColum* findColum(const VectorWrap<XMLColum>& columns, const std::string& name)
{
    // Looks at the given list only, not at deeper levels, and compares names exactly. A comment
    // can match too, since its text is its name.
    for (XMLColum* column : columns) {
        if (column->getName() == name) {
            return column;
        }
    }
    return nullptr;
}

void deleteColum(VectorWrap<XMLColum>& columns, const std::string& name)
{
    XMLColum* column = findColum(columns, name);
    if (column != nullptr) {
        // Same order as for attributes: unlink first, then free the column with its subtree.
        // Pointers into that subtree are invalid afterwards.
        columns.deleteContain(column);
        delete column;
    }
}

} // namespace qv
