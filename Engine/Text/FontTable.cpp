/*
 * Turns the table's text into entries and answers lookups by name and language. Entries keep file
 * order and searches run front to back, so of two entries with the same name and language the
 * first wins.
 */
#include "Engine/Text/FontTable.h"

#include <sstream>

namespace gfx {

std::optional<FontTable> FontTable::parse(std::string_view text, std::string* error)
{
    FontTable table;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        Entry entry;
        if (!(words >> entry.name) || entry.name.front() == '#') {
            continue;
        }
        std::string extra;
        // A line needs exactly three words: a missing field or a fourth word rejects the whole
        // table, not just that line.
        if (!(words >> entry.language >> entry.file) || (words >> extra)) {
            if (error != nullptr) {
                *error = "font table line " + std::to_string(number) + ": expected \"name language file\"";
            }
            return std::nullopt;
        }
        table.mEntries.push_back(std::move(entry));
    }
    return table;
}

const FontTable::Entry* FontTable::find(const std::string& name, const std::string& language) const
{
    for (const Entry& entry : mEntries) {
        if (entry.name == name && entry.language == language) {
            return &entry;
        }
    }
    return nullptr;
}

std::string FontTable::lookup(const std::string& name, const std::string& language) const
{
    for (const auto& [n, l] : {std::pair{name, language}, {name, "*"}, {"*", language}, {"*", "*"}}) {
        if (const Entry* entry = find(n, l)) {
            return entry->file;
        }
    }
    return {};
}

} // namespace gfx
