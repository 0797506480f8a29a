#include "Engine/Layout/LayoutDocument.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>

namespace gfx {

namespace {

bool isBlank(const char* text)
{
    return std::all_of(text, text + std::strlen(text), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Copies `source` and everything below it into `target`; false with `error` at the first node
// the format does not allow.
class ElementCopier {
public:
    // Keeps a reference to the file name, so the string must outlive the copier; parse meets this
    // by using the copier only within its own call.
    ElementCopier(const std::string& fileName, std::string* error) : mFileName(fileName), mError(error) {}

    bool copy(const tinyxml2::XMLElement& source, LayoutElement& target, int depth)
    {
        // The root is copied at depth 1, so with a limit of 32 the 32nd level is accepted and the
        // 33rd refused, before anything of it is copied.
        if (depth > LayoutDocument::kMaxDepth) {
            return fail(source.GetLineNum(), "elements nested deeper than " + std::to_string(LayoutDocument::kMaxDepth));
        }
        target.name = source.Name();
        target.line = source.GetLineNum();
        // TinyXML-2 refuses an attribute given twice.
        for (const tinyxml2::XMLAttribute* attribute = source.FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next()) {
            target.attributes.push_back({attribute->Name(), attribute->Value()});
        }
        for (const tinyxml2::XMLNode* node = source.FirstChild(); node != nullptr; node = node->NextSibling()) {
            if (const tinyxml2::XMLElement* child = node->ToElement()) {
                // The new child is filled in place. The reference from emplace_back stays valid
                // during the recursion because target.children grows again only after the call
                // returns.
                if (!copy(*child, target.children.emplace_back(), depth + 1)) {
                    return false;
                }
            } else if (!allowedBesideElements(*node)) {
                return fail(node->GetLineNum(), "unexpected text inside <" + target.name + ">");
            }
        }
        return true;
    }

    bool fail(int line, const std::string& message)
    {
        // A caller may pass no error string and still learn of the failure from the result. Line
        // numbers below 1 are raised to 1, so a message points at a real line.
        if (mError != nullptr) {
            *mError = mFileName + ":" + std::to_string(std::max(line, 1)) + ": " + message;
        }
        return false;
    }

    // Comments and blank text may stand anywhere; nothing else but elements may.
    static bool allowedBesideElements(const tinyxml2::XMLNode& node)
    {
        // CDATA is refused even when blank. Other node kinds, such as a DOCTYPE, are neither
        // comment nor text and are refused too.
        const tinyxml2::XMLText* text = node.ToText();
        return node.ToComment() != nullptr || (text != nullptr && !text->CData() && isBlank(text->Value()));
    }

private:
    const std::string& mFileName;
    std::string* mError;
};

} // namespace

std::optional<LayoutElement> LayoutDocument::parse(std::string_view text, const std::string& fileName, std::string* error)
{
    ElementCopier copier(fileName, error);
    // TinyXML-2 would silently stop at a NUL byte and read what came before as the whole file.
    if (text.find('\0') != std::string_view::npos) {
        copier.fail(1, "malformed layout text (a NUL byte)");
        return std::nullopt;
    }
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) {
        copier.fail(document.ErrorLineNum(), std::string("malformed layout text (") + document.ErrorName() + ")");
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = nullptr;
    // The loop runs past the root to the end, since a second element or stray content may follow
    // it. An XML declaration is accepted here but not by copy.
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
        if (const tinyxml2::XMLElement* element = node->ToElement()) {
            if (root != nullptr) {
                copier.fail(element->GetLineNum(), "a second document element <" + std::string(element->Name()) + ">");
                return std::nullopt;
            }
            root = element;
        } else if (node->ToDeclaration() == nullptr && !ElementCopier::allowedBesideElements(*node)) {
            copier.fail(node->GetLineNum(), "unexpected content outside the document element");
            return std::nullopt;
        }
    }
    // Reached when the text parses but holds no element, for instance only a comment.
    if (root == nullptr) {
        copier.fail(1, "no document element");
        return std::nullopt;
    }
    // The copy owns its strings, so it remains valid after `document` and its nodes are destroyed
    // on return.
    LayoutElement result;
    if (!copier.copy(*root, result, 1)) {
        return std::nullopt;
    }
    return result;
}

} // namespace gfx
