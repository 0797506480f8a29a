// Every text of the packaged data, broken into lines as the game's labels break it (the
// engine's font library, the packaged font table and fonts, the language's line breaking), at
// every box width the shipped layouts give a label: no broken line starts with a character the
// line-breaking rules keep off the start of a line (closing brackets and quotes, full stops and
// commas, "!" and "?", small kana and the long vowel mark, spaces), none ends with an opening
// bracket, and each fits its box.

#include <gtest/gtest.h>

#include <tinyxml2.h>
#include <unicode/uchar.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Resources/FileUtils.h"
#include "Engine/Resources/TextureCache.h"
#include "Engine/Text/FontLibrary.h"
#include "ResourceTree.h"

namespace fs = std::filesystem;
using qv::test::ResourceTree;

namespace {

// A label of a shipped layout that breaks its text to a width.
struct BoxedLabel {
    std::string layout;
    std::string font;
    float fontSize = 0;
    float width = 0;
};

std::vector<BoxedLabel> boxedLabels(const ResourceTree& tree)
{
    std::vector<BoxedLabel> labels;
    for (const fs::path& file : tree.layoutFiles("iphonehd")) {
        tinyxml2::XMLDocument document;
        if (document.LoadFile((tree.root() / file).string().c_str()) != tinyxml2::XML_SUCCESS) {
            ADD_FAILURE() << file.string() << " does not read as XML";
            continue;
        }
        std::vector<const tinyxml2::XMLElement*> pending{document.RootElement()};
        while (!pending.empty()) {
            const tinyxml2::XMLElement* element = pending.back();
            pending.pop_back();
            for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
                 child = child->NextSiblingElement()) {
                pending.push_back(child);
            }
            float width = 0;
            float height = 0;
            const char* box = element->Attribute("dimensions");
            if (std::string_view(element->Name()) == "LabelTTF" && box != nullptr &&
                std::sscanf(box, "%f,%f", &width, &height) == 2 && width > 0) {
                labels.push_back({file.filename().string(), element->Attribute("font"),
                                  element->FloatAttribute("fontSize"), width});
            }
        }
    }
    return labels;
}

// A value a player reads: it has a space or a character beyond ASCII, and is no address.
bool isPlayerText(std::string_view value)
{
    if (value.rfind("http", 0) == 0) {
        return false;
    }
    for (const char c : value) {
        if (c == ' ' || static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

// Every element text and attribute value a player reads, in one data file.
std::vector<std::string> playerTexts(const fs::path& file)
{
    std::vector<std::string> texts;
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.string().c_str()) != tinyxml2::XML_SUCCESS) {
        ADD_FAILURE() << file.string() << " does not read as XML";
        return texts;
    }
    std::vector<const tinyxml2::XMLElement*> pending;
    for (const tinyxml2::XMLElement* top = document.FirstChildElement(); top != nullptr; top = top->NextSiblingElement()) {
        pending.push_back(top);
    }
    while (!pending.empty()) {
        const tinyxml2::XMLElement* element = pending.back();
        pending.pop_back();
        for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next()) {
            if (isPlayerText(attribute->Value())) {
                texts.emplace_back(attribute->Value());
            }
        }
        if (element->GetText() != nullptr && isPlayerText(element->GetText())) {
            texts.emplace_back(element->GetText());
        }
        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child != nullptr;
             child = child->NextSiblingElement()) {
            pending.push_back(child);
        }
    }
    return texts;
}

// A text's lines as written: each breaks on its own.
std::vector<std::string> paragraphsOf(const std::string& text)
{
    std::vector<std::string> paragraphs;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        paragraphs.push_back(text.substr(start, end - start));
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

UChar32 firstCodePoint(const std::string& line)
{
    return static_cast<UChar32>(qv::test::decodeUtf8(line).front());
}

UChar32 lastCodePoint(const std::string& line)
{
    return static_cast<UChar32>(qv::test::decodeUtf8(line).back());
}

// The line-breaking classes that never start a line after a soft break: closing punctuation,
// "!" and "?", infix separators, non-starters (small kana, the long vowel mark, "・"), hyphens,
// break-after marks, glue, combining marks and spaces.
bool mayNotStartALine(UChar32 c)
{
    switch (u_getIntPropertyValue(c, UCHAR_LINE_BREAK)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
    case U_LB_HYPHEN:
    case U_LB_BREAK_AFTER:
    case U_LB_GLUE:
    case U_LB_COMBINING_MARK:
    case U_LB_ZWSPACE:
    case U_LB_SPACE:
        return true;
    default:
        return u_isUWhiteSpace(c);
    }
}

class LineBreakTest : public ::testing::Test {
protected:
    ResourceTree tree{QV_RESOURCES_DIR};
};

TEST_F(LineBreakTest, NoBrokenLineOfTheDataStartsWhereTheRulesForbid)
{
    const std::vector<BoxedLabel> labels = boxedLabels(tree);
    ASSERT_FALSE(labels.empty()) << "the shipped layouts have no label with a box";
    for (const char* lang : ResourceTree::kLanguages) {
        gfx::FileUtils files(tree.root().string(), ::testing::TempDir() + "asset_tests_save");
        files.setSearchPaths({"iphonehd", std::string(lang) + "/iphonehd"});
        gfx::TextureCache textures(files);
        gfx::FontLibrary fonts(files, textures);
        ASSERT_TRUE(fonts.loadFontTable("fonts/fonttable.txt"));
        fonts.setLanguage(lang);
        std::size_t broken = 0; // lines after the first of a paragraph
        for (const fs::path& file : tree.dataFiles(lang)) {
            for (const std::string& text : playerTexts(tree.root() / file)) {
                for (const std::string& paragraph : paragraphsOf(text)) {
                    for (const BoxedLabel& label : labels) {
                        const auto where = [&] {
                            return std::string(lang) + " " + file.filename().string() + " in " + label.layout + ": \"" +
                                   paragraph + "\"";
                        };
                        const std::vector<std::string> lines =
                            fonts.breakText(label.font, label.fontSize, paragraph, label.width);
                        ASSERT_FALSE(lines.empty()) << where() << ": " << label.font << " draws nothing";
                        broken += lines.size() - 1;
                        for (std::size_t i = 0; i < lines.size() && lines.size() > 1; ++i) {
                            const std::string& line = lines[i];
                            ASSERT_FALSE(line.empty()) << where() << " has an empty line";
                            if (i > 0) {
                                EXPECT_FALSE(mayNotStartALine(firstCodePoint(line)))
                                    << where() << " has a line starting \"" << line << "\"";
                            }
                            if (i + 1 < lines.size()) {
                                EXPECT_NE(u_getIntPropertyValue(lastCodePoint(line), UCHAR_LINE_BREAK),
                                          U_LB_OPEN_PUNCTUATION)
                                    << where() << " has a line ending \"" << line << "\"";
                            }
                            EXPECT_LE(fonts.renderText(label.font, label.fontSize, line).size.width, label.width + 1)
                                << where() << ": \"" << line << "\" is wider than its box";
                        }
                    }
                }
            }
        }
        EXPECT_GT(broken, 0u) << lang << ": no data text needed a second line, so nothing was checked";
    }
}

} // namespace
