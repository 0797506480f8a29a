// Parses arbitrary bytes into the game's XML tree, saves it, and parses the saved text again:
// no step may crash, leak or read out of bounds, and what the model writes must read back.
#include "Data/Xml/XMLParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qv::XMLParser document;
    if (document.loadText(reinterpret_cast<const char*>(data), size) != qv::XMLParser::LoadResult::Loaded) {
        return 0;
    }
    for (qv::XMLColum* column : document) {
        (void)column->getInt();
        (void)column->getFloat();
    }
    // A document of nothing but unwritable nodes prints as nothing, which is no document at all.
    const std::string saved = document.print();
    qv::XMLParser reread;
    if (!saved.empty() && reread.loadText(saved.data(), saved.size()) != qv::XMLParser::LoadResult::Loaded) {
        std::abort();  // the model wrote text that it cannot read back
    }
    return 0;
}
