#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// The packaged table that maps font names used by the game and its layouts ("Arial") to
// TrueType files, per language. A text file, one entry a line:
//
//     # name     language   file (relative to the resource root)
//     Arial      *          fonts/latin.ttf
//     Arial      kor        fonts/cjk.ttf
//
// "*" serves every language without an entry of its own; the name "*" serves every name
// without an entry of its own. Blank lines and lines starting with '#' are ignored.
class FontTable {
public:
    struct Entry {
        std::string name;
        std::string language;
        std::string file;
    };

    // Reads the table's text. nullopt with the reason (and line number) in `error` when a line
    // is malformed.
    static std::optional<FontTable> parse(std::string_view text, std::string* error = nullptr);

    // The file for `name` in `language` (exact entry first, then the name's "*" language, then
    // the "*" name for the language, then "*" for both); "" when none fits.
    std::string lookup(const std::string& name, const std::string& language) const;

    const std::vector<Entry>& getEntries() const { return mEntries; }

private:
    const Entry* find(const std::string& name, const std::string& language) const;

    std::vector<Entry> mEntries;
};

} // namespace gfx
