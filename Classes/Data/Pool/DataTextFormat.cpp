#include "Data/Pool/DataTextFormat.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace qv {

namespace {

constexpr std::size_t kMaxNumberDigits = 2;

// One placeholder as read from the text: everything between '%' and the conversion letter.
struct Placeholder {
    std::string flags;
    std::string width;
    std::string precision;  // without the '.'
    bool hasPrecision = false;
    char conversion = 0;
    std::size_t length = 0;  // characters of the text it spans, '%' included
};

// Reads the placeholder starting at `text[at]` (a '%'); a conversion of 0 means it is none the
// formatter accepts, with `length` the part that stays as written.
Placeholder readPlaceholder(std::string_view text, std::size_t at)
{
    Placeholder placeholder;
    std::size_t cursor = at + 1;
    while (cursor < text.size() && std::strchr("-+ 0", text[cursor]) != nullptr && text[cursor] != '\0') {
        placeholder.flags += text[cursor++];
    }
    auto readDigits = [&](std::string& digits) {
        while (cursor < text.size() && text[cursor] >= '0' && text[cursor] <= '9') {
            digits += text[cursor++];
        }
    };
    readDigits(placeholder.width);
    if (cursor < text.size() && text[cursor] == '.') {
        placeholder.hasPrecision = true;
        ++cursor;
        readDigits(placeholder.precision);
    }
    const bool sizesFit = placeholder.width.size() <= kMaxNumberDigits && placeholder.precision.size() <= kMaxNumberDigits;
    if (cursor < text.size() && std::strchr("difs", text[cursor]) != nullptr && text[cursor] != '\0' && sizesFit) {
        placeholder.conversion = text[cursor++];
        placeholder.length = cursor - at;
    } else {
        placeholder.length = 1;  // only the '%' itself; what follows is read as plain text
    }
    return placeholder;
}

bool accepts(const Placeholder& placeholder, DataTextArgument::Kind kind)
{
    switch (placeholder.conversion) {
    case 'd':
    case 'i':
        return kind == DataTextArgument::Kind::Integer;
    case 'f':
        return kind == DataTextArgument::Kind::Real;
    default:
        // A text takes no sign or zero padding; printf leaves those undefined for it.
        return kind == DataTextArgument::Kind::Text && placeholder.flags.find_first_not_of('-') == std::string::npos;
    }
}

// printf of one checked placeholder with its argument of the matching kind.
template <typename Value>
std::string printOne(const std::string& format, Value value)
{
    const int size = std::snprintf(nullptr, 0, format.c_str(), value);
    if (size <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::snprintf(buffer.data(), buffer.size(), format.c_str(), value);
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

std::string fill(const Placeholder& placeholder, const DataTextArgument& argument)
{
    std::string format = "%" + placeholder.flags + placeholder.width;
    if (placeholder.hasPrecision) {
        format += "." + placeholder.precision;
    }
    switch (argument.kind) {
    case DataTextArgument::Kind::Integer:
        return printOne(format + "lld", argument.integer);
    case DataTextArgument::Kind::Real:
        return printOne(format + "f", argument.real);
    case DataTextArgument::Kind::Text:
        return printOne(format + "s", argument.text.c_str());
    }
    return {};
}

} // namespace

std::string formatDataText(std::string_view text, std::initializer_list<DataTextArgument> arguments)
{
    std::string result;
    result.reserve(text.size());
    const DataTextArgument* next = arguments.begin();
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '%') {
            result += text[at++];
            continue;
        }
        if (at + 1 < text.size() && text[at + 1] == '%') {
            result += '%';
            at += 2;
            continue;
        }
        const Placeholder placeholder = readPlaceholder(text, at);
        const std::string_view written = text.substr(at, placeholder.length);
        at += placeholder.length;
        if (placeholder.conversion == 0) {
            result += written;
            continue;
        }
        if (next == arguments.end()) {
            result += written;
            continue;
        }
        const DataTextArgument& argument = *next++;
        result += accepts(placeholder, argument.kind) ? fill(placeholder, argument) : std::string(written);
    }
    return result;
}

} // namespace qv
