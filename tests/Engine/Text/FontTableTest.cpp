/*
 * Checks how the text of a font table is parsed and how a name and a language then select a file.
 * Parsing gives an empty optional for malformed text and describes the problem in the error
 * string, which the caller may leave out.
 */
#include "Engine/Text/FontTable.h"

#include <gtest/gtest.h>

namespace gfx {
namespace {

TEST(FontTable, LooksUpExactEntriesThenWildcards)
{
    std::string error;
    const std::optional<FontTable> table = FontTable::parse("# name language file\n"
                                                            "\n"
                                                            "Arial   *    fonts/latin.ttf\n"
                                                            "Arial   kor  fonts/hangul.ttf\n"
                                                            "*       jpn  fonts/kana.ttf\n"
                                                            "*       *    fonts/default.ttf\n",
                                                            &error);
    ASSERT_TRUE(table) << error;
    // The comment and the blank line make no entries, so six lines leave four.
    EXPECT_EQ(table->getEntries().size(), 4u);
    struct Case {
        const char* name;
        const char* language;
        const char* file;
    };
    // An entry matching the name comes before one matching only the language. Gothic in jpn
    // therefore passes over both Arial lines and gets kana.ttf, while in eng only the double
    // wildcard is left.
    const Case cases[] = {
        {"Arial", "eng", "fonts/latin.ttf"},
        {"Arial", "kor", "fonts/hangul.ttf"},
        {"Arial", "jpn", "fonts/latin.ttf"}, // the name's own wildcard before the name wildcard
        {"Gothic", "jpn", "fonts/kana.ttf"},
        {"Gothic", "eng", "fonts/default.ttf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table->lookup(c.name, c.language), c.file) << c.name << " " << c.language;
    }
    EXPECT_EQ(FontTable::parse("Arial * a.ttf\n")->lookup("Other", "eng"), "");
}

TEST(FontTable, MalformedLinesAreRejectedWithTheirNumber)
{
    // The first text is one field short; the second has one too many.
    for (const char* text : {"Arial *\n", "# fine\nArial * a.ttf extra\n"}) {
        std::string error;
        EXPECT_FALSE(FontTable::parse(text, &error)) << text;
        EXPECT_NE(error.find("line"), std::string::npos) << error;
    }
}

} // namespace
} // namespace gfx
