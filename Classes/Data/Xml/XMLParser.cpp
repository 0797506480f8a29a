/*
 * Moves whole XML documents between files or memory and the column tree. Both loadFile versions
 * end in loadText, which parses with tinyxml2 and copies the top-level nodes into this list; print
 * builds a temporary library document from the columns, and saveFile writes that text.
 */
#include "Data/Xml/XMLParser.h"

#include "Data/Pool/DataLog.h"
#include "Engine/Director/Director.h"
#include "Engine/Director/Services.h"
#include "Engine/Resources/FileUtils.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstring>

namespace qv {

namespace {

XMLParser::LoadResult copyDocument(const tinyxml2::XMLDocument& document, XMLParser& into)
{
    // Checked before anything is copied, so a faulty text adds no columns. An empty text counts as
    // an error in tinyxml2 too.
    if (document.Error()) {
        return XMLParser::LoadResult::Unparseable;
    }
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling()) {
        // Top-level columns have no parent column; the parser's list owns them.
        auto* column = new XMLColum(nullptr);
        into.insertData(column);
        column->loadNode(node);
    }
    return XMLParser::LoadResult::Loaded;
}

} // namespace

XMLParser::LoadResult XMLParser::loadFile(const char* path)
{
    // Through the bounded reader: a pipe, a folder or an oversized file under a data file's name
    // is refused rather than read. A relative name is found by the engine's file utilities, which
    // also read files inside the application package and search the search paths.
    gfx::FileReader::Result read;
    const gfx::Services* services = gfx::Director::getInstance()->getServices();
    if (path != nullptr && path[0] == '/') {
        read = gfx::FileReader::standard().read(path, gfx::FileReader::kDataLimit);
    } else if (services != nullptr && services->fileUtils != nullptr && path != nullptr) {
        read = services->fileUtils->readFile(path, gfx::FileReader::kDataLimit);
    } else {
        return LoadResult::Missing;
    }
    // Reported without a log line, so the caller decides whether a missing file matters; other
    // read failures are logged here.
    if (read.failure == gfx::FileReader::Failure::Missing) {
        return LoadResult::Missing;
    }
    if (!read.ok()) {
        logDataError("cannot read %s", read.error.c_str());
        return LoadResult::Unparseable;
    }
    // The length is passed along because the bytes need not end in a zero.
    return loadText(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size());
}

// The pointer type selects the meaning: plain char is a path, unsigned char is the XML itself,
// which must be non-null and end in a zero.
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
    // CStrSize counts the closing zero, which must not end up in the string.
    return std::string(printer.CStr(), static_cast<std::size_t>(printer.CStrSize() - 1));
}

bool XMLParser::saveFile(const char* path) const
{
    const std::string text = print();
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The file is closed even after a short write, and closing can itself fail when buffered data
    // is flushed, so both results count.
    return std::fclose(file) == 0 && written;
}

} // namespace qv
