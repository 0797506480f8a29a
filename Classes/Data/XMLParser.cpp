/*
 * Moves whole documents between XML text and columns. Loads from a file and from memory both end
 * in copyDocument, which turns a library document into top-level columns; saving runs the other
 * way through print, which builds a new library document and formats it.
 */
#include "Data/XMLParser.h"

#include "Engine/Director/Director.h"
#include "Engine/Platform/Services.h"
#include "Engine/Resources/FileUtils.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

namespace qv {

namespace {

XMLParser::LoadResult copyDocument(const tinyxml2::XMLDocument& document, XMLParser& into)
{
    // Checked before the first insert, so a failed parse adds no columns.
    if (document.Error()) {
        return XMLParser::LoadResult::Unparseable;
    }
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
        auto* column = new XMLColum(nullptr);
        into.insertData(column);
        column->loadNode(node);
    }
    return XMLParser::LoadResult::Loaded;
}

} // namespace

XMLParser::LoadResult XMLParser::loadFile(const char* path)
{
    tinyxml2::XMLDocument document;
    const tinyxml2::XMLError error = document.LoadFile(path);
    // A parse error also enters here and comes back as Unparseable; only a file that was not found
    // or would not open goes on to the engine's file utilities.
    if (error != tinyxml2::XML_ERROR_FILE_NOT_FOUND && error != tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED) {
        return copyDocument(document, *this);
    }
    // Not a file the system opens by that name: the engine's file utilities also read files
    // inside the application package and find relative names through the search paths.
    const gfx::Services* services = gfx::Director::getInstance()->getServices();
    if (services == nullptr || services->fileUtils == nullptr) {
        return LoadResult::Missing;
    }
    const std::optional<std::vector<unsigned char>> bytes = services->fileUtils->getFileData(path);
    if (!bytes) {
        return LoadResult::Missing;
    }
    return loadText(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

XMLParser::LoadResult XMLParser::loadFile(const unsigned char* text)
{
    const char* chars = reinterpret_cast<const char*>(text);
    return loadText(chars, std::strlen(chars));
}

XMLParser::LoadResult XMLParser::loadText(const char* text, std::size_t length)
{
    tinyxml2::XMLDocument document;
    document.Parse(text, length);
    return copyDocument(document, *this);
}

std::string XMLParser::print() const
{
    tinyxml2::XMLDocument document;
    for (const XMLColum* column : *this) {
        column->saveNode(&document);
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // CStrSize counts the terminating zero, which is not part of the text.
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

bool XMLParser::saveFile(const char* path) const
{
    const std::string text = print();
    // Opening empties an existing file; the new text is already complete by then.
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The file is closed even after a short write, and a failing close counts as failure, since
    // buffered bytes may be written out only then.
    return std::fclose(file) == 0 && written;
}

} // namespace qv
