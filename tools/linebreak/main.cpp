// linebreak: breaks paragraphs into lines by the engine's line breaking, for the asset pipeline,
// which draws running text on pictures (the help pages) from its own glyph outlines and so
// measures the text itself.
//
// Reads requests on standard input, one a line, fields separated by tabs:
//     <language> TAB <width> TAB <advance of each code point, comma-separated> TAB <paragraph>
// (the paragraph has no tab and no newline; widths and advances in any one unit). Answers each
// with one line on standard output: the paragraph's lines separated by tabs. A malformed request
// stops it with a message on standard error and exit status 1.

#include "Engine/Text/LineBreaker.h"

#include <charconv>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Request {
    std::string language;
    float width = 0;
    std::vector<float> advances;
    std::string_view paragraph;
};

std::optional<float> parseNumber(std::string_view text)
{
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional<float>(value) : std::nullopt;
}

bool startsCodePoint(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// A request line, or nullopt with the reason in `error`.
std::optional<Request> parse(std::string_view line, std::string& error)
{
    std::string_view fields[4];
    for (int i = 0; i < 3; ++i) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            error = "a request needs four fields separated by tabs";
            return std::nullopt;
        }
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[3] = line;
    Request request;
    request.language = std::string(fields[0]);
    const std::optional<float> width = parseNumber(fields[1]);
    if (!width) {
        error = "the width is not a number";
        return std::nullopt;
    }
    request.width = *width;
    for (std::string_view list = fields[2]; !list.empty();) {
        const std::size_t comma = list.find(',');
        const std::optional<float> advance = parseNumber(list.substr(0, comma));
        if (!advance) {
            error = "an advance is not a number";
            return std::nullopt;
        }
        request.advances.push_back(*advance);
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    request.paragraph = fields[3];
    std::size_t codePoints = 0;
    for (const char byte : request.paragraph) {
        codePoints += startsCodePoint(byte) ? 1 : 0;
    }
    if (codePoints != request.advances.size()) {
        error = "the paragraph has " + std::to_string(codePoints) + " characters but " +
                std::to_string(request.advances.size()) + " advances";
        return std::nullopt;
    }
    return request;
}

// The broken lines of a request, measured by its advances.
std::vector<std::string> breakRequest(gfx::LineBreaker& breaker, const Request& request)
{
    // The advance before each byte that starts a character, and at the end.
    std::vector<float> before(request.paragraph.size() + 1, 0);
    float pen = 0;
    std::size_t next = 0;
    for (std::size_t i = 0; i < request.paragraph.size(); ++i) {
        if (startsCodePoint(request.paragraph[i])) {
            before[i] = pen;
            pen += request.advances[next++];
        }
    }
    before[request.paragraph.size()] = pen;
    const char* start = request.paragraph.data();
    return breaker.breakLines(request.paragraph, request.width, [&](std::string_view piece) {
        const std::size_t first = std::size_t(piece.data() - start);
        return before[first + piece.size()] - before[first];
    });
}

} // namespace

int main()
{
    std::map<std::string, std::unique_ptr<gfx::LineBreaker>> breakers;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::string error;
        const std::optional<Request> request = parse(line, error);
        if (!request) {
            std::cerr << "linebreak: " << error << ": " << line << '\n';
            return 1;
        }
        std::unique_ptr<gfx::LineBreaker>& breaker = breakers[request->language];
        if (breaker == nullptr) {
            breaker = std::make_unique<gfx::LineBreaker>(request->language);
        }
        const std::vector<std::string> lines = breakRequest(*breaker, *request);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::cout << (i > 0 ? "\t" : "") << lines[i];
        }
        std::cout << '\n' << std::flush;
    }
    return 0;
}
