#pragma once

#include "Engine/Layout/LayoutElement.h"

#include <optional>
#include <string>
#include <string_view>

namespace gfx {

// Turns the text of a layout file into its elements: the one place that parses layout XML. It
// checks the form only (well-formed XML, one document element, no text between elements, a
// bounded depth); what the elements mean is the reader's business.
class LayoutDocument {
public:
    // Elements nested deeper than this are refused, so a hostile file cannot exhaust the stack
    // of the reader, which walks the tree recursively.
    static constexpr int kMaxDepth = 32;

    // The document element of `text`, or nullopt with the reason in `error`, which starts with
    // "<fileName>:<line>: ".
    static std::optional<LayoutElement> parse(std::string_view text, const std::string& fileName, std::string* error);
};

} // namespace gfx
